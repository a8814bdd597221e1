#pragma once

#include "game/core/ui/panel.h"

namespace game {

// The showroom: the two quadcopters as models, one at a time. The arrows bring the other one in, and a drag
// turns the one on show.
class AirplaneOptionsPanel : public Panel<AirplaneOptionsPanel> {
public:
    static constexpr auto templatePath = "GameUI/AirplaneOptionPanel";

    // Leaves an existing panel as it is, even a hidden one.
    static void Open();

private:
    using NodeRef = engine::Ref<engine::Node>;

    void OnInit() override;
    void OnArrowClick();
    void ShowModel(size_t index);
    void CheckBtnOn() const;

    void OnPointerDown();
    void OnDrag();
    void OnPointerUp() { bPressed = false; }

    std::vector<NodeRef> airplaneList;
    std::vector<NodeRef> airplaneInfoList;
    size_t airplaneIndex = 0;
    NodeRef activeGo;

    engine::Vec2 prePos{};     // of the pointer when it was pressed
    engine::Vec3 preAngles{};  // of the model at that moment
    bool bPressed = false;
};

}  // namespace game
