#pragma once

#include "game/flight/input/my_joy_stick.h"

namespace game {

// The pair of on-screen sticks on the node "MyJoyStick" (Prefabs/UI/Input/MyJoyStick). Until GetInstance has
// found them, the other functions do nothing.
class JoystickMgr : public engine::Component {
public:
    static engine::Ref<JoystickMgr> GetInstance();
    static void Init();

    static void Show(bool show);
    static bool IsShow() { return isShow; }
    static float GetMoveRadius();

    static void RegisterJoyStickEvents(JoyStickMoveCallback leftJoystickHandler,
                                       JoyStickMoveCallback rightJoystickHandler, bool showLeft,
                                       bool showRight, MyStickType leftJoyStickType,
                                       MyStickType rightJoyStickType);

private:
    static inline engine::Ref<JoystickMgr> instance;
    static inline bool isShow = false;

    engine::Ref<MyJoyStick> leftJoyStick;
    engine::Ref<MyJoyStick> rightJoyStick;
};

}  // namespace game
