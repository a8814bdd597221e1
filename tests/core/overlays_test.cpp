/*
 * Opens the message box, tip, busy overlay, fade and snow screen through their static calls, then
 * clicks or lets time run and looks up nodes by path to see what is shown. Callbacks write into
 * local strings, which show both whether and in what order they ran. Several callbacks throw on
 * purpose: the error has to reach the log while the overlay carries on.
 */
#include "core/core_test.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/input_field.h"
#include "game/core/helpers/file_helper.h"
#include "game/core/overlays/fade_screen.h"
#include "game/core/overlays/net_loading.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

using Overlays = CoreTest;

TEST_F(Overlays, TheMessageBoxAnswersAClickInEveryCopy) {
    const std::tuple<DisplayMode, std::string, std::string> clicks[] = {
        {DisplayMode::Normal, "MessageBox/Normal/EnsureBtn", "yes"},
        {DisplayMode::Lumen5, "MessageBox/Goggle/Left/CancelBtn", "no"},
        {DisplayMode::Lumen5, "MessageBox/Goggle/Right/EnsureBtn", "yes"},
        {DisplayMode::Normal, "MessageBox/Normal/CancelBtn", "no"}};
    for (const auto& [mode, button, expected] : clicks) {
        std::string answer;
        // Appending rather than assigning makes a callback that runs twice visible, as in
        // "yesyes".
        const auto note = [&](const std::any& word) { answer += std::any_cast<const char*>(word); };
        SwitchTo(mode);
        UIManager::MessageBoxShow({"Quit?", "Quit", "Stay"}, note, "yes", note, "no");
        EXPECT_EQ(IsShown("MessageBox/Normal"), mode == DisplayMode::Normal);
        EXPECT_EQ(Find(button)->LocalPosition().x, expected == "yes" ? 105 : -105);
        Click(button);
        EXPECT_EQ(answer, expected);
        // One click has to close the box in all its copies, not just the one that was clicked.
        for (const char* part : {"AlphaBG", "Normal", "Goggle/Left", "Goggle/Right"}) {
            EXPECT_FALSE(IsShown(std::string("MessageBox/") + part)) << part;
        }
    }
}

TEST_F(Overlays, AnAnswerMayOpenTheNextMessageBox) {
    engine::Ref<engine::InputField> field;
    // The first box must be closed before its answer runs. Closing it afterwards would hide the
    // second box, which the answer has just opened in the same nodes.
    UIManager::MessageBoxShowYes("First", [&] {
        field = UIManager::MessageBoxShowHaveInput({"Name?", "", "Never mind"}, "Ace", nullptr);
        throw std::runtime_error("boom");
    });
    EXPECT_FALSE(IsShown("MessageBox/Normal/CancelBtn"));
    // With a single answer the button moves to the middle, instead of the 105 it has beside a
    // cancel button.
    EXPECT_EQ(Find("MessageBox/Normal/EnsureBtn")->LocalPosition(), engine::Vec3(0, -90, 0));
    Click("MessageBox/Normal/EnsureBtn");
    ExpectError("boom");
    EXPECT_EQ(Label("MessageBox/Normal/Content"), "Name?");
    EXPECT_TRUE(field->IsRunning());
    EXPECT_EQ(field->GetText(), "Ace");
    Click("MessageBox/Normal/CancelBtn");
    EXPECT_FALSE(IsShown("MessageBox/AlphaBG"));
}

TEST_F(Overlays, ATipHoldsRisesAndGivesWayToTheNext) {
    SwitchTo(DisplayMode::Lumen5);
    UIManager::ShowTip("First");
    const auto copy = Find("TinyTip/Goggle/Left");
    const engine::Vec3 home = copy->Position();
    RunSeconds(0.45);
    EXPECT_EQ(copy->Position(), home);
    RunSeconds(0.3);
    EXPECT_GT(copy->Position().y, 100);

    // The second tip starts while the first is still rising, in the same node. It must return home
    // and hold there again, so nothing of the old rise may go on moving it.
    UIManager::ShowTip("Second");
    RunSeconds(0.45);
    EXPECT_EQ(copy->Position(), home);
    EXPECT_EQ(Label("TinyTip/Goggle/Right/Content"), "Second");
    // That makes 1.05 seconds since the second tip, enough for its whole hold and rise.
    RunSeconds(0.6);
    EXPECT_FALSE(copy->IsShown());

    SwitchTo(DisplayMode::Normal);
    UIManager::ShowTip("Third");
    EXPECT_EQ(Label("TinyTip/Normal/Content"), "Third");
}

