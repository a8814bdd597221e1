// Flies the real game with the autopilot, offscreen, and prints what a frame costs in each case: the median
// and the 99th percentile in milliseconds, and the median as a multiple of the floor. The floor is the least
// that any frame of a flight can cost: one video frame uploaded and drawn.
//
// A real-control flight is drawn from its start, so that a single slow frame at a first shot, explosion,
// gift or glyph is seen: when one took more than twice the median, it is told on the standard error.
//
// The case telemetry-age is not a frame's cost but how old what the craft shows is: how long the newest
// flight status that has arrived has waited to be shown, in milliseconds. It flies in real control, with
// 240 packets a second on a noisy line, and first gives a line of its own for each kind of noise.
//
// Usage: norvane-bench [--size WxH] [case...]

#include <chrono>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/mman.h>

#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/material.h"
#include "engine/render/render_pass.h"
#include "engine/scene/clock.h"
#include "game/data/config/fight_consts.h"
#include "game/flight/link/video_stream.h"
#include "support/autopilot/autopilot.h"
#include "support/menu_walker.h"
#include "support/noisy_telemetry.h"
#include "support/own_process.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using support::Driver;

constexpr int measuredFrames = 240;
constexpr int settlingFrames = 8;  // the first ones upload what a player's loading screen hides

using Frame = std::function<double()>;  // runs one and answers its seconds

// The slowest of the frames drawn before the measured ones.
struct Lead {
    double slowest = 0;    // seconds
    double atSeconds = 0;  // of game time
};

struct Case {
    std::string name;
    std::function<Frame(Driver&, Lead&)> prepare;
    bool watchesFirsts = false;  // tells of a single slow frame
};

struct Timing {
    double median = 0;
    double p99 = 0;
    double slowest = 0;           // of all the frames drawn, those before the measured ones included
    double slowestAtSeconds = 0;  // of game time
};

