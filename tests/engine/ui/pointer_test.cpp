/*
 * Feeds mouse and touch input at canvas points and checks which node is hit, which events its
 * handlers hear and in what order. Recorder writes the events down as words, so a whole exchange
 * can be compared as one string. The trigger test uses no pointer: it turns one rectangle against
 * another and listens for meeting and leaving.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/pointer_system.h"
#include "engine/ui/events/trigger_2d.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_base.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

using PointerTest = UiTest;

class Recorder : public PointerHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    // Empties the record as it returns it, so the next check sees only newer events.
    std::string Take() { return std::exchange(heard, ""); }

private:
    std::string heard;
};

TEST_F(PointerTest, EventsBubbleFromAChildAndAClickNeedsItsReleaseOnTheSameNode) {
    Show(R"(<Node name="Key"><Rect size="100,100"/>
        <Node name="Label"><Rect at="100,0" size="100,100"/><Text text="A"/></Node></Node>)");
    const auto recorder = root->At("Key")->Add<Recorder>();

    // The label spans 50 to 150 and the key -50 to 50, so the press reaches the recorder only
    // through the child. Moving from the label onto the key is no exit, and the release there
    // still makes a click.
    Drag({100, 0}, {0, 0});
    Hold(false);
    EXPECT_EQ(recorder->Take(), "enter down up click ");

    // No second enter, as the pointer was already on the key. Released outside, the press gets its
    // up but no click.
    Drag({0, 0}, {-200, 0});
    Hold(false);
    EXPECT_EQ(recorder->Take(), "down exit up ");

    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        // Both phases are fed before a frame runs, so a tap shorter than a frame must still give
        // down and up. A cancelled touch gives no click, and either way the finger's end is also
        // an exit.
        InputFeed::SetTouch(3, TouchPhase::Began, ToScreen({0, 0}));
        InputFeed::SetTouch(3, end, ToScreen({0, 0}));
        RunFrames(3);
    }
    EXPECT_EQ(recorder->Take(), "enter down up click exit enter down up exit ");
}

TEST_F(PointerTest, WhatLiesOnTopBlocksUnlessItIsToldNotTo) {
    Show(R"(<Node name="Ground"><Image/></Node>
        <Node name="Clear"><Rect at="-400,0" size="50,50"/><Image color="clear"/></Node>
        <Node name="Ghost"><Rect at="-300,0" size="50,50"/><Image blocksPointer="false"/></Node>
        <Node name="Caption"><Rect at="-200,0" size="50,50"/><Text text="A"/></Node>
        <Node name="Group"><Rect at="-100,0" size="50,50"/><CanvasGroup blocksPointer="false"/>
            <Node name="Inner"><Image/></Node></Node>
        <Node name="Window"><Rect size="50,50"/><Mask/><Node name="Wide"><Rect size="150,50"/><Image/></Node></Node>
        <Node name="Turned" rotation="0,0,90" scale="0.5"><Rect at="200,0" size="400,20"/><Image/></Node>
        <Node name="Flat" scale="1,0,1"><Rect at="300,0" size="50,50"/><Image/></Node>)");
    // An invisible colour still blocks, while bare text does not. The mask cuts Wide from 75 to 25
    // either side, so 20 hits and 60 misses. Turned and halved, the 400 by 20 bar is 200 high,
    // reaching y = 100. Flat has no height and cannot be hit. Ground lies under all the points, so
    // NodeAt has a node to return for each.
    const std::pair<Vec2, std::string> cases[] = {
        {{-400, 0}, "Clear"},  {{-300, 0}, "Ground"},  {{-200, 0}, "Ground"},
        {{-100, 0}, "Ground"}, {{20, 0}, "Wide"},      {{60, 0}, "Ground"},
        {{200, 90}, "Turned"}, {{200, 110}, "Ground"}, {{300, 0}, "Ground"},
    };
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(World::Get<PointerSystem>().NodeAt(ToScreen(point))->Name(), name) << point.x;
    }
}

TEST_F(PointerTest, AClickMayDestroyItsOwnPanel) {
    Show(R"(<Node name="Panel"><Node name="Close"><Rect size="100,40"/><Image/><Button/></Node></Node>)");
    const Ref<Node> panel = root->At("Panel");
    // The handler destroys the button whose signal is still being raised. The later click at the
    // same place checks that the pointer system has let go of the destroyed node.
    At<Button>("Panel/Close").clicked.Add([panel] { panel->DestroyNow(); });

    Click("Panel/Close");
    EXPECT_FALSE(panel);
    ClickAt({0, 0});
}

TEST_F(PointerTest, FeedbackOutlivesTheButton) {
    Show(R"(<Node name="Key"><Rect size="100,40"/><Image/><Button/></Node>)");
    At<Button>("Key").DestroyNow();
    // With the button gone, the recorder gives the node a pointer handler again; the image must
    // light up and darken without a Button.
    root->At("Key")->Add<Recorder>();
    const Image& image = At<Image>("Key");

    MoveTo({0, 0});
    EXPECT_GT(image.Highlight(), 0);
    Hold(true);
    EXPECT_LT(image.Highlight(), 0);
    root->At("Key")->SetActive(false);
    EXPECT_EQ(image.Highlight(), 0);
}

TEST_F(PointerTest, ATurningTriggerMeetsAndLeavesAnother) {
    Show(R"(<Node name="Sweep"><Rect size="4,100" pivot="bottom"/><Trigger2D/></Node>
            <Node name="Icon"><Rect at="60,20" size="10,10"/><Trigger2D/></Node>)");
    Trigger2D& sweep = At<Trigger2D>("Sweep");
    std::string heard;
    sweep.entered.Add([&](Trigger2D& other) { heard += "+" + other.GetNode().Name(); });
    sweep.left.Add([&](Trigger2D& other) { heard += "-" + other.GetNode().Name(); });

    // Seen from the pivot, the icon's centre is about 72 degrees clockwise from upright. The hand
    // meets it at -70, is still on it at -72, which must not be reported again, and is past it at
    // -100.
    const std::pair<float, std::string> steps[] = {{-45, ""}, {-70, "+Icon"}, {-72, ""}, {-100, "-Icon"}};
    for (const auto& [degrees, expected] : steps) {
        sweep.GetNode().SetLocalEuler({0, 0, degrees});
        RunSeconds(0.05);
        EXPECT_EQ(std::exchange(heard, ""), expected) << degrees;
    }
}

}  // namespace
}  // namespace engine
