/*
 * Finds widgets on the screen and works them with the mouse, as a player would. A path becomes a
 * node, SpotOn picks a point where the pointer system really finds that node, and InputFeed gets
 * the mouse movement and buttons. Input takes effect as frames run, so each press, release and
 * step of a drag is followed by one.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/events/pointer_system.h"
#include "engine/ui/text/text.h"
#include "support/driver.h"

namespace support {

using namespace engine;

namespace {

Ref<Node> NodeAt(Vec2 screenPoint) {
    return World::Get<PointerSystem>().NodeAt(screenPoint);
}

Vec2 ScreenPoint(const Node& widget, Vec2 fraction) {
    const Ref<Canvas> canvas = Canvas::Of(widget);
    if (!canvas) throw DriverError(widget.Path() + " is on no canvas");
    const Ref<Rect> rect = widget.Get<Rect>();
    // The fraction runs across the widget's area, so 0.5, 0.5 is its middle. A node without a Rect
    // gives its own origin.
    return canvas->ToScreen(widget).Apply(rect ? rect->GetArea().At(fraction) : Vec2());
}

// The middle if that will do, as a player would try; else further out, or on one of the widget's parts.
std::optional<Vec2> FindReachableSpot(const Node& widget) {
    constexpr float fractions[] = {0.5f, 0.2f, 0.8f};
    for (const Ref<Rect>& part : widget.GetAllInChildren<Rect>()) {
        // A hidden part may still have an area, but it is no place to point at.
        if (!part->GetNode().IsShown()) continue;
        for (const float y : fractions) {
            for (const float x : fractions) {
                const Vec2 spot = ScreenPoint(part->GetNode(), {x, y});
                // Hitting a child, such as a button's label, counts as hitting the widget; hitting
                // something that covers it does not.
                if (const Ref<Node> top = NodeAt(spot); top && top->IsWithin(widget)) return spot;
            }
        }
    }
    return std::nullopt;
}

Vec2 SpotOn(const Node& widget) {
    if (const auto spot = FindReachableSpot(widget)) return *spot;
    // Looks again at the middle to name in the error what is in the way there.
    const Vec2 middle = ScreenPoint(widget, Vec2(0.5f));
    const Ref<Node> top = NodeAt(middle);
    throw DriverError(fmt::format("the pointer cannot reach {}: at {:.0f},{:.0f} it finds {}", widget.Path(),
                                  middle.x, middle.y, top ? top->Path() : "nothing"));
}

void SetButton(Driver& driver, bool down) {
    InputFeed::SetMouseButton(MouseButton::Left, down);
    driver.RunFrames();
}

}  // namespace

std::string Driver::Label(std::string_view path) const {
    const std::vector<std::string> labels = Labels(path);
    if (labels.empty()) throw DriverError(fmt::format("\"{}\" shows no text", path));
    return labels.front();
}

std::vector<std::string> Driver::Labels(std::string_view path) const {
    std::vector<std::string> labels;
    for (const Ref<Text>& text : Find(path)->GetAllInChildren<Text>()) {
        // Skips texts that are not running, so a node may be found and still yield an empty list.
        if (text->IsRunning()) labels.push_back(text->GetText());
    }
    return labels;
}

bool Driver::CanClick(std::string_view path) const {
    return IsShown(path) && FindReachableSpot(*Find(path));
}

void Driver::Click(const Ref<Node>& widget) {
    ClickAt(SpotOn(*widget));
}

// The press and the release get a frame each, so a click takes two frames.
void Driver::ClickAt(Vec2 screenPoint) {
    InputFeed::MoveMouse(screenPoint);
    SetButton(*this, true);
    SetButton(*this, false);
}

void Driver::ClickWhenReady(std::string_view path, double limitSeconds) {
    // It must also stand still, or it would slip away between the press and the release.
    std::optional<Vec2> before;
    for (const double deadline = now + limitSeconds; now < deadline; RunFrames()) {
        const auto spot = IsShown(path) ? FindReachableSpot(*Find(path)) : std::nullopt;
        // Needs spots from two successive frames less than a pixel apart. A frame in which the
        // widget is out of reach empties `before`, and the wait for stillness starts over.
        if (spot && before && glm::distance(*spot, *before) < 1) break;
        before = spot;
    }
    // Also reached when time runs out; Click then throws if the widget is hidden or covered.
    Click(path);
}

void Driver::Drag(std::string_view path, Vec2 distance, double seconds) {
    const Vec2 start = SpotOn(*Find(path));
    InputFeed::MoveMouse(start);
    SetButton(*this, true);
    // At least one frame, so a drag of 0 seconds jumps the whole way at once.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start, so rounding does not add up: 100 pixels in 0.25 s are 20 steps
        // of 5.
        InputFeed::MoveMouse(start + distance * static_cast<float>(frame) / static_cast<float>(frames));
        RunFrames();
    }
    SetButton(*this, false);
}

void Driver::Scroll(std::string_view path, float notches) {
    InputFeed::MoveMouse(SpotOn(*Find(path)));
    InputFeed::TurnWheel(notches);
    RunFrames();
}

}  // namespace support
