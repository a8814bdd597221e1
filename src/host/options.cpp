/*
 * Turns the command line into an Options value or an exit code. ParseOptions fills in the
 * defaults, then the Add functions register options that write straight into its local objects
 * while the parse runs. A value that fails its check is reported by throwing a CLI11 validation
 * error, so that it ends in the same place as the parser's own complaints: one line on stderr.
 */
#include "host/options.h"

#include <cstdlib>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/remote/remote_control.h"
#include "host/window.h"

namespace host {
namespace {

constexpr int largestSide = 8192;
// Returned for every mistake in place of the parser's own error codes.
constexpr int usageExitCode = 2;

// The XDG data folder, whose variable counts only when it holds an absolute path.
std::filesystem::path DefaultDataFolder() {
    // An unset variable becomes an empty path, which is not absolute, so without XDG_DATA_HOME the
    // folder under HOME is used.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto xdg = variable("XDG_DATA_HOME");
    return (xdg.is_absolute() ? xdg : variable("HOME") / ".local/share") / "norvane-fpv";
}

void ReadSize(const std::string& text, engine::Resolution& window) {
    std::smatch sides;
    // The whole text has to match, and five digits at most keep std::stoi within the range of an
    // int.
    if (std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        window.width = std::stoi(sides[1]);
        window.height = std::stoi(sides[2]);
        // Comparing the shorter and the longer side covers both limits for either orientation:
        // 1280x720 gives 720 and 1280 and passes, while 9000x720 fails because 9000 is above 8192.
        const auto [shorter, longer] = std::minmax(window.width, window.height);
        if (shorter >= smallestWindowSide && longer <= largestSide) return;
    }
    // Reached both by text of the wrong form and by sides out of range. The window may have been
    // overwritten by then, but the error ends the parse and the options are dropped.
    throw CLI::ValidationError("--size", fmt::format("give it like 1280x720, each side from {} to {}",
                                                     smallestWindowSide, largestSide));
}

// The callback runs during the parse, after this function has returned, so the Options given here
// must live until then. The default string is only for the help text; the real default is the
// value already in `options`.
void AddWindowOptions(CLI::App& app, Options& options) {
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options.window); },
           "Size of the window; one larger than the screen is fitted into it")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.window.width, options.window.height));
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
}

void ReadAxes(const std::string& text, Options& options) {
    options.axes = AxisOrder::Parse(text);
    // Without the option this never runs and `axes` stays empty; the default order named in the
    // help is not stored.
    if (!options.axes) throw CLI::ValidationError("--axes", "give each of A, E, T and R once, like TAeR");
}

void AddControlOptions(CLI::App& app, Options& options) {
    app.add_option_function<std::string>(
           "--axes", [&](const std::string& text) { ReadAxes(text, options); },
           "Channel order of a radio transmitter: Aileron, Elevator, Throttle, Rudder.\n"
           "Lower case inverts a channel, _ passes over an axis")
        ->type_name("ORDER")
        ->default_str(std::string(AxisOrder::usual));
    app.footer(std::string(RemoteControl::instructions));
}

void AddDroneOptions(CLI::App& app, DroneSources& sources) {
    auto* video =
        app.add_option("--video", sources.video, "A real drone's video: rtsp://..., udp://... or a file");
    auto* telemetry = app.add_option("--telemetry", sources.telemetry,
                                     "A real drone's telemetry: tcp://HOST:PORT or /dev/DEVICE[:BAUD]");
    // Each option needs the other, so giving just one of them is an error.
    video->type_name("URL")->needs(telemetry);
    telemetry->type_name("ADDRESS")->needs(video);
}

// A complaint quotes the words it is about, and a URL among them may hold a password.
std::string WithoutUrls(const std::string& complaint) {
    // Keeps the scheme and replaces everything after it up to the next whitespace.
    return std::regex_replace(complaint, std::regex(R"(://\S+)"), "://...");
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App app("Norvane FPV, a first-person-view quadcopter game.", "norvane-fpv");
    app.set_version_flag("--version", "Norvane FPV " NORVANE_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Where the profile is kept")
        ->type_name("DIR")
        ->default_str(options.dataFolder.string());
    AddWindowOptions(app, options);
    AddControlOptions(app, options);
    DroneSources sources;
    AddDroneOptions(app, sources);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as a Success, which is itself a ParseError, so this handler has
        // to come before the next one. The call prints the answer and returns its exit code.
        return app.exit(answered);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "norvane-fpv: {} (try --help)\n", WithoutUrls(mistake.what()));
        return usageExitCode;
    }
    // Checking one option is enough, since the parse fails unless both were given.
    if (app.count("--video") > 0) options.realDrone = sources;
    return options;
}

}  // namespace host
