#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "game/core/app/manager.h"

namespace game {

struct TouchEventArgs {
    engine::Vec2 touchedPos{};  // 0..1 across the screen
    float twoMvDis = 0;         // how much farther apart two fingers are, or the turn of the wheel

    std::string ToString() const;
};

using TouchEventHandler = engine::Event<const TouchEventArgs&>;

// Turns touches, or the mouse on a desktop, into drags and pinches. Contacts over the UI are left to the UI.
// A move reports where the finger was before it.
class TouchManager : public Manager<TouchManager> {
public:
    static bool IsTouchDown(const engine::Touch& touch);

    void OnStart() override { BecomeReady(); }
    void OnFrame() override;

    TouchEventHandler onFirstTouchBegan;
    TouchEventHandler onFirstTouchMoved;
    TouchEventHandler onFirstTouchEnded;
    TouchEventHandler onTwoTouchMoved;

private:
    void GetTouchEvent();
    void FollowFinger(const engine::Touch& touch);
    void FollowPinch(const engine::Touch& first, const engine::Touch& second);
    void GetMouseEvent();
    void Report(const TouchEventHandler& event) const;

    engine::Vec2 touchStartPos{};  // in pixels
    float disBtwTouch = 0;
    bool getTwoTouch = false;
    bool isMouseDown = false;
    bool isTouchOnUI = false;
};

}  // namespace game
