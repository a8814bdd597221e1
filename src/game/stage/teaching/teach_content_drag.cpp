/*
 * Slides the strip and reports swipes to the guide, which checks the page and calls back LeftDrag
 * or RightDrag.
 */
#include "game/stage/teaching/teach_content_drag.h"

#include "engine/tween/node_tweens.h"
#include "game/stage/teaching/teach_conect.h"

namespace game {
namespace {

constexpr float pageWidth = 1024;
constexpr float lastPageX = 2040;  // just short of two pages
constexpr float slideSeconds = 0.5f;
constexpr float swipePixels = 100;

}  // namespace

void TeachContentDrag::Init(TeachConect& guide) {
    teachConnect = guide;
}

void TeachContentDrag::LeftDrag() {
    if (GetNode().LocalPosition().x < lastPageX) SlideBy(pageWidth);
}

void TeachContentDrag::RightDrag() {
    // One page along, at -1024, the strip may slide on; two pages along, at -2048, it is past the
    // limit and stays.
    if (GetNode().LocalPosition().x > -lastPageX) SlideBy(-pageWidth);
}

void TeachContentDrag::SlideBy(float distance) {
    // The target is measured from the current position, so a start in mid-slide would stop between
    // two pages.
    if (IsMoving()) return;
    moveTweener = engine::tween::MoveLocalX(GetNode(), GetNode().LocalPosition().x + distance, slideSeconds);
}

void TeachContentDrag::OnPointerUp(const engine::PointerEvent& event) {
    // A press at 600 released at 450 gives 150 and turns to the next page; up to 100 either way
    // does nothing.
    const float leftward = beginPos.x - event.position.x;
    if (leftward > swipePixels) teachConnect->RightClick();
    if (leftward < -swipePixels) teachConnect->LeftClick();
}

}  // namespace game
