/*
 * Opens a small sample panel with three layout copies and follows it through opening, closing,
 * clearing and changes of display mode. The later tests place kit prefabs under the normal root
 * and check geometry, event registration, links and timed effects on them. A panel's template
 * loads asynchronously the first time, so OpenSample waits until the panel is shown before handing
 * it out.
 */
#include "core/core_test.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"

namespace game {
namespace {

// The empty Init is all this logic needs, as the tests look only at how the copies are linked and
// shown.
struct SampleLogic : CopyLogic<SampleLogic> {
    void Init() {}
};

struct SamplePanel : Panel<SamplePanel> {
    static constexpr auto templatePath = "Kit/ThreeCopies";
    static constexpr auto panelName = "Sample";

    void OnInit() override {
        // The copies are attached before the panel follows the display mode, because the callback
        // shows one of them.
        copies.Attach(GetNode());
        FollowDisplayMode([this] {
            ++refreshes;
            copies.ShowCurrent();
        });
    }
    void OnReopen() override { ++reopenings; }

    LayoutCopies<SampleLogic> copies;
    // Counts the display mode callbacks; opening the panel does not add to it.
    int refreshes = 0;
    int reopenings = 0;
};

class Panels : public CoreTest {
protected:
    Ref<SamplePanel> OpenSample() {
        SamplePanel::Open();
        RunUntilShown("NormalRoot/Sample");
        return SamplePanel::GetInstance();
    }

