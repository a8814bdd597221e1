/*
 * Builds small widget trees from inline markup, drives them with simulated pointer, wheel and
 * keyboard input, and checks the scene and the events raised. Handlers append to a record, so one
 * comparison covers the number, order and values of the events. Steps within a test build on the
 * focus, value or scroll position that earlier gestures left.
 */
#include "engine/ui/ui_test_base.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WidgetTest = UiTest;

TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndALoneToggleFlips) {
    Show(R"(<Node name="Tabs"><ToggleGroup/>
            <Node name="A"><Rect at="-100,0" size="50,50"/><Toggle on="true"/><Node name="Checkmark"/></Node>
            <Node name="B"><Rect size="50,50"/><Toggle/><Node name="Checkmark"/></Node></Node>
        <Node name="C"><Rect at="100,0" size="50,50"/><Toggle on="true"/></Node>)");
    std::string heard;
    for (const auto& toggle : root->GetAllInChildren<Toggle>()) {
        toggle->changed.Add(
            [&heard, toggle](bool on) { heard += (on ? "+" : "-") + toggle->GetNode().Name(); });
    }

    // The group turns A off before B on: "-A+B". The second click on B raises +B again without
    // turning it off, C has no group and flips twice, and the last SetOn repeats B's current
    // state, so it adds nothing.
    for (const char* path : {"Tabs/B", "Tabs/B", "C", "C"}) Click(path);
    At<Toggle>("Tabs/B").SetOn(true);
    EXPECT_EQ(heard, "-A+B+B-C+C");
    EXPECT_FALSE(root->At("Tabs/A/Checkmark")->IsActive());
    EXPECT_TRUE(root->At("Tabs/B/Checkmark")->IsActive());
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsLimitsUnlessItIsAGauge) {
    Show(R"(<Node name="Slider" scale="0.5"><Rect size="400,40"/><Slider min="10" max="20" value="10"/>
        <Node name="Fill"><Image/></Node><Node name="Handle"><Image sprite="Common/slider_knob"/></Node></Node>)");
    Slider& slider = At<Slider>("Slider");
    std::vector<long> heard;
    // Writing the received value back must not raise the event again, or the handler would recurse
    // without end.
    slider.changed.Add([&](float value) {
        heard.push_back(std::lround(value));
        slider.SetValue(value);  // as mirrored copies do
    });

    // At half scale the slider spans -100 to 100, so -40 is 60 of 200 along: 10 + 0.3 * 10 = 13.
    ClickAt({-40, 0});
    EXPECT_THAT(AreaOf("Slider/Fill"), Spans(-100, -10, -40, 10));
    EXPECT_THAT(AreaOf("Slider/Handle"), Spans(-48, -8, -32, 8));
    Drag({0, 0}, {400, 200}, 2);
    Hold(false);
    // The click would have added another 13, but only pointer input is blocked: code can still set
    // the value, and NAN becomes the minimum, 10.
    slider.SetInteractable(false);
    ClickAt({-40, 0});
    slider.SetValue(NAN);
    EXPECT_THAT(heard, ElementsAre(13, 15, 20, 10));
}

class ScrollViewTest : public UiTest {
protected:
    // Ten rows of 100 in a view of 200.
    void SetUp() override {
        Show(R"(<Node name="Row" active="false"><Rect size="200,100"/><Image/><Button/></Node>
            <Node name="View"><Rect size="200,200"/><ScrollView/>
                <Node name="Content"><Rect anchor="fill-top"/><ListLayout fit="true"/></Node></Node>)");
        for (int i = 0; i < 10; ++i) {
            const Ref<Node> row = root->At("Row")->Copy(root->At("View/Content"));
            row->SetActive(true);
            row->Get<Button>()->clicked.Add([this, i] { clicked.push_back(i); });
        }
        view = At<ScrollView>("View");
    }

    // Runs from 0 at the top to 800 at the bottom: 1000 of rows less the 200 in view.
    float Scrolled() const { return view->Content()->AnchoredPosition().y; }

