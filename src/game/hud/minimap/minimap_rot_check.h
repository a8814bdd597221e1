#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Trigger2D;
}  // namespace engine

namespace game {

// The minimap's radar sweep: it lights up the icons that it passes and leaves them dim behind it.
class MinimapRotCheck : public engine::Component {
public:
    void OnAdded() override;

    // Blanks the icon that was touched last, and waits a moment.
    engine::Routine BlankLastIcon();

private:
    void OnIconEnter(engine::Trigger2D& other);
    void OnIconExit(engine::Trigger2D& other);
    // Notes the icon, unless it is the arrow of an object beyond the map.
    bool Touch(engine::Trigger2D& other);

    engine::Ref<engine::Image> imgCol;
};

}  // namespace game
