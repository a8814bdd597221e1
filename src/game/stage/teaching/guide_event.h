#pragma once

#include "game/core/helpers/numbers.h"
#include "game/data/stages/guide_data.h"

namespace game {

// The kinds of step that a lesson is made of: the guide table's column `tipsType`.
enum class GuideEvent {
    GuideStop = 0,         // offers to take the lesson again
    GuideStart = 1,        // says one sentence
    GuideRemoteCtrl = 2,   // points at the front of the remote controller
    GuideUserTakeOff = 3,  // this and the next three clear the screen for a set time of practice
    GuideUserGoHome = 4,
    GuideUserRotate = 5,
    GuideUserMove = 6,
    GuideBackRemoteCtrl = 7,     // points at its back
    GuideConnectTips = 8,        // a page of the connection guide
    GuideRightShowToHeight = 9,  // from here on: a task, with the controller pushed aside until it is done
    GuideRightShowFowardBack = 10,
    GuideRightShowLeftRight = 11,
    GuideRightShowFall = 12,
};

inline GuideEvent KindOf(const GuideDataItem& step) {
    return static_cast<GuideEvent>(step.tipsType);
}

// The height or distance that a task asks for.
inline float MetresOf(const GuideDataItem& step) {
    return static_cast<float>(ParseNumber(step.guideArgs));
}

constexpr bool IsRemoteTour(GuideEvent kind) {
    return kind == GuideEvent::GuideRemoteCtrl || kind == GuideEvent::GuideBackRemoteCtrl;
}

constexpr bool IsTimedPractice(GuideEvent kind) {
    return kind >= GuideEvent::GuideUserTakeOff && kind <= GuideEvent::GuideUserMove;
}

constexpr bool IsTask(GuideEvent kind) {
    return kind >= GuideEvent::GuideRightShowToHeight && kind <= GuideEvent::GuideRightShowFall;
}

}  // namespace game
