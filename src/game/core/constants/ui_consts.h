#pragma once

namespace game {

// The names of the UI roots and of the folders that hold the UI resources.
struct UIConsts {
    static constexpr auto uiPathSplit = "/";
    static constexpr auto uiRootPath = "/UIRoot";
    static constexpr auto topUIPathName = "TopRoot";
    static constexpr auto loadingUIPathName = "LoadingRoot";
    static constexpr auto normalUIPathName = "NormalRoot";
    static constexpr auto threeDPathName = "3DContent";
    static constexpr auto uiTemplatesPath = "Prefabs/UI/";
    static constexpr auto uiAtlasesPath = "Prefabs/Atlas/";
};

}  // namespace game
