#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/virtual_axis.h"
#include "engine/ui/events/pointer_handler.h"

namespace game {

// Which of a stick's axes spring back to the centre when it is let go.
enum class MyStickType { BackWithXY = 0, BackWithX = 1, BackWithY = 2, NoBack = 3 };

// Takes the knob's offset from its centre.
using JoyStickMoveCallback = std::function<void(float deltaX, float deltaY)>;

// The knob of an on-screen stick. It follows the pointer within a circle about the place it started at, and
// tells its offset to a handler and to two virtual axes. Distances are in the units of the knob's parent.
//
//     <MyJoyStick radius="75" horizontalAxis="Horizontal" verticalAxis="Vertical"/>
class MyJoyStick : public engine::PointerHandler {
public:
    void RegisterMoveCallback(JoyStickMoveCallback onMove, MyStickType joyStickType);
    // The whole stick: the knob's parent.
    void Show(bool show);

    void CreateVirtualAxes();
    void UpdateVirtualAxes(const engine::Vec3& value);
    void ProcessReport(float deltaX, float deltaY) const;

    bool TakesDrags() const override { return true; }
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent&) override {}

    void Load(const engine::Properties& properties) override;
    void OnShown() override { CreateVirtualAxes(); }
    void OnStart() override { m_StartPos = GetNode().LocalPosition(); }
    void OnFrame() override;
    void OnHidden() override;

    MyStickType myType = MyStickType::BackWithXY;
    int MovementRadius = 75;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    engine::Ref<engine::Node> originPosGo;  // a marker that templates may give; the knob goes by m_StartPos

private:
    void MoveTo(engine::Vec2 offset);
    void Release();

    std::optional<engine::Vec3> m_StartPos;  // none until the knob's first frame
    engine::Vec3 movedPos{0};                // where the knob is held; zero holds it nowhere
    engine::VirtualAxis m_HorizontalVirtualAxis;
    engine::VirtualAxis m_VerticalVirtualAxis;
    JoyStickMoveCallback onMoveCallBack;
};

}  // namespace game
