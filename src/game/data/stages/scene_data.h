#pragma once

#include "game/data/config/table.h"

namespace game {

// A place to fly in, and the box that a simulated craft must stay inside.
struct SceneDataItem {
    static constexpr std::string_view tableName = "SceneData";

    std::string sceneId;
    std::string sceneName;       // the scene file to load
    std::string flyHeightRange;  // "min,max", like the two below
    std::string flyAxisZRange;
    std::string flyAxisXRange;
    float defaultPropHeight = 0;
    std::string diyInitPos;      // "x,y,z,yaw" at the start of a DIY stage
    std::string bgAudio;         // a SoundData key; empty for the default music
    std::string resetPointPool;  // the start poses of free flight, separated by semicolons
};

using SceneData = Table<SceneDataItem>;

class SceneDataMgr : public TableMgr<SceneDataItem> {
public:
    // Empty when no row names the scene.
    static std::string GetBgAudioIdBySceneName(std::string_view sceneName);
};

}  // namespace game