TEST_F(Overlays, TheBusyOverlaySpinsUntilItIsHidden) {
    NetLoading::Show(true);
    RunFrames(3);
    EXPECT_EQ(Label("NetLoading/Normal/Text"), LanguageDataMgr::GetDefaultNetLoadingMsg());
    // 330 is a turn of -30 degrees after three frames, ten a frame on average.
    EXPECT_NEAR(Find("NetLoading/Normal/Rotation")->LocalEuler().z, 330, 0.01);
    NetLoading::Show(false);
    EXPECT_FALSE(IsShown("NetLoading"));
}

TEST_F(Overlays, AFadeCallsBackAtBlackAndAtItsEnd) {
    std::string ran;
    const auto failAtBlack = [&] {
        ran += "black ";
        throw std::runtime_error("boom");
    };
    // The picture is fully black from about 1 second and still so at 1.45. At 2.45 it is nearly
    // clear, and the last callback runs before 2.55. The throw at black must not stop the way
    // back.
    FadeScreen::FadeBlackThenBack(1, failAtBlack, [&] { ran += "clear"; });
    const auto image = Find("FadePanel")->Get<engine::Image>();
    RunSeconds(0.95);
    EXPECT_EQ(ran, "");
    RunSeconds(0.5);
    EXPECT_EQ(image->GetColor().a, 1);
    ExpectError("boom");
    RunSeconds(1);
    EXPECT_EQ(ran, "black ");
    EXPECT_LT(image->GetColor().a, 0.1);
    RunSeconds(0.1);
    EXPECT_EQ(ran, "black clear");
    EXPECT_FALSE(IsShown("FadePanel"));

    FadeScreen::FadeSplash(1);
    EXPECT_TRUE(IsShown("FadePanel"));
    RunSeconds(1.05);
    EXPECT_FALSE(IsShown("FadePanel"));
}

class DrawnOverlays : public CoreTest {
protected:
    // Drawing is on before the test body starts, because the test compares captured pixels.
    DrawnOverlays() { EnableDrawing(); }
};

TEST_F(DrawnOverlays, TheSnowScreenReachesTheSharedScreenshot) {
    UILoading::Show(true);
    RunFrames();
    const engine::Bitmap calm = engine::Screen::Capture();

    const std::string file = DataFolder() / "screenshot_.png";
    Bytes delivered;
    UIManager::ShowDistrotion(true);
    UIManager::CaptureScreenshotForShare(file, [&](const auto&, const Bytes& png) { delivered = png; });
    // The picture is taken in this frame, with the snow on, but handed over only in the next, when
    // the snow is already off.
    RunFrames();
    EXPECT_TRUE(delivered.empty());
    UIManager::ShowDistrotion(false);
    RunFrames();
    EXPECT_EQ(FileHelper::ReadBytes(file), delivered);
    // A plain truth check keeps a failure from printing the whole bitmap.
    EXPECT_TRUE(engine::Screen::Capture().bytes == calm.bytes);

    // Disturbed, but still the same picture.
    const engine::Bitmap snowy = engine::Bitmap::ReadPng(file);
    // Stops here on a size mismatch, as the loop below indexes both pictures with one counter.
    ASSERT_EQ(snowy.bytes.size(), calm.bytes.size());
    double difference = 0;
    for (size_t i = 0; i < calm.bytes.size(); ++i) difference += std::abs(snowy.bytes[i] - calm.bytes[i]);
    // The mean change per byte must exceed 2, or no snow was drawn, and stay below 20, or the
    // picture is lost under it.
    EXPECT_THAT(difference / calm.bytes.size(), testing::AllOf(testing::Gt(2), testing::Lt(20)));
}

}  // namespace
}  // namespace game
