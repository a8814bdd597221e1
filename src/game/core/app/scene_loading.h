#pragma once

#include <functional>
#include <string>

#include "game/core/app/manager.h"

namespace engine {
class SceneLoad;
}

namespace game {

// Replaces the current scene by another, over a few frames and behind the loading screen, and calls back
// once the new scene's objects are there. Hiding the loading screen again is up to the caller.
class SceneLoading : public Manager<SceneLoading> {
public:
    static void LoadScene(std::string sceneName, std::function<void()> callback = {});

    // The same without the loading message.
    void DoLoadScene(std::string sceneName, std::function<void()> callback = {});

    void OnAdded() override;
    void OnFrame() override;

private:
    engine::Routine LoadRoutine(std::string sceneName, std::function<void()> callback);

    std::shared_ptr<engine::SceneLoad> asyLoadOpt;  // the load that the bar follows
};

}  // namespace game
