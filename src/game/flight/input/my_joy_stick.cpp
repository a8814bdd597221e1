/*
 * Turns pointer drags into a knob offset held within a circle. Drags and releases both end in
 * MoveTo, which places the knob, sets the axes to the offset divided by the radius, and then gives
 * the handler the undivided offset. Everything is measured from m_StartPos, so both do nothing
 * until OnStart has recorded it.
 */
#include "game/flight/input/my_joy_stick.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

const engine::ComponentType<MyJoyStick> myJoyStickType("MyJoyStick");

}  // namespace

void MyJoyStick::Load(const engine::Properties& properties) {
    properties.Read("radius", MovementRadius);
    properties.Read("horizontalAxis", horizontalAxisName);
    properties.Read("verticalAxis", verticalAxisName);
}

void MyJoyStick::RegisterMoveCallback(JoyStickMoveCallback onMove, MyStickType joyStickType) {
    GetNode().SetActive(true);
    onMoveCallBack = std::move(onMove);
    myType = joyStickType;
}

void MyJoyStick::Show(bool show) {
    GetNode().Parent()->SetActive(show);
}

void MyJoyStick::CreateVirtualAxes() {
    m_HorizontalVirtualAxis = engine::VirtualAxis(horizontalAxisName);
    m_HorizontalVirtualAxis.Register();
    m_VerticalVirtualAxis = engine::VirtualAxis(verticalAxisName);
    m_VerticalVirtualAxis.Register();
}

void MyJoyStick::UpdateVirtualAxes(const Vec3& value) {
    // Without a start position the value is measured from itself, which gives zero travel.
    const Vec3 travel = (value - m_StartPos.value_or(value)) / static_cast<float>(MovementRadius);
    m_HorizontalVirtualAxis.Set(travel.x);
    m_VerticalVirtualAxis.Set(travel.y);
}

void MyJoyStick::ProcessReport(float deltaX, float deltaY) const {
    // Called through a copy, so a handler that registers another in its place is not destroyed
    // while it runs.
    if (const auto report = onMoveCallBack) engine::Guard([&] { report(deltaX, deltaY); });
}

void MyJoyStick::OnDrag(const engine::PointerEvent& event) {
    const auto pointer = event.PositionIn(*GetNode().Parent());
    if (!pointer || !m_StartPos) return;
    const Vec2 offset = glm::trunc(*pointer - Vec2(*m_StartPos));
    const float radius = static_cast<float>(MovementRadius);
    // Past the edge only the direction counts: with a radius of 75, an offset of (90, 120) is 150
    // long and becomes (45, 60).
    MoveTo(glm::length(offset) < radius ? offset : engine::Normalized(offset) * radius);
}

void MyJoyStick::Release() {
    if (!m_StartPos) return;  // hidden before its first frame, so it has not moved
    Vec2 offset(GetNode().LocalPosition() - *m_StartPos);
    // An axis that does not spring back keeps its offset: BackWithX let go at (30, 40) reports (0,
    // 40).
    if (myType == MyStickType::BackWithXY || myType == MyStickType::BackWithX) offset.x = 0;
    if (myType == MyStickType::BackWithXY || myType == MyStickType::BackWithY) offset.y = 0;
    MoveTo(offset);
}

void MyJoyStick::MoveTo(Vec2 offset) {
    movedPos = *m_StartPos + Vec3(offset, 0);
    GetNode().SetLocalPosition(movedPos);
    UpdateVirtualAxes(movedPos);
    ProcessReport(offset.x, offset.y);
}

void MyJoyStick::OnFrame() {
    if (movedPos != Vec3(0)) GetNode().SetLocalPosition(movedPos);
}

void MyJoyStick::OnHidden() {
    m_HorizontalVirtualAxis.Remove();
    m_VerticalVirtualAxis.Remove();
    // Hiding also counts as letting go, so a stick hidden in mid-drag still springs back and tells
    // its handler.
    Release();
}

}  // namespace game
