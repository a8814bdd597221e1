/*
 * Moves a content rectangle within its view by changing its anchored position. Pointer events set
 * the state: a drag places the content by its grip, and the wheel queues travel. OnLateFrame then
 * advances it: without a drag the content coasts and springs back, during one its velocity is
 * measured for the release, and at the end a changed area is reported. The private helpers measure
 * in the view's units and need a content, so their callers check for one first.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/canvas/placement.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

const ComponentType<ScrollView> scrollViewType("ScrollView");

constexpr float unitsPerNotch = 70;
constexpr float stretchResistance = 0.65f;  // the share of a pull beyond the end that is lost
constexpr float restingSpeed = 4;           // units a second
constexpr float negligible = 0.05f;         // units

// Rates of exponential approach, each per second.
constexpr float friction = 2.5f;
constexpr float braking = 30;  // beyond the ends
constexpr float springRate = 14;
constexpr float wheelRate = 20;
constexpr float velocityTracking = 20;

float ShareDone(float rate, float seconds) {
    // Exponentials multiply, so the frame rate does not matter: two steps of 0.01 seconds leave as
    // much as one of 0.02.
    return 1 - std::exp(-rate * seconds);
}

// A step of an approach that arrives, instead of closing in for ever.
Vec2 Approach(Vec2 distance, float rate, float seconds) {
    return glm::length(distance) < 1 ? distance : distance * ShareDone(rate, seconds);
}

// Made of local poses, so that it holds while the whole panel is scaled to nothing.
Placement ToAncestor(const Node* node, const Node& ancestor) {
    Mat4 matrix(1);
    for (; node && node != &ancestor; node = node->ParentPointer()) {
        matrix = glm::scale(glm::translate(Mat4(1), node->LocalPosition()), node->LocalScale()) * matrix;
    }
    return Placement::Flatten(matrix);
}

}  // namespace

void ScrollView::Load(const Properties& properties) {
    properties.Read("content", contentPath);
    properties.Read("horizontal", scrolls.x);
    properties.Read("vertical", scrolls.y);
    properties.Read("elastic", isElastic);
}

void ScrollView::OnAttached() {
    GetNode().GetOrAdd<Rect>();
    GetNode().GetOrAdd<Mask>();
    const Ref<Node> node = GetNode().Find(contentPath);
    content = node ? node->Get<Rect>() : nullptr;
}

void ScrollView::SetContent(const Ref<Rect>& value) {
    content = value;
    isDragging = false;
    velocity = wheelTravel = Vec2(0);
}

void ScrollView::OnHidden() {
    // Setting the same content again drops the drag, the velocity and the wheel travel.
    SetContent(content);
}

Area ScrollView::ContentArea() const {
    return ToAncestor(&content->GetNode(), GetNode()).Apply(content->GetArea());
}

// How far the content may move each way from where it is. Content smaller than the view keeps to the top
// left.
Area ScrollView::AllowedMoves() const {
    const Area view = Rect::AreaOf(&GetNode());
    const Area shown = ContentArea();
    // With y upwards, a view from 0 to 100 and content from -200 to 100 give moves from 0 to 200:
    // none down, 200 up.
    Area moves{view.max - shown.max, view.min - shown.min};
    // Content smaller than the view makes the range come out reversed. Collapsing it leaves a
    // single move, to the left edge here and to the top edge below.
    moves.min.x = std::min(moves.min.x, moves.max.x);
    moves.max.y = std::max(moves.min.y, moves.max.y);
    return moves;
}

Vec2 ScrollView::Overshoot() const {
    const Area moves = AllowedMoves();
    const Vec2 beyond = -Along(glm::clamp(Vec2(0), moves.min, moves.max));
    return glm::length(beyond) < negligible ? Vec2(0) : beyond;
}

void ScrollView::MoveContent(Vec2 distance) {
    const Placement fromParent = ToAncestor(content->GetNode().ParentPointer(), GetNode());
    if (distance == Vec2(0) || fromParent.IsFlat()) return;
    // The anchored position is in the parent's units: under a parent at scale 2, a distance of 10
    // in the view becomes 5.
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 fromParent.Inverse().Apply(fromParent.origin + distance));
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position(0);
    if (!content) return position;
    const Area moves = AllowedMoves();
    for (const int axis : {0, 1}) {
        if (moves.Size()[axis] < negligible || std::abs(moves.max[axis]) < negligible) continue;
        // Moves from -50 to 150 give 150 / 200 = 0.75. While the content is beyond an end, the
        // result lies outside 0 to 1.
        position[axis] = moves.max[axis] / moves.Size()[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // The moves depend on the content's extent, which a pending layout could still change.
    Layout::Settle(content->GetNode());
    const Area moves = AllowedMoves();
    // Also along a side where scrolling is off, unless there is nothing to scroll.
    const Vec2 sides = glm::max(Vec2(scrolls), glm::step(negligible, moves.Size()));
    MoveContent(moves.At(1.0f - position) * sides);
    velocity = wheelTravel = Vec2(0);
}

void ScrollView::StopMovement() {
    velocity = wheelTravel = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Taking the grip where the press began, not where the pointer is by now, keeps the pressed
    // point of the content under the pointer.
    const std::optional<Vec2> start = PointerEvent{event.pressPosition}.PositionIn(GetNode());
    if (!content || !start) return;
    isDragging = true;
    grip = *start - ContentArea().min;
    velocity = wheelTravel = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = event.PositionIn(GetNode());
    if (!content || !point || !isDragging) return;
    MoveContent(Along(*point - grip - ContentArea().min));
    // The content has just been placed afresh from the grip, so the resistance does not build up
    // from event to event: a pull of 100 beyond the end shows as 35.
    MoveContent(-Overshoot() * stretchResistance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    const Vec2 direction = scrolls.y ? Vec2(0, -1) : Vec2(1, 0);
    const Area moves = AllowedMoves();
    // Limited to the moves that are left, so that the wheel stops at the end: three notches ask
    // for 210 units, but get 200 if that is all there is.
    wheelTravel =
        Along(glm::clamp(wheelTravel + direction * event.wheelNotches * unitsPerNotch, moves.min, moves.max));
    velocity = Vec2(0);
}

void ScrollView::Coast(float seconds) {
    const Vec2 wheelStep = Approach(wheelTravel, wheelRate, seconds);
    wheelTravel -= wheelStep;
    MoveContent(Along(velocity * seconds + wheelStep));

    const Vec2 overshoot = Overshoot();
    MoveContent(-Approach(overshoot, springRate, seconds));
    // Speed dies much faster beyond an end: in 0.02 seconds friction takes about 5% of it and
    // braking about 45%.
    velocity *= 1 - ShareDone(overshoot == Vec2(0) ? friction : braking, seconds);
    if (glm::length(velocity) < restingSpeed) velocity = Vec2(0);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = std::min(Clock::RealDeltaTime(), Clock::longestFrame);
    if (!isDragging) Coast(seconds);
    if (!isElastic) MoveContent(-Overshoot());

    const Area now = ContentArea();
    const Area before = std::exchange(lastContentArea, now);
    if (isDragging && seconds > 0) {
        // Six units in 0.02 seconds are 300 a second, of which a start from rest takes about a
        // third, 99. Holding still lets the velocity fade, so a release after a pause does not
        // fling the content.
        velocity = glm::mix(velocity, (now.min - before.min) / seconds, ShareDone(velocityTracking, seconds));
    }
    if (now != before) scrolled.Raise(NormalizedPosition());
}

}  // namespace engine
