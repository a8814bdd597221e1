/*
 * Checks that the screen is drawn when something on it changes and left alone otherwise, and that
 * the picture left standing is the right one. Drawn frames are counted as the difference in the
 * graphics frame number across the frames run, and a standing picture is compared with one drawn
 * afresh. Motion still under way would add to the count, so the menu tests let the screen settle
 * before they make a change and again afterwards.
 */
#include "engine/input/input.h"
#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/app/event_hook.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/player_info_store.h"
#include "game/flight/link/video_stream.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using namespace support;
using engine::Graphics;

constexpr int stillFrames = 160;  // two seconds

// Both parameters are taken by value, because the routine goes on after the call that started it
// has returned; references to the caller's temporaries would dangle after the wait.
engine::Routine RenameLater(engine::Ref<engine::Text> text, std::string name) {
    co_await engine::Seconds(0.5f);
    text->SetText(std::move(name));
}

class StillScreens : public GameTest {
protected:
    StillScreens() { EnableDrawing(); }

    // How many of the next frames are drawn.
    int Drawn(int frames = 1) {
        const std::uint64_t before = Graphics::FrameNumber();
        RunFrames(frames);
        return static_cast<int>(Graphics::FrameNumber() - before);
    }

    // Lets what moves come to rest; the screen must then stay as it is, and show what drawing it afresh
    // shows.
    void Settle(const std::string& after) {
        RunSeconds(2);
        EXPECT_EQ(Drawn(stillFrames), 0) << "the screen did not keep still after " << after;
        const engine::Bitmap shown = engine::Screen::Capture();
        // Nothing has changed, so a frame has to be asked for. The Drawn call below runs it; a
        // capture taken before that would compare the old picture with itself.
        engine::Screen::Redraw();
        EXPECT_EQ(Drawn(), 1);
        EXPECT_TRUE(engine::Screen::Capture().bytes == shown.bytes) << "a stale picture after " << after;
    }

    static std::string Menu(const std::string& path) { return InCopy("InitMain", path); }

    // The screen point at the middle of a node, for the mouse.
    engine::Vec2 MiddleOf(const std::string& path) const {
        const auto node = Find(path);
        // The area is in the node's own coordinates, while the mouse needs screen points, so the
        // middle goes through the canvas transform.
        return engine::Canvas::Of(*node)->ToScreen(*node).Apply(
            engine::Rect::AreaOf(node.Get()).At({0.5f, 0.5f}));
    }
};

TEST_F(StillScreens, AStillMenuIsNotDrawnAndEachChangeIsDrawnInItsOwnFrame) {
    StartToMenu(*this);
    Settle("the menu came in");

    const auto records = Find(Menu("LoginBtn/Text"))->Get<engine::Text>();
    const auto label = Find(Menu("SettingsBtn/Text"))->Get<engine::Text>();
    struct Change {
        std::string what;
        std::function<void()> make;
    };
    // The rows are applied in order and their effects stay: the normal layout undoes the goggle
    // one, and the rows after the larger window are drawn at 1280 by 720.
    const Change changes[] = {
        {"a tween", [&] { engine::tween::Fade(*records, 0.5f, 0.5f); }},
        {"a text", [&] { label->SetText("Options"); }},
        {"the mouse over a button",
         [&] { engine::InputFeed::MoveMouse(MiddleOf(Menu("SettingsBtn/TouchRect"))); }},
        {"the goggle layout",
         [] {
             // The event carries no mode with it, so the store must hold the new one before it is
             // raised.
             PlayerInfoStore::SetDisplayMode(DisplayMode::Lumen5);
             EventHook::OnChangeViewMode();
         }},
        {"the normal layout",
         [] {
             PlayerInfoStore::SetDisplayMode(DisplayMode::Normal);
             EventHook::OnChangeViewMode();
         }},
        {"a larger window", [&] { SetScreenSize(1280, 720); }},
        {"a window that was covered", [] { engine::Screen::Redraw(); }},
    };
    for (const Change& change : changes) {
        change.make();
        // Looks at just the first frame after the change. What moves on, such as the half-second
        // fade, comes to rest within the two seconds that Settle allows.
        EXPECT_EQ(Drawn(), 1) << change.what;
        Settle(change.what);
    }

    // The pointer moving where it changes nothing draws nothing.
    engine::InputFeed::MoveMouse({5, 5});
    RunSeconds(1);
    engine::InputFeed::MoveMouse({8, 5});
    EXPECT_EQ(Drawn(), 0);

    // A routine draws when it acts, and not while it waits.
    label->StartRoutine(RenameLater(label, "Later"));
    for (int waited = 0;; ++waited) {
        const int drawn = Drawn();
        if (label->GetText() == "Later") {
            EXPECT_EQ(drawn, 1) << "when the routine acts";
            // Two seconds are 160 frames, so the routine's half second is about 40. More than 30
            // shows that it really waited.
            EXPECT_GT(waited, 30);
            break;
        }
        // Comes after the check of the text, because the frame in which the routine acts is meant
        // to be drawn.
        ASSERT_EQ(drawn, 0) << "while the routine waits";
        ASSERT_LT(waited, stillFrames);
    }
}

TEST_F(StillScreens, TheSnowOfAFailingSignalIsDrawnEveryFrame) {
    StartToMenu(*this);
    Settle("the menu came in");
    UIManager::ShowDistrotion(true);
    EXPECT_EQ(Drawn(stillFrames), stillFrames);
    UIManager::ShowDistrotion(false);
    // One more frame is due, to take the snow off the screen; after it the screen must be still
    // again.
    EXPECT_EQ(Drawn(), 1);
    Settle("the snow stopped");
}

TEST_F(StillScreens, EachFrameOfAFlightsVideoIsDrawnAtOnce) {
    StartStage(*this, "11009");
    RunSeconds(1);
    const auto& video = VideoStream::GetInstance()->GetVideoTexture();
    int videoFrames = 0;
    for (int frame = 0; frame < stillFrames; ++frame) {
        const std::uint64_t before = video->Revision();
        const int drawn = Drawn();
        // Frames without a new video picture are left out and not required to be still, since
        // other parts of the HUD may change in them.
        if (video->Revision() == before) continue;
        ++videoFrames;
        ASSERT_EQ(drawn, 1) << frame;
    }
    // Over 40 pictures in 160 frames, or two seconds, is more than 20 a second. It also keeps the
    // loop from passing when no video came in at all.
    EXPECT_GT(videoFrames, 40);
}

}  // namespace
}  // namespace game
