/*
 * Finds a scene's music by the scene's name instead of its key.
 */
#include "game/data/stages/scene_data.h"

#include "game/core/helpers/logger.h"

namespace game {

std::string SceneDataMgr::GetBgAudioIdBySceneName(std::string_view sceneName) {
    if (sceneName.empty()) {
        Logger::LogError("GetBgAudioIdBySceneName sceneName is null or empty!");
        return {};
    }
    const auto scenes = Where(&SceneDataItem::sceneName, sceneName);
    // If several rows share the name, the first one decides.
    return scenes.empty() ? "" : scenes.front()->bgAudio;
}

}  // namespace game
