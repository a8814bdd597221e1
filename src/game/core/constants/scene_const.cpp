#include "game/core/constants/scene_const.h"

namespace game {
namespace {

// The builds differ only in the scene they start with.
std::vector<std::string> BuildList(const std::string& firstScene) {
    std::vector<std::string> files{firstScene + SceneConst::sceneExtension};
    for (const char* name : {SceneConst::mainScene, SceneConst::fightScene, SceneConst::simDibai,
                             SceneConst::simFeixu, SceneConst::simShamo, SceneConst::simShulin}) {
        files.push_back(SceneConst::GetBuildPath(name) + SceneConst::sceneExtension);
    }
    return files;
}

}  // namespace

const std::vector<std::string> SceneConst::mobileScenes = BuildList(GetBuildPath(initScene));
const std::vector<std::string> SceneConst::standAloneScenes =
    BuildList(std::string(standAloneScenePath) + initScenePC);

std::string SceneConst::GetBuildPath(std::string_view sceneName) {
    return std::string(scenePath).append(sceneName);
}

}  // namespace game
