/*
 * Brings in scenes by stages, with Advance doing one stage at each call. Load runs through them at
 * once, while the Queue advances its front load by one stage a frame and begins the next when that
 * one is done. The Read stage only fetches the content; the world is changed at Done, and only if
 * there is content.
 */
#include "engine/assets/scenes.h"

#include <deque>

#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace engine {

struct Scenes::Queue : System {
    void BeginFrame() override {
        if (loads.empty()) return;
        Advance(*loads.front());
        if (loads.front()->IsDone()) loads.pop_front();
    }

    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::string currentName;
};

bool Scenes::Load(std::string_view name) {
    SceneLoad load;
    load.name = name;
    while (load.stage != SceneLoad::Stage::Read) Advance(load);
    // Asked before the last step, which empties content.
    const bool exists = load.content != nullptr;
    Advance(load);
    return exists;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    auto load = World::Get<Queue>().loads.emplace_back(std::make_shared<SceneLoad>());
    load->name = name;
    return load;
}

const std::string& Scenes::CurrentName() {
    return World::Get<Queue>().currentName;
}

void Scenes::Advance(SceneLoad& load) {
    load.stage = static_cast<SceneLoad::Stage>(static_cast<int>(load.stage) + 1);
    if (load.stage == SceneLoad::Stage::Read) {
        load.content = Resources::Load<Template>("Scenes/" + load.name);
        // From here load.content alone keeps the template alive until the swap.
        if (load.content) Resources::Forget(*load.content);  // a landscape is too large to keep around
    } else if (load.IsDone() && load.content) {
        for (const Ref<Node>& node : World::Current().TopNodes()) {
            if (node && !node->IsKeptAcrossScenes()) node->DestroyNow();
        }
        World::Current().AnnounceSceneChange();
        // Set before the new nodes are made, so that code running during InstantiateScene already
        // gets the new name.
        World::Get<Queue>().currentName = load.name;
        // The exchanged pointer keeps the template alive for the call and lets go afterwards, so
        // holding on to a finished SceneLoad does not hold the scene.
        std::exchange(load.content, nullptr)->InstantiateScene();
    }
}

}  // namespace engine
