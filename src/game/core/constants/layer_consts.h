#pragma once

namespace game {

// The names of the layers, which decide what a camera draws and what collides.
struct LayerConsts {
    static constexpr auto justPhysic = "JustPhysic";
    static constexpr auto landLayer = "Land";
    static constexpr auto effectLayer = "Effect";
    static constexpr auto playerLayer = "AirPlane";
    static constexpr auto mapSystemLayer = "mapsystem";
    static constexpr auto arLayer = "AR";
    static constexpr auto npcLayer = "Npc";
    static constexpr auto bgLayer = "BG";
    static constexpr auto lampLayer = "Lamp";
    static constexpr auto treeLayer = "Tree";
    static constexpr auto editSelectLayer = "EditSelect";
    static constexpr auto scrollBallLayer = "ScrollBall";
    static constexpr auto editCameraLayer = "EditCamera";
    static constexpr auto editFloorLayer = "EditFloor";
    static constexpr auto uiEffectLayer = "UIEffect";
    static constexpr auto crossCrashLayer = "CrossCrash";

    static constexpr const char* all[] = {justPhysic,      landLayer,      effectLayer,     playerLayer,
                                          mapSystemLayer,  arLayer,        npcLayer,        bgLayer,
                                          lampLayer,       treeLayer,      editSelectLayer, scrollBallLayer,
                                          editCameraLayer, editFloorLayer, uiEffectLayer,   crossCrashLayer};
};

}  // namespace game
