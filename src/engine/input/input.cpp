/*
 * Turns reports that arrive at any moment into a state that holds still for a frame. The setters
 * of InputFeed only queue closures; BeginFrame clears the per-frame parts of the shared state,
 * then runs the closures in order until one answers false. That one and all behind it stay queued
 * for the next frame, which keeps the order across keys, mouse and touches. The getters of Input
 * read the state as it stands.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/virtual_axis.h"

namespace engine {
namespace {

// A bank of things that go down and up, such as the keys.
template <class Id>
struct Switches {
    using Bits = std::bitset<static_cast<size_t>(Id::Count)>;

    Bits held;
    Bits changed;

    static size_t Index(Id id) { return static_cast<size_t>(id); }

    bool IsHeld(Id id) const { return held[Index(id)]; }
    bool WasPressed(Id id) const { return changed[Index(id)] && IsHeld(id); }
    bool WasReleased(Id id) const { return changed[Index(id)] && !IsHeld(id); }

    // Refuses a second change within one frame.
    bool Set(Id id, bool down) {
        if (IsHeld(id) == down) return true;
        // With down and up reported together, the first frame applies the down and refuses the up.
        // The next frame has cleared `changed` and applies the up, so WasPressed and WasReleased
        // each get a frame of their own.
        if (changed[Index(id)]) return false;
        held[Index(id)] = down;
        changed[Index(id)] = true;
        return true;
    }
};

struct State {
    Switches<Key> keys;
    Switches<Key>::Bits typedKeys;
    std::string typedText;
    Switches<MouseButton> buttons;
    glm::vec2 mousePosition{-1, -1};
    float wheel = 0;
    std::vector<Touch> touches;

    // Each applies one report, or answers false when the report has to wait for the next frame.
    std::deque<std::function<bool()>> reports;
};

State state;

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

bool ApplyTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    const auto touch = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        // Only Began lists a finger. A move or an end for one that is not listed is dropped, yet
        // counts as handled so that it does not hold up the queue.
        if (phase == TouchPhase::Began) state.touches.push_back({fingerId, phase, position});
        return true;
    }
    // A finger shows Began for a whole frame, and a lifted one keeps its entry until
    // ForgetLastFrame erases it, so a new touch with the same id waits for that.
    if (touch->phase == TouchPhase::Began || HasLifted(*touch)) return false;
    touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10. This has
    // to come before the position is overwritten.
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

void ForgetLastFrame() {
    state.keys.changed.reset();
    state.typedKeys.reset();
    state.typedText.clear();
    state.buttons.changed.reset();
    state.wheel = 0;
    // Lifted touches go before the loop below, which would overwrite the phase that marks them.
    std::erase_if(state.touches, HasLifted);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

}  // namespace

bool Input::IsHeld(Key key) {
    return state.keys.IsHeld(key);
}
bool Input::WasPressed(Key key) {
    return state.keys.WasPressed(key);
}
bool Input::WasReleased(Key key) {
    return state.keys.WasReleased(key);
}
bool Input::WasTyped(Key key) {
    return state.typedKeys[state.keys.Index(key)];
}
const std::string& Input::TypedText() {
    return state.typedText;
}

bool Input::IsHeld(MouseButton button) {
    return state.buttons.IsHeld(button);
}
bool Input::WasPressed(MouseButton button) {
    return state.buttons.WasPressed(button);
}
bool Input::WasReleased(MouseButton button) {
    return state.buttons.WasReleased(button);
}
glm::vec2 Input::MousePosition() {
    return state.mousePosition;
}
float Input::Wheel() {
    return state.wheel;
}

std::span<const Touch> Input::Touches() {
    // A view of the live list, good only until the next BeginFrame.
    return state.touches;
}

float Input::Axis(std::string_view name) {
    return name == "Mouse ScrollWheel" ? Wheel() : VirtualAxis::ValueOf(name);
}

void InputFeed::SetKey(Key key, bool down) {
    if (key == Key::None) return;
    state.reports.emplace_back([=] {
        if (!state.keys.Set(key, down)) return false;
        // Reached for a repeated down as well, which Set accepts without a change, so a held key
        // types again without counting as a new press.
        if (down) state.typedKeys.set(state.keys.Index(key));
        return true;
    });
}

void InputFeed::Type(std::string text) {
    state.reports.emplace_back([text = std::move(text)] {
        state.typedText += text;
        return true;
    });
}

void InputFeed::SetMouseButton(MouseButton button, bool down) {
    state.reports.emplace_back([=] { return state.buttons.Set(button, down); });
}

void InputFeed::MoveMouse(glm::vec2 position) {
    state.reports.emplace_back([=] {
        // A press must be seen where it happened, not where the mouse went afterwards.
        if (state.buttons.changed.any()) return false;
        state.mousePosition = position;
        return true;
    });
}

void InputFeed::TurnWheel(float notches) {
    state.reports.emplace_back([=] {
        state.wheel += notches * Input::wheelNotch;
        return true;
    });
}

void InputFeed::SetTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    state.reports.emplace_back([=] { return ApplyTouch(fingerId, phase, position); });
}

void InputFeed::ReleaseAll() {
    // These queue behind presses still waiting, which are therefore seen before they are undone.
    // Releasing a key that is already up changes nothing, so there is no need to ask which are
    // held.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) SetKey(static_cast<Key>(key), false);
    for (int button = 0; button < static_cast<int>(MouseButton::Count); ++button) {
        SetMouseButton(static_cast<MouseButton>(button), false);
    }
    state.reports.emplace_back([] {
        // Stops at a finger still in its Began frame and tries again next frame. Those cancelled
        // before it count as lifted and are erased by then.
        return std::ranges::all_of(state.touches, [](const Touch& touch) {
            return HasLifted(touch) || ApplyTouch(touch.fingerId, TouchPhase::Cancelled, touch.position);
        });
    });
}

void InputFeed::BeginFrame() {
    ForgetLastFrame();
    while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();
}

}  // namespace engine
