/*
 * Holds one global state between game and host: the game leaves requests in it, and the host sets
 * the surroundings and collects the requests. Only the quit flag is atomic, so everything else
 * needs a single thread or outside locking.
 */
#include "engine/platform/application.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "engine/scene/log.h"

namespace engine {
namespace {

struct State {
    Platform platform = Platform::Desktop;
    std::filesystem::path dataFolder;  // empty for the one the program lies in
    std::filesystem::path persistentFolder;
    std::function<void(const std::string&)> browser;
    std::optional<Resolution> resolutionRequest;
    int targetFrameRate = 60;
    std::atomic<bool> quitRequested = false;  // lock-free, so a signal handler may set it
};

State state;

}  // namespace

Platform Application::CurrentPlatform() {
    return state.platform;
}

const std::filesystem::path& Application::DataFolder() {
    // Goes up from the program file past its folder: /games/demo/bin/run gives /games/demo. Worked
    // out once and kept, as callers get a reference.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return state.dataFolder.empty() ? folder : state.dataFolder;
}

const std::filesystem::path& Application::PersistentFolder() {
    // The host must call SetPersistentFolder before anything asks for it.
    if (state.persistentFolder.empty()) throw std::logic_error("the host has named no persistent folder");
    return state.persistentFolder;
}

int64_t Application::Ticks() {
    // Counts in the steady clock's own period, so only differences mean anything, and they need
    // converting to seconds.
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

void Application::Quit() {
    // Only raises a flag, which nothing here lowers again; the host has to poll it.
    state.quitRequested = true;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate is ignored and the previous one stays.
    if (framesPerSecond > 0) state.targetFrameRate = framesPerSecond;
}

void Application::SetResolution(Resolution resolution) {
    // A second request before the host takes the first replaces it.
    state.resolutionRequest = resolution;
}

void Application::OpenUrl(const std::string& url) {
    // The system's opener would as readily start a program or a local file.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Error("not a web address: " + url);
    } else if (state.browser) {
        // Without a browser set by the host, a valid address is dropped silently.
        state.browser(url);
    }
}

void Application::SetPlatform(Platform platform) {
    state.platform = platform;
}
void Application::SetDataFolder(std::filesystem::path folder) {
    state.dataFolder = std::move(folder);
}
void Application::SetPersistentFolder(std::filesystem::path folder) {
    state.persistentFolder = std::move(folder);
}
void Application::SetBrowser(std::function<void(const std::string&)> open) {
    state.browser = std::move(open);
}
bool Application::QuitRequested() {
    return state.quitRequested;
}
int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

std::optional<Resolution> Application::TakeResolutionRequest() {
    // Empties the request as it hands it over, so each is carried out once.
    return std::exchange(state.resolutionRequest, std::nullopt);
}

}  // namespace engine
