/*
 * Gives UI tests a canvas built from a template, access to its nodes by path, and a mouse moved in
 * canvas units. Show builds the scene and must come first, because the other helpers go through
 * root. The mouse helpers feed input and then run a frame, so its effects can be checked as soon
 * as they return.
 */
#pragma once

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect.h"
#include "engine/world_test_base.h"

namespace engine {

// A canvas on a black screen, and a mouse. Points are in design units from the canvas's centre.
class UiTest : public WorldTest {
protected:
    UiTest() { Screen::Resize(1136, 640); }

    ~UiTest() override {
        // Input is shared by all tests, so the button is let go, the mouse leaves the window and
        // two frames pass on that. The scene is still alive here, since members are destroyed
        // after this body.
        InputFeed::ReleaseAll();
        InputFeed::MoveMouse(Vec2(-1));
        RunFrames(2);
    }

    void Show(std::string_view nodes) {
        root = Build(fmt::format(R"(<Node name="Root"><Canvas/>
            <Node name="Camera" position="0,0,-500"><Camera clear="color" background="black"/></Node>
            {}</Node>)",
                                 nodes));
        RunFrames(2);
    }

    template <class T>
    T& At(std::string_view path) const {
        // The path must lead to a node that has a T; an empty path means the root itself.
        return *root->At<T>(path);
    }

    // The node's rectangle in the canvas.
    Area AreaOf(std::string_view path) const {
        const Node& node = *root->At(path);
        return Placement::Flatten(node.WorldMatrix()).Apply(Rect::AreaOf(&node));
    }

    Vec2 ToScreen(Vec2 point) const { return At<Canvas>("").ToScreen(*root).Apply(point); }

    void MoveTo(Vec2 point) {
        InputFeed::MoveMouse(ToScreen(point));
        RunFrames();
    }

    void Hold(bool down) {
        InputFeed::SetMouseButton(MouseButton::Left, down);
        RunFrames();
    }

    void ClickAt(Vec2 point) {
        // Move, press and release take a frame apiece, so they are handled in that order.
        MoveTo(point);
        Hold(true);
        Hold(false);
    }

    void Click(std::string_view path) { ClickAt(AreaOf(path).At(Vec2(0.5f))); }

    // Leaves the button held.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        MoveTo(from);
        Hold(true);
        // The last step has i equal to frames and lands exactly on the target. From 0 to -200 in
        // 10 frames the mouse moves 20 units at a time.
        for (int i = 1; i <= frames; ++i)
            MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    Ref<Node> root;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("spans {}, {}, {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    // The limit holds for the four edges taken together as one distance, not for each on its own.
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

}  // namespace engine