Frame Floor(Driver& driver, Lead&) {
    driver.EnableDrawing();
    const auto video = std::make_shared<engine::Texture>(VideoStream::VIDEO_WIDTH, VideoStream::VIDEO_HEIGHT);
    return [video, pixels = Bytes(VideoStream::VIDEO_BUFF_SIZE, 0xFF)] {
        const auto start = std::chrono::steady_clock::now();
        video->SetPixels(pixels);
        engine::RenderPass::Blit(video, *engine::Screen::Target());
        engine::Graphics::Finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

// A menu that stays as it is would not be drawn again, so each frame is asked to be.
Frame Menu(Driver& driver, Lead&) {
    support::StartToMenu(driver);
    support::OpenEntrance(driver, EntranceType::Cross);
    driver.EnableDrawing();
    return [&driver] {
        engine::Screen::Redraw();
        return driver.TimeFrame();
    };
}

// The main menu once it has come to rest: a frame that has nothing new to draw.
Frame Still(Driver& driver, Lead&) {
    constexpr double restSeconds = 2;
    driver.EnableDrawing();
    support::StartToMenu(driver);
    driver.RunSeconds(restSeconds);
    return [&driver] { return driver.TimeFrame(); };
}

enum class View { Normal, Goggle, None };

// Flies the first `seconds` of a stage; drawn, it notes the slowest of its frames after the first few.
void FlyLead(Driver& driver, support::Autopilot& pilot, double seconds, bool drawn, Lead& lead) {
    if (!drawn) return pilot.FlyFor(seconds);
    driver.EnableDrawing();
    const double end = engine::Clock::GameTime() + seconds;
    for (int frame = 0; engine::Clock::GameTime() < end; ++frame) {
        pilot.Steer();
        const double frameSeconds = driver.TimeFrame();
        if (frame >= settlingFrames && frameSeconds > lead.slowest) {
            lead = {frameSeconds, engine::Clock::GameTime()};
        }
    }
}

// Measures from `startSeconds` into the stage, where it is busiest. Drawing what comes before takes time,
// and is worth it where the firsts of a stage are.
Case Flight(std::string name, const std::string& stageId, double startSeconds, View view = View::Normal,
            bool drawnFromStart = false) {
    const auto prepare = [=](Driver& driver, Lead& lead) -> Frame {
        support::StartToMenu(driver);
        support::SwitchLayout(driver, view == View::Goggle);
        support::StartStage(driver, stageId);
        const auto pilot = std::make_shared<support::Autopilot>(driver);
        FlyLead(driver, *pilot, startSeconds, drawnFromStart, lead);
        if (view != View::None) driver.EnableDrawing();
        return [&driver, pilot] {
            pilot->Steer();
            return driver.TimeFrame();
        };
    };
    return {std::move(name), prepare, drawnFromStart};
}

// Each kind of noise in turn, then all of them together for the measured frames.
Frame TelemetryAge(Driver& driver, Lead&) {
    constexpr double packetsPerSecond = 240;
    constexpr double settlingSeconds = 1, measuredSeconds = 10;
    support::StartToMenu(driver);
    support::StartStage(driver, FightConsts::realFreeFlyStageId(), CtrlMode::Real);
    const auto telemetry =
        std::make_shared<support::NoisyTelemetry>(driver, support::Noise::Clean, packetsPerSecond);
    const auto ages = [&](double seconds) {
        std::vector<double> milliseconds;
        for (int frame = 0; frame < seconds / Driver::frameSeconds; ++frame) {
            milliseconds.push_back(telemetry->RunFrame() * 1000);
        }
        std::ranges::sort(milliseconds);
        return milliseconds;
    };
    for (const auto& [name, noise] : support::noiseCases) {
        telemetry->SetNoise(noise);
        ages(settlingSeconds);
        const std::vector<double> measured = ages(measuredSeconds);
        fmt::print("telemetry-age {:<15}{:9.2f}{:9.2f}\n", name, measured[measured.size() / 2],
                   measured[measured.size() * 99 / 100]);
    }
    std::fflush(stdout);
    telemetry->SetNoise(support::Noise::Everything);
    return [telemetry] { return telemetry->RunFrame(); };
}

Timing Measure(const Frame& frame, const Lead& lead) {
    for (int i = 0; i < settlingFrames; ++i) frame();
    std::vector<double> milliseconds(measuredFrames);
    Timing timing{.slowest = lead.slowest * 1000, .slowestAtSeconds = lead.atSeconds};
    for (double& time : milliseconds) {
        time = frame() * 1000;
        if (time > timing.slowest) {
            timing.slowest = time;
            timing.slowestAtSeconds = engine::Clock::GameTime();
        }
    }
    std::ranges::sort(milliseconds);
    timing.median = milliseconds[measuredFrames / 2];
    timing.p99 = milliseconds[measuredFrames * 99 / 100];
    return timing;
}

std::optional<Timing> Run(const Case& benchCase, std::pair<int, int> size) {
    static auto* const result = static_cast<Timing*>(
        mmap(nullptr, sizeof(Timing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const bool ran = support::RunInOwnProcess([&] {
        Driver driver;
        driver.SetScreenSize(size.first, size.second);
        Lead lead;
        const Frame frame = benchCase.prepare(driver, lead);
        *result = Measure(frame, lead);
        return true;
    });
    return ran ? std::optional(*result) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) try {
    std::pair size{1136, 640};  // pixels: the picture that the game is laid out for
    std::vector<std::string> named;
    CLI::App app{"Times a frame of the menu and of each kind of flight."};
    app.add_option("case", named, "Only these cases, beside the floor");
    app.add_option("--size", size, "The picture's size, such as 1920x1080")->delimiter('x');
    CLI11_PARSE(app, argc, argv);
    const std::set<std::string> wanted(named.begin(), named.end());
    const Case cases[] = {{"floor", Floor},
                          {"menu", Menu},
                          {"still", Still},
                          Flight("race", "11009", 4, View::Normal, true),
                          Flight("collect", "12009", 4, View::Normal, true),
                          Flight("fight", "13008", 10, View::Normal, true),
                          Flight("fight-goggle", "13008", 10, View::Goggle),
                          Flight("dibai", "21006", 8),
                          Flight("feixu", "21005", 8),
                          Flight("shamo", "21002", 8),
                          Flight("shulin", "21004", 8),
                          Flight("logic", "13008", 10, View::None),
                          {"telemetry-age", TelemetryAge}};
    double floor = 0;
    for (const Case& benchCase : cases) {
        if (floor > 0 && !wanted.empty() && !wanted.contains(benchCase.name)) continue;
        const auto timing = Run(benchCase, size);
        if (!timing) {
            fmt::print(stderr, "norvane-bench: the case {} failed\n", benchCase.name);
            return 1;
        }
        if (floor == 0) floor = timing->median;
        fmt::print("{:<13}{:7.2f}{:7.2f}{:7.2f}\n", benchCase.name, timing->median, timing->p99,
                   timing->median / floor);
        if (benchCase.watchesFirsts && timing->slowest > 2 * timing->median) {
            fmt::print(stderr, "norvane-bench: in {} a frame took {:.2f} ms, at {:.1f} s of game time\n",
                       benchCase.name, timing->slowest, timing->slowestAtSeconds);
        }
        std::fflush(stdout);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "norvane-bench: {}\n", error.what());
    return 1;
}
