/*
 * Photographs each shot in four variants of language and layout, and saves the pictures in one
 * folder. main goes through AllShots and the variants, and has Take make each picture in a process
 * of its own, where it starts from the menu, walks to the screen and saves it. One failed picture
 * doesn't stop the others, but makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/application.h"
#include "shots.h"
#include "support/menu_walker.h"
#include "support/own_process.h"
#include "support/stage_launcher.h"

namespace {

using game::LanguageType;

constexpr int framesForVideo = 8;  // until the drone's first picture has arrived and the text is sharp

struct Variant {
    const char* suffix;
    LanguageType language;
    bool goggles;
};

constexpr Variant variants[] = {{"en", LanguageType::English, false},
                                {"zh", LanguageType::Chinese, false},
                                {"en-goggle", LanguageType::English, true},
                                {"zh-goggle", LanguageType::Chinese, true}};

// The way to the screen is walked before drawing is switched on. Anything found in the log makes
// the picture count as failed, though its file has been written by then.
bool Take(const gallery::Shot& shot, const Variant& variant, std::pair<int, int> size,
          const std::filesystem::path& file) {
    support::Driver driver;
    driver.SetScreenSize(size.first, size.second);
    support::StartToMenu(driver, variant.language);
    support::SwitchLayout(driver, variant.goggles);
    shot.reach(driver);
    driver.EnableDrawing();
    driver.RunFrames(framesForVideo);
    driver.Screenshot(file);
    return engine::Log::Take().empty();
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path folder = engine::Application::DataFolder().parent_path() / "gallery";
    std::pair size{1136, 640};
    std::string filter;
    CLI::App app{"Takes a screenshot of every screen of Norvane FPV, in both layouts and both languages."};
    app.add_option("filter", filter, "Only the pictures whose name contains this");
    app.add_option("--folder", folder, "Where they go (build/gallery)");
    app.add_option("--size", size, "The window's size, such as 1920x1080")->delimiter('x');
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    for (const gallery::Shot& shot : gallery::AllShots()) {
        for (const Variant& variant : variants) {
            const std::string name = fmt::format("{}.{}.png", shot.name, variant.suffix);
            // An empty filter is found in any name, so all pictures are taken; "main-menu.zh"
            // picks main-menu.zh.png and main-menu.zh-goggle.png.
            if (name.find(filter) == std::string::npos) continue;
            const bool taken =
                support::RunInOwnProcess([&] { return Take(shot, variant, size, folder / name); });
            fmt::print("{}{}\n", (folder / name).string(), taken ? "" : " FAILED");
            failures += !taken;
        }
    }
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