    Ref<ScrollView> view;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, DraggingARowScrollsAndCoastsInsteadOfClicking) {
    RunFrames();
    // So short a movement still counts as a click. The view's top is at 100, so -50 lies in the
    // second row, index 1.
    Drag({0, -50}, {2, -47});
    Hold(false);
    EXPECT_THAT(clicked, ElementsAre(1));

    Drag({0, -50}, {30, 50});
    EXPECT_THAT(view->Content()->AnchoredPosition(), IsNear(Vec2(0, 100), 0.01f));
    Hold(false);
    RunSeconds(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 200);
    RunFrames(5);
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(ScrollViewTest, ItSpringsBackAndTheWheelStopsAtTheEnds) {
    view->SetVerticalNormalizedPosition(0.25f);  // before any frame has laid the rows out
    EXPECT_FLOAT_EQ(Scrolled(), 600);
    view->SetVerticalNormalizedPosition(1);

    // Pulling down by 100 at the top moves the content by less than that, and it returns to 0 once
    // released.
    Drag({0, 50}, {0, -50});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-90)));
    Hold(false);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    float reported = 1;
    view->scrolled.Add([&](Vec2 position) { reported = position.y; });
    InputFeed::TurnWheel(-50);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 800, 0.1);
    EXPECT_EQ(reported, 0);
}

TEST_F(WidgetTest, AnInputFieldEditsByCharacterWhileItHasTheFocus) {
    Show(R"(<Node name="Field"><Rect size="300,40"/><InputField maxLength="4"/>
        <Node name="Text"><Text align="left"/></Node><Node name="Placeholder"><Text text="Name"/></Node></Node>)");
    const InputField& field = At<InputField>("Field");
    const auto type = [&](std::string text) {
        InputFeed::Type(std::move(text));
        RunFrames();
    };
    const auto press = [&](Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        RunFrames(2);
    };

    type("no");
    EXPECT_TRUE(field.Placeholder()->IsEnabled());
    Click("Field");
    // Left puts the caret before b, and Backspace removes one whole character, not one byte. That
    // leaves "ab" with room for two of the five characters typed next. Enter ends the editing, so
    // the following Backspace does nothing.
    type("a飞b");
    press(Key::Left);
    press(Key::Backspace);
    type("行员xyz");
    press(Key::Enter);
    press(Key::Backspace);
    EXPECT_EQ(field.Label()->GetText(), "a行员b");
    EXPECT_FALSE(field.Placeholder()->IsEnabled());

    // The field starts at -150, so this click puts the caret before the a, which Delete removes.
    // The click outside takes the focus away, and the second Delete is ignored.
    ClickAt({-149, 0});
    press(Key::Delete);
    ClickAt({0, 200});
    press(Key::Delete);
    EXPECT_EQ(field.GetText(), "行员b");
}

TEST_F(WidgetTest, ADropdownOpensOnScreenOverEverythingAndGoesWithItsOwner) {
    Show(R"(<Node name="Choice"><Rect anchor="bottom" size="200,44"/><Dropdown options="One;Two"/>
                <Node name="Label"><Text/></Node></Node>
            <Node name="Later"><Rect anchor="bottom" at="0,50" size="400,400"/><Image/></Node>)");
    Dropdown& dropdown = At<Dropdown>("Choice");
    dropdown.AddOption("Three");
    std::vector<int> heard;
    dropdown.changed.Add([&](int index) { heard.push_back(index); });

    Click("Choice");
    // Indexes start at 0, so Item2 is the option added in code. The click reaches it only if the
    // list lies above Later, which comes after Choice in the tree.
    Click("DropdownList/Window/Content/Item2");
    EXPECT_EQ(At<Text>("Choice/Label").GetText(), "Three");

    Click("Choice");
    ClickAt({-500, 200});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(heard, ElementsAre(2));

    // The list hangs under the root, not under Choice, so it would outlive its owner if nothing
    // removed it.
    Click("Choice");
    root->At("Choice")->DestroyNow();
    RunFrames();
    EXPECT_FALSE(root->Find("DropdownList"));
}

}  // namespace
}  // namespace engine
