#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Gives a map's frame the mask and the background that go with the small or the large map.
//
//     <qm_MaskHelper miniMask="Common/circle" miniBackground="Atlas/sprite" fullMask="..."
//     fullBackground="..."/>
class qm_MaskHelper : public engine::Component {
public:
    void OnChange(bool isFullMap);

    void Load(const engine::Properties& properties) override;
    void OnStart() override { SetMask(MiniMapMask); }

private:
    void SetMask(const std::string& spriteName);

    std::string MiniMapMask;
    std::string miniBackground;
    std::string fullMask;
    std::string fullBackground;
};

}  // namespace game
