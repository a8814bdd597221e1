#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace game {

// The sprites of one atlas.
struct UIAtlas {
    std::string name;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;

    std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const;
};

// Holds all sprite atlases from start-up on, so that no look-up has to load. Names are compared exactly;
// an unknown one is logged and gives null.
class AtlasManager : public engine::Component {
public:
    static constexpr std::array allAtlasName{"Common",      "CopterIntro", "EditScene", "Fighting",
                                             "Loading",     "Settings",    "Share",     "StageMap",
                                             "StageSelect", "Multiplayer"};

    void LoadAllSprite();
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName) const;

private:
    std::vector<UIAtlas> allAtlas;
};

}  // namespace game
