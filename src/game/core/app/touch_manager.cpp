#include "game/core/app/touch_manager.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/ui/events/pointer_system.h"
#include "game/core/helpers/scene_helper.h"

namespace game {

using engine::Input;
using engine::MouseButton;
using engine::Touch;
using engine::TouchPhase;

namespace {

bool IsOverUI(engine::Vec2 screenPoint) {
    return static_cast<bool>(engine::World::Get<engine::PointerSystem>().NodeAt(screenPoint));
}

}  // namespace

std::string TouchEventArgs::ToString() const {
    return fmt::format("touchedPos: ({}, {})\t twoMvDis: {}", touchedPos.x, touchedPos.y, twoMvDis);
}

bool TouchManager::IsTouchDown(const Touch& touch) {
    return touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved;
}

void TouchManager::OnFrame() {
    if (engine::Application::CurrentPlatform() == engine::Platform::Desktop) {
        GetMouseEvent();
    } else {
        GetTouchEvent();
    }
}

void TouchManager::GetTouchEvent() {
    const auto touches = Input::Touches();
    if (touches.empty()) {
        getTwoTouch = false;
    } else if (IsOverUI(touches[0].position)) {
        getTwoTouch = false;
        isTouchOnUI = true;
    } else if (touches.size() == 1) {
        FollowFinger(touches[0]);
    } else if (touches.size() == 2 && !isTouchOnUI) {
        FollowPinch(touches[0], touches[1]);
    }
}

void TouchManager::FollowFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !isTouchOnUI) {
        touchStartPos = touch.position;
        Report(onFirstTouchBegan);
    } else if (touch.phase == TouchPhase::Moved && !getTwoTouch && !isTouchOnUI) {
        Report(onFirstTouchMoved);
        touchStartPos = touch.position;
    } else if (touch.phase == TouchPhase::Ended && !getTwoTouch) {
        if (!isTouchOnUI) Report(onFirstTouchEnded);
        isTouchOnUI = false;
    }
}

void TouchManager::FollowPinch(const Touch& first, const Touch& second) {
    const float distance = SceneHelper::GetGenScreenDis(first.position, second.position);
    if (getTwoTouch && (IsTouchDown(first) || IsTouchDown(second))) {
        onTwoTouchMoved.Raise({.twoMvDis = distance - disBtwTouch});
    }
    getTwoTouch = true;
    disBtwTouch = distance;
}

void TouchManager::GetMouseEvent() {
    if (IsOverUI(Input::MousePosition())) return;
    if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0)
        onTwoTouchMoved.Raise({.twoMvDis = wheel});

    const engine::Vec2 position = Input::MousePosition();
    if (Input::WasPressed(MouseButton::Left) || Input::WasReleased(MouseButton::Left)) {
        isMouseDown = Input::WasPressed(MouseButton::Left);
        touchStartPos = position;
        Report(isMouseDown ? onFirstTouchBegan : onFirstTouchEnded);
    } else if (isMouseDown && Input::IsHeld(MouseButton::Left) && position != touchStartPos) {
        Report(onFirstTouchMoved);
        touchStartPos = position;
    }
}

void TouchManager::Report(const TouchEventHandler& event) const {
    event.Raise({.touchedPos = SceneHelper::GetGenScreenPos(touchStartPos)});
}

}  // namespace game
