/*
 * Checks the timer tasks, the hand-over of work between threads and the main loop, and the loading
 * of scenes. Callbacks add one letter each to a string, so a single comparison shows which ran and
 * in what order. Time moves only when a test runs frames or seconds, which lets it look between
 * two due moments.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "core/core_test.h"
#include "engine/assets/scenes.h"
#include "game/core/app/loom.h"
#include "game/core/app/scene_loading.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Scheduler = CoreTest;
using Threads = CoreTest;
using SceneLoads = CoreTest;

TEST_F(Scheduler, RunsDueTasksInTheOrderTheyWereAdded) {
    std::string ran;
    const auto note = [&](const std::any& letter) { ran += std::any_cast<char>(letter); };
    EXPECT_EQ(TimeManager::RunEveryFrame(30, note, 'f'), 10001);
    const int first = TimeManager::RunAfterTime(0.002f, note, 'a');
    EXPECT_EQ(TimeManager::RunAfterTime(0, note, 'b'), first + 1);
    const int loop = TimeManager::RunEveryTime(0.16f, note, 'r');
    TimeManager::RunAfterFrame(1, note, 'o');
    EXPECT_EQ(ran, "");
    RunFrames();
    // The frame task runs before the timed ones. Among those the order of adding counts, not the
    // delay: a, due after 0.002 seconds, precedes b, due at once.
    EXPECT_EQ(ran, "oab");
    RunSeconds(0.4);
    // The loop is due at 0.16 and 0.32 seconds, and the thirtieth frame comes after both; a third
    // round would need 0.48.
    EXPECT_EQ(ran, "oabrrf");
    TimeManager::RemoveTimeTask(loop);
    TimeManager::RemoveFrameTask(10001);
    RunSeconds(1);
    EXPECT_EQ(ran, "oabrrf");
}

TEST_F(Scheduler, SurvivesCallbacksThatAddRemoveAndThrow) {
    std::string ran;
    int self = 0;
    int victim = 0;
    // The long string lives in the callback itself and is read after the task has removed itself.
    // It must therefore outlast both the removal and the list's growth by the hundred tasks below.
    self = TimeManager::RunEveryTime(0, [&, word = std::string(40, 's')] {
        TimeManager::RemoveTimeTask(self);
        TimeManager::RemoveTimeTask(victim);
        for (int i = 0; i < 100; ++i) TimeManager::RunAfterTime(0.1f, nullptr);
        ran += word.back();
    });
    TimeManager::RunAfterTime(0, [&] { ran += 'p'; });
    victim = TimeManager::RunAfterTime(0, [&] { ran += 'v'; });
    TimeManager::RunAfterTime(0, [] { throw std::runtime_error("boom"); });
    TimeManager::RunAfterTime(0, [&] { ran += 'z'; });
    RunSeconds(0.5);
    // The list s, p, v, throw, z shrinks to p, throw, z while s runs. The walk goes on at the
    // second place, so z runs now and p in the next frame.
    EXPECT_EQ(ran, "szp") << "the task that moved into the place of a removed one waits a frame";
    ExpectError("boom");
}

TEST_F(Threads, HandActionsToTheMainThread) {
    std::string ran;
    std::thread([&] {
        Loom::QueueOnMainThread([&] { ran += 'd'; }, 0.5f);
        Loom::QueueOnMainThread([&] {
            ran += 'a';
            Loom::QueueOnMainThread([&] { ran += 'n'; });
        });
        Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
        Loom::QueueOnMainThread([&] { ran += "dropped"; });
    }).join();
    // The join has put all four actions in the queue before this frame. The throw discards the one
    // behind it, and the action queued by a waits for the next frame.
    RunFrames();
    EXPECT_EQ(ran, "a");
    ExpectError("boom");
    RunSeconds(0.45);
    EXPECT_EQ(ran, "an");
    RunSeconds(0.1);
    EXPECT_EQ(ran, "and");
}

TEST_F(Threads, AreLimitedToEightAndMayOutliveTheGame) {
    // Static, because the threads may still be finishing after the test has returned.
    static std::latch gate(1);
    static std::latch finished(Loom::maxThreads);
    static std::atomic<int> lateRuns = 0;
    for (int i = 0; i < Loom::maxThreads; ++i) {
        Loom::RunAsync([] {
            gate.wait();
            Loom::QueueOnMainThread([] { ++lateRuns; });
            finished.count_down();
            throw std::runtime_error("never logged");
        });
    }
    // With eight threads held at the gate, this call blocks, so it needs a thread of its own.
    // Quitting has to release it without running its action, or the join below would hang.
    std::thread ninth([] { Loom::RunAsync([] { ++lateRuns; }); });
    std::this_thread::sleep_for(20ms);
    Quit();
    ninth.join();
    gate.count_down();
    finished.wait();
    EXPECT_FALSE(Loom::IsInited());
    EXPECT_EQ(lateRuns, 0);
}

TEST_F(SceneLoads, ShowTheirProgressAndKeepTheManagers) {
    std::string sceneInCallback;
    const auto stray = engine::Node::Create("Stray");
    SceneLoading::LoadScene("1_main", [&] {
        sceneInCallback = engine::Scenes::CurrentName();
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(Label("Loading/Normal/Percentage"), "49%");
    RunUntil([&] { return !sceneInCallback.empty(); });
    EXPECT_EQ(sceneInCallback, "1_main");
    ExpectError("boom");
    EXPECT_EQ(Label("Loading/Normal/Percentage"), "98%");
    // Loading destroys ordinary nodes of the old scene, while the managers stay.
    EXPECT_FALSE(stray);
    EXPECT_TRUE(TimeManager::IsInited() && UIManager::IsInited());

    const std::string before = Label("Loading/Normal/Text");
    const bool wasEnglish = PlayerInfoStore::Language() == LanguageType::English;
    PlayerInfoStore::SetLanguage(wasEnglish ? LanguageType::Chinese : LanguageType::English);
    SwitchTo(DisplayMode::Lumen5);
    // The text is read anew on a switch of display mode, so the copy shown now has the new
    // language.
    EXPECT_NE(Label("Loading/Goggle/Right/Text"), before);
    EXPECT_EQ(Label("Loading/Goggle/Right/Text"),
              LanguageDataMgr::GetLanguageTxt(LanguageId::PROGRESS_LOADING_MSG_DEFAULT));

    UILoading::Show(false);
    RunFrames(2);
    EXPECT_FALSE(IsShown("Loading")) << "a finished load reports no more";
}

}  // namespace
}  // namespace game
