/*
 * Runs the real game through its loading screen, once as a first run and once with the first-run
 * flag cleared. The fixture's handler counts the requests for the link and answers false to each,
 * so the link comes up only when a test sends the success callback itself.
 */
#include "core/core_test.h"
#include "engine/platform/application.h"
#include "engine/platform/host_activity.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/loom.h"

namespace game {
namespace {

class StartUp : public support::GameTest {
protected:
    StartUp() {
        // The count is at least 1 after the increment, so the comparison yields false.
        engine::HostActivity::Offer("TryConnectVFSerial", [this](auto) { return ++linkRequests < 0; });
    }

    int linkRequests = 0;
};

TEST_F(StartUp, RunsTheChainOnceWhenEveryManagerIsReady) {
    // These callbacks arrive before Start, and FAIL() breaks the test if a later frame still runs
    // one.
    EXPECT_EQ(TimeManager::RunAfterTime(0, [] { FAIL(); }), 0);
    EXPECT_EQ(UIManager::PushUIRefreshAction([] {}), -1);
    Loom::QueueOnMainThread([] { FAIL(); });

    Start();
    RunFrames(1);  // packaged tables are read at once, so every manager is ready in the first frame
    EXPECT_EQ(engine::Application::TargetFrameRate(), 80);
    EXPECT_TRUE(PlayerInfoStore::IsInited());
    RunSeconds(1);
    EXPECT_EQ(Label("Loading/Normal/Percentage"), "93%");

    AssetManager::Clear();  // a manager that becomes ready again, and moves the bar back to its own value
    Find("Main/AssetManager")->Add<AssetManager>();
    RunSeconds(1);
    EXPECT_EQ(Label("Loading/Normal/Percentage"), "29%") << "the chain ran again";
    EXPECT_EQ(linkRequests, 0) << "a first run waits for the choice of language";
}

TEST_F(StartUp, StaysOnTheLoadingScreenUntilTheLinkIsUp) {
    Start();
    RunUntil([] { return PlayerInfoStore::IsInited(); });
    // The flag has to be cleared before OnLoadLocalData, because no link is requested on a first
    // run.
    PlayerInfoStore::SetIsFistRunApp(false);
    PlayerInfoStore::SetDisplayMode(DisplayMode::Lumen5);
    EventHook::OnLoadLocalData();
    RunSeconds(1);
    EXPECT_EQ(linkRequests, 1);
    EXPECT_TRUE(IsShown("AudioAlways_sound016"));
    EXPECT_EQ(Label("Loading/Goggle/Left/Percentage"), "93%");

    engine::HostActivity::Send("VideoStream", "connectVFSerialSuccessCB");
    RunFrames();
    EXPECT_FALSE(IsShown("Loading"));
    EXPECT_TRUE(IsShown("Mask/ExitGoggleMode"));

    const auto profile = DataFolder() / "playerdata.bin";
    // With the old file gone, the one found after Quit must have been written on the way out.
    std::filesystem::remove(profile);
    Quit();
    EXPECT_TRUE(std::filesystem::exists(profile));
}

}  // namespace
}  // namespace game
