// Flies the real game with the autopilot, offscreen, and prints what a frame costs in each case: the median
// and the 99th percentile in milliseconds, and the median as a multiple of the floor. The floor is the least
// that any frame of a flight can cost: one video frame uploaded and drawn.
//
// Usage: norvane-bench [case...]

#include <chrono>
#include <set>

#include <fmt/format.h>
#include <sys/mman.h>

#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/material.h"
#include "engine/render/render_pass.h"
#include "game/flight/link/video_stream.h"
#include "support/autopilot/autopilot.h"
#include "support/menu_walker.h"
#include "support/own_process.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using support::Driver;

constexpr int measuredFrames = 240;
constexpr int settlingFrames = 8;  // the first ones upload what a player's loading screen hides

using Frame = std::function<double()>;  // runs one and answers its seconds

struct Case {
    std::string name;
    std::function<Frame(Driver&)> prepare;
};

struct Timing {
    double median = 0;
    double p99 = 0;
};

Frame Floor(Driver& driver) {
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

Frame Menu(Driver& driver) {
    support::StartToMenu(driver);
    support::OpenEntrance(driver, EntranceType::Cross);
    driver.EnableDrawing();
    return [&driver] { return driver.TimeFrame(); };
}

enum class View { Normal, Goggle, None };

// Measures from `startSeconds` into the stage, where it is busiest.
Case Flight(std::string name, const std::string& stageId, double startSeconds, View view = View::Normal) {
    const auto prepare = [=](Driver& driver) -> Frame {
        support::StartToMenu(driver);
        support::SwitchLayout(driver, view == View::Goggle);
        support::StartStage(driver, stageId);
        const auto pilot = std::make_shared<support::Autopilot>(driver);
        pilot->FlyFor(startSeconds);
        if (view != View::None) driver.EnableDrawing();
        return [&driver, pilot] {
            pilot->Steer();
            return driver.TimeFrame();
        };
    };
    return {std::move(name), prepare};
}

Timing Measure(const Frame& frame) {
    for (int i = 0; i < settlingFrames; ++i) frame();
    std::vector<double> milliseconds(measuredFrames);
    for (double& time : milliseconds) time = frame() * 1000;
    std::ranges::sort(milliseconds);
    return {milliseconds[measuredFrames / 2], milliseconds[measuredFrames * 99 / 100]};
}

std::optional<Timing> Run(const Case& benchCase) {
    static auto* const result = static_cast<Timing*>(
        mmap(nullptr, sizeof(Timing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const bool ran = support::RunInOwnProcess([&] {
        Driver driver;
        *result = Measure(benchCase.prepare(driver));
        return true;
    });
    return ran ? std::optional(*result) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::set<std::string> wanted(argv + 1, argv + argc);
    const Case cases[] = {{"floor", Floor},
                          {"menu", Menu},
                          Flight("race", "11009", 4),
                          Flight("collect", "12009", 4),
                          Flight("fight", "13008", 10),
                          Flight("fight-goggle", "13008", 10, View::Goggle),
                          Flight("dibai", "21006", 8),
                          Flight("feixu", "21005", 8),
                          Flight("shamo", "21002", 8),
                          Flight("shulin", "21004", 8),
                          Flight("logic", "13008", 10, View::None)};
    double floor = 0;
    for (const Case& benchCase : cases) {
        if (floor > 0 && !wanted.empty() && !wanted.contains(benchCase.name)) continue;
        const auto timing = Run(benchCase);
        if (!timing) {
            fmt::print(stderr, "norvane-bench: the case {} failed\n", benchCase.name);
            return 1;
        }
        if (floor == 0) floor = timing->median;
        fmt::print("{:<13}{:7.2f}{:7.2f}{:7.2f}\n", benchCase.name, timing->median, timing->p99,
                   timing->median / floor);
    }
}
