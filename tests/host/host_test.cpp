#include <thread>

#include <SDL_events.h>
#include <SDL_video.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "host/frame_pacer.h"
#include "host/input_events.h"
#include "host/options.h"
#include "host/window.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using engine::Input;
using engine::InputFeed;

Options Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "norvane-fpv");
    return std::get<Options>(ParseOptions(static_cast<int>(words.size()), words.data()));
}

TEST(Options, AreReadFromTheCommandLine) {
    const Options options = Parse({"--size", "800x600", "--fullscreen", "--data-dir", "/my games"});
    EXPECT_EQ(options.window.width, 800);
    EXPECT_EQ(options.window.height, 600);
    EXPECT_TRUE(options.window.fullscreen);
    EXPECT_EQ(options.dataFolder, "/my games");
}

TEST(Options, TheDataFolderFollowsXdg) {
    setenv("HOME", "/home/pilot", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parse({}).dataFolder, "/data/norvane-fpv");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Parse({}).dataFolder, "/home/pilot/.local/share/norvane-fpv");
}

TEST(Window, OneLargerThanTheDisplayIsFittedIntoItInItsShape) {
    struct Case {
        engine::Resolution wanted;
        glm::ivec2 room;
        std::pair<int, int> fitted;
    };
    const Case cases[] = {
        {{1136, 640}, {1920, 1080}, {1136, 640}},
        {{8192, 8192}, {1920, 1080}, {1080, 1080}},
        {{3840, 2160}, {1920, 1050}, {1866, 1050}},
        {{8192, 160}, {1024, 768}, {1024, 160}},  // a sliver keeps a readable height
        {{1000, 1000}, {100, 100}, {100, 100}},
        {{8192, 8192, true}, {1024, 768}, {8192, 8192}},  // a full screen takes the display's own size
    };
    for (const auto& [wanted, room, fitted] : cases) {
        const engine::Resolution result = FitInto(wanted, room);
        EXPECT_EQ(std::pair(result.width, result.height), fitted) << wanted.width << "x" << wanted.height;
    }
}

TEST(Window, OpensNoLargerThanTheDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window({8192, 8192});
    SDL_Rect room{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &room), 0);
    EXPECT_EQ(window.Size().x, std::min(room.w, room.h));
    EXPECT_EQ(window.Size().y, window.Size().x);
}

TEST(FramePacer, HoldsTheRateButDoesNotRushAfterAHitch) {
    FramePacer pacer;
    const FramePacer::Time start(1h);
    EXPECT_EQ(pacer.NextFrame(start, 100), start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 100), start + 10ms);
    EXPECT_EQ(pacer.NextFrame(start + 22ms, 100), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 25ms, 100), start + 30ms);

    EXPECT_EQ(pacer.NextFrame(start + 500ms, 100), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 503ms, 100), start + 510ms);
}

TEST(FramePacer, BeginsAFrameAsSoonAsThereIsNewsInPlaceOfTheOneThatWasDue) {
    constexpr int framesPerSecond = 4;  // 250 ms apart
    using Clock = std::chrono::steady_clock;
    FramePacer pacer;
    const auto start = Clock::now();  // no later than the frame that now begins, whatever the load
    pacer.WaitForNextFrame(framesPerSecond);
    engine::MainThread::Wake();
    engine::MainThread::RunPosted();  // the frame that has begun since answers that
    const std::jthread camera([] {
        std::this_thread::sleep_for(50ms);
        engine::MainThread::Wake();
    });
    pacer.WaitForNextFrame(framesPerSecond);
    const auto woken = Clock::now();
    EXPECT_GE(woken - start, 50ms);
    EXPECT_LT(woken - start, 200ms);
    pacer.WaitForNextFrame(framesPerSecond);
    EXPECT_GE(Clock::now() - start, 490ms) << "the frame after keeps the time it had";
}

TEST(FramePacer, NewsNeverRaisesTheRate) {
    constexpr int framesPerSecond = 20;
    using Clock = std::chrono::steady_clock;
    FramePacer pacer;
    const std::jthread camera([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            engine::MainThread::Wake();
            std::this_thread::sleep_for(7ms);
        }
    });
    pacer.WaitForNextFrame(framesPerSecond);
    const auto start = Clock::now();
    int frames = 0;
    while (Clock::now() - start < 1s) {
        pacer.WaitForNextFrame(framesPerSecond);
        ++frames;
    }
    EXPECT_LE(frames, framesPerSecond + 2);
    EXPECT_GE(frames, framesPerSecond - 2);
}

TEST(InputEvents, PointersArriveInPixelsFromTheBottomLeft) {
    InputEvents events;
    events.SetWindowSize({400, 300}, {800, 600});
    events.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}});
    events.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 987654321012, .x = 0.25f, .y = 0.75f}});
    InputFeed::BeginFrame();

    EXPECT_TRUE(Input::WasPressed(engine::MouseButton::Left));
    EXPECT_NEAR(Input::MousePosition().x, 201, 0.01);
    EXPECT_NEAR(Input::MousePosition().y, 599, 0.01);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(200, 150));
}

TEST(InputEvents, LosingTheFocusLetsGoOfTheKeys) {
    InputEvents events;
    events.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::IsHeld(engine::Key::W));

    events.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::IsHeld(engine::Key::W));
}

}  // namespace
}  // namespace host
