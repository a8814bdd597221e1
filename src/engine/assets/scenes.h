#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template;

// A scene on its way in; a routine waits for it with `co_await Finished(load)`.
class SceneLoad {
public:
    bool IsDone() const { return stage == Stage::Done; }

    // 0..1.
    float Progress() const { return static_cast<float>(stage) / static_cast<float>(Stage::Done); }

private:
    friend class Scenes;

    // One a frame. The first only lets a loading screen be drawn before the work begins.
    enum class Stage { Asked, Announced, Read, Done };

    std::string name;
    std::shared_ptr<Template> content;
    Stage stage = Stage::Asked;
};

// Replaces the world's nodes, except those kept across scenes, by the ones in "Scenes/<name>.xml". A scene
// that cannot be read is logged and leaves the world as it is.
class Scenes {
public:
    static bool Load(std::string_view name);

    // Several loads take their turns in the order they were asked for.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    static const std::string& CurrentName();

private:
    struct Queue;

    static void Advance(SceneLoad& load);
};

}  // namespace engine