    static Ref<Node> Make(const std::string& part) {
        return SceneHelper::InstantiateToParent("Prefabs/UI/Kit/" + part, UIManager::UINormalRootTr(), part);
    }
};

TEST_F(Panels, AreBuiltOnceHiddenAndDestroyed) {
    // This call and the one inside OpenSample both come before the template has loaded. They must
    // still yield one panel, and the second must not count as a reopening.
    SamplePanel::Open();
    const auto panel = OpenSample();
    RunFrames(3);
    EXPECT_EQ(Find("NormalRoot")->ChildCount(), 1);
    EXPECT_EQ(panel->reopenings, 0);
    const auto& copies = panel->copies;
    EXPECT_EQ(copies.Right()->GetNode().Name(), "Right");
    // Each copy refers to the others in the order Normal, Left, Right, leaving itself out: for
    // Right, relative0 is Normal and relative1 is Left.
    EXPECT_TRUE(copies.Normal()->relative0 == copies.Left() && copies.Left()->relative1 == copies.Right() &&
                copies.Right()->relative0 == copies.Normal() && copies.Right()->relative1 == copies.Left());

    SamplePanel::Closed();
    EXPECT_FALSE(SamplePanel::IsOpen());
    SamplePanel::Open();
    EXPECT_EQ(panel->reopenings, 1);

    SamplePanel::Clear();
    SamplePanel::Open();
    EXPECT_TRUE(SamplePanel::IsOpen()) << "a cached template is built at once";
    RunFrames();
    // The old panel is gone by the next frame, while its successor has been open since the call
    // above.
    EXPECT_FALSE(panel);
    SamplePanel::Clear();
    EXPECT_FALSE(SamplePanel::IsInit());
}

TEST_F(Panels, FollowTheDisplayModeWhileShown) {
    // Registered ahead of the panel's own callback, this action throws at every refresh and must
    // not keep the panel from being refreshed.
    UIManager::PushUIRefreshAction([] { throw std::runtime_error("boom"); });
    const auto panel = OpenSample();
    SwitchTo(DisplayMode::Lumen5);
    ExpectError("boom");
    EXPECT_TRUE(IsShown("Sample/Goggle/Left") && IsShown("TopRoot/Mask"));
    EXPECT_FALSE(IsShown("Sample/Normal") || IsShown("ExitGoggleMode"));

    SamplePanel::Closed();
    SwitchTo(DisplayMode::Lumen5);
    ExpectError("boom");
    SamplePanel::Open();
    UIManager::UpdateExitGoggleBtn(true);
    Click("ExitGoggleMode");
    ExpectError("boom");
    // Only the first switch and the click on the exit button count. The switch made while the
    // panel was closed ran the shared action but not the panel's.
    EXPECT_EQ(panel->refreshes, 2);
    EXPECT_TRUE(IsShown("Sample/Normal"));
    EXPECT_FALSE(IsShown("TopRoot/Mask"));
}

class PanelsInFullHd : public Panels {
protected:
    PanelsInFullHd() { engine::Screen::Resize(1920, 1080); }
};

TEST_F(PanelsInFullHd, EyePicturesCopiesAndMaskLieWhereMarksAreSent) {
    OpenSample();
    SwitchTo(DisplayMode::Lumen5);
    const auto corner = [this](const char* path, Vec2 which) {
        // Turns a corner of the node's own area into a world point; (0, 0) is the bottom left and
        // (1, 1) the top right.
        const auto node = Find(path);
        return node->ToWorld({node->Get<engine::Rect>()->GetArea().At(which), 0});
    };

    // Where the HUD puts a mark for the top right corner of the left eye's view.
    Vec2 mark = UIManager::GetUIPosFromScreenPos({1920 / 2, 1080, 0});
    // Its x is 0, since 960 is the middle of the screen. Only the height needs correcting from the
    // design's aspect to the real one.
    mark.y *= UIManager::ScreenAspect() / UIManager::DesignAspact();
    for (const char* path : {"UIRoot/LeftContent", "3DContent/Left", "Sample/Goggle/Left"}) {
        EXPECT_NEAR(glm::distance(Vec2(corner(path, {1, 1})), mark), 0, 0.01) << path;
    }
    // The right eye's pictures mirror the left through the centre, so their bottom left corner
    // lies at the negated mark.
    for (const char* path : {"UIRoot/RightContent", "3DContent/Right", "Sample/Goggle/Right"}) {
        EXPECT_NEAR(glm::distance(Vec2(corner(path, {0, 0})), -mark), 0, 0.01) << path;
    }
    EXPECT_NEAR(corner("Mask/Up", {0, 0}).y, mark.y, 0.5);
    EXPECT_NEAR(corner("Mask/Down", {1, 1}).y, -mark.y, 0.5);
    // At 1920 by 1080 a width of 1136 goes with a height of 639, and 319.5 is half of that.
    EXPECT_EQ(Find("Mask/Up")->Get<engine::Rect>()->Size(), Vec2(1136, 319.5));
}

TEST_F(Panels, TheLastRegistrationOfAnEventWins) {
    std::string ran;
    const auto note = [&](const std::any& word) { ran += std::any_cast<const char*>(word); };
    const auto button = Make("Button");
    button->Add<engine::Button>()->clicked.Add([&] { ran += "own "; });
    UIEventManager::RegisterClickEvent(button, note, "first");
    UIEventManager::RegisterPointerUpDownEvent(button, note, "up ", note, "down ");
    UIEventManager::RegisterPointerEnterEvent(button, note, "enter ");
    UIEventManager::RegisterClickEvent(button, note, "second");
    Click("Button");
    PressKey(engine::Key::Enter);
    // Neither "own" nor "first" appears: registering a click replaces the button's own listener as
    // well as the earlier registration. The Enter key adds nothing either.
    EXPECT_EQ(ran, "enter down up second");

    UIEventManager::RegisterClickEvent(nullptr, note);
    ExpectError("UIEventManager RegisterClickEvent go is null!");
}

TEST_F(Panels, ALinkIsUnderlinedAndClickable) {
    const auto text = Make("Label")->Get<engine::Text>();
    GuiHelper::SetGUILabel(text->GetNode(), 1234567890);
    int clicks = 0;
    GuiHelper::CreateLink(text, [&] { ++clicks; });
    const auto underline = Find("Label/Underline")->Get<engine::Text>();
    EXPECT_THAT(underline->GetText(), testing::MatchesRegex("_+"));
    // The line is made of whole underscores, so its width can match the text only to within a
    // fraction of a character.
    EXPECT_NEAR(underline->PreferredWidth(), text->PreferredWidth(), text->FontSize() / 2);
    Click("Label");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Panels, EffectsEndWhereTheyShould) {
    const auto panel = OpenSample();
    const auto left = panel->copies.Root(UILogicType::GoggleLeft);
    int ends = 0;
    // Adding 100 gives this callback away if it runs: the total would be 102 instead of 2.
    PanelHelper::PanelCloseEffect(left, [&] { ends += 100; });  // it has no CanvasGroup
    PanelHelper::PanelCloseEffect(panel->GetNode(), [&] { ++ends; });
    const auto flash = Node::Create("Flash", panel->GetNode());
    PanelHelper::ScreenShotEffect(flash, 0.2f, [&] { ++ends; });
    RunSeconds(0.25);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(flash->IsActive());

    SwitchTo(DisplayMode::Lumen5);
    PanelHelper::PanelOpenEffect(panel->GetNode());
    PanelHelper::OtherPanelOpenEffect(left);
    RunSeconds(0.35);
    EXPECT_EQ(panel->At<engine::CanvasGroup>("")->Alpha(), 1);
    // The copy's opening effect ends at half size, not at full scale.
    EXPECT_EQ(left->Scale(), Vec3(0.5f, 0.5f, 1));
}

TEST_F(Panels, SwitchingPagesBackQuicklyLeavesTheRightOneShown) {
    const auto first = Make("Frame");
    const auto second = Make("Frame");
    GuiHelper::TweenSwitch(first, second, -1200, 0);
    RunSeconds(0.1);
    // Reverses the switch while the first one is still running. If that one ran to its end, it
    // could hide the page that has just come back.
    GuiHelper::TweenSwitch(second, first, 1200, 0);
    RunSeconds(0.6);
    EXPECT_TRUE(first->IsShown() && !second->IsShown());
    EXPECT_EQ(first->LocalPosition().x, 0);
}

}  // namespace
}  // namespace game
