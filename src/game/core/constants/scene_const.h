#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The names of the scenes, and the lists of those that go into the mobile and the desktop build.
struct SceneConst {
    static constexpr auto initScene = "0_init";
    static constexpr auto mainScene = "1_main";
    static constexpr auto fightScene = "2_fight";
    static constexpr auto simDibai = "dibai";
    static constexpr auto simFeixu = "feixu";
    static constexpr auto simShamo = "shamo";
    static constexpr auto simShulin = "shulin";
    static constexpr auto initScenePC = "0_init_PC";

    static constexpr auto scenePath = "Assets/Pro/Scenes/";
    static constexpr auto standAloneScenePath = "Assets/Pro/Scenes/StandAlone/";
    static constexpr auto sceneExtension = ".xml";

    static const std::vector<std::string> mobileScenes;
    static const std::vector<std::string> standAloneScenes;

    static std::string GetBuildPath(std::string_view sceneName);
};

}  // namespace game
