/*
 * Finds the on-screen stick pair on first demand and passes handlers, spring-back types and
 * visibility on to its two knobs. One static reference is both cache and switch: GetInstance fills
 * it through Init, and the functions that touch a stick test it first.
 */
#include "game/flight/input/joystick_mgr.h"

#include "game/core/helpers/logger.h"

namespace game {

engine::Ref<JoystickMgr> JoystickMgr::GetInstance() {
    // A failed search leaves the reference empty, so the next call searches and logs again.
    if (!instance) Init();
    return instance;
}

void JoystickMgr::Init() {
    const auto root = engine::Node::FindShown("MyJoyStick");
    if (!root) return Logger::LogError("can not find the object MyJoyStick");
    instance = root->GetOrAdd<JoystickMgr>();
    instance->leftJoyStick = root->At<MyJoyStick>("LeftStick/MobileJoystick");
    instance->rightJoyStick = root->At<MyJoyStick>("RightStick/MobileJoystick");
}

void JoystickMgr::Show(bool show) {
    if (!instance) return;
    // Recorded only once the pair is found; an earlier call leaves IsShow as it was.
    isShow = show;
    instance->GetNode().SetActive(show);
}

float JoystickMgr::GetMoveRadius() {
    return instance ? static_cast<float>(instance->rightJoyStick->MovementRadius) : 0;
}

void JoystickMgr::RegisterJoyStickEvents(JoyStickMoveCallback leftJoystickHandler,
                                         JoyStickMoveCallback rightJoystickHandler, bool showLeft,
                                         bool showRight, MyStickType leftJoyStickType,
                                         MyStickType rightJoyStickType) {
    if (!instance) return;
    instance->leftJoyStick->RegisterMoveCallback(std::move(leftJoystickHandler), leftJoyStickType);
    instance->leftJoyStick->Show(showLeft);
    instance->rightJoyStick->RegisterMoveCallback(std::move(rightJoystickHandler), rightJoyStickType);
    instance->rightJoyStick->Show(showRight);
}

}  // namespace game
