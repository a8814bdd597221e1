#include "host/desktop_host.h"

#include <csignal>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/render/gpu/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace host {
namespace {

using engine::Application;

constexpr std::string_view firstScene = "0_init";

void UseDataFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        throw std::runtime_error(
            fmt::format("cannot keep the profile in {} ({}): name another folder with --data-dir",
                        folder.string(), failure.message()));
    }
    Application::SetPersistentFolder(std::filesystem::absolute(folder));
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

// The first signal asks for the normal quit, which saves the profile. A second one ends a game that hangs.
void QuitOnSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { Application::Quit(); };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Large blocks go straight back to the system when freed. Left to itself the allocator raises that bound
// after every large free, and the decoded pictures of a start and of each stage stay in its heap for good.
void KeepHeapSmall() {
    constexpr int largeBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBytes);
}

// When the window is shown, uncovered or resized, the system may have dropped what it showed.
bool LosesPicture(std::uint8_t windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : link(options.realDrone), window(options.window), joysticks(options.axes) {
    UseDataFolder(options.dataFolder);
    engine::Resources::SetFolder(Application::PackagedFolder());
    Application::SetBrowser(OpenInBrowser);
    FitToWindow();
    if (!options.realDrone) {
        fmt::print("Flying the practice drone.\n\n{}", RemoteControl::instructions);
        std::fflush(stdout);
    }
    engine::Graphics::Start();
}

DesktopHost::~DesktopHost() {
    engine::Graphics::Stop();
}

void DesktopHost::Run() {
    engine::Clock::Reset();
    engine::World world;
    if (!engine::Scenes::Load(firstScene)) {
        throw std::runtime_error("the game's assets are missing or damaged: build them again with ./play");
    }
    while (!Application::QuitRequested()) {
        HandleEvents();
        FitToWindow();
        const std::uint64_t drawnBefore = engine::Graphics::FrameNumber();
        world.RunFrame();
        TendDrone();
        // A frame whose picture is the same as the last one is not drawn, nor shown again.
        if (engine::Graphics::FrameNumber() != drawnBefore) {
            engine::Graphics::Present();
            window.ShowFrame();
        }
        WaitForNextFrame();
    }
    world.Quit();
}

void DesktopHost::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT && LosesPicture(event.window.event)) engine::Screen::Redraw();
        input.Handle(event);
    }
}

void DesktopHost::FitToWindow() {
    if (const auto request = Application::TakeResolutionRequest()) window.SetResolution(*request);
    const glm::ivec2 pixels = window.PixelSize();
    engine::Screen::Resize(pixels.x, pixels.y);
    input.SetWindowSize(window.Size(), pixels);
}

// After the frame, when the engine has taken in the keys.
void DesktopHost::TendDrone() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(droneTendedAt, now);
    link.Steer(remote.Update(passed.count(), joysticks.Read()));
    link.Update(passed.count());
}

void DesktopHost::WaitForNextFrame() {
    pacer.WaitForNextFrame(Application::TargetFrameRate());
}

int Main(int argc, const char* const* argv) {
    KeepHeapSmall();
    const auto parsed = ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    try {
        QuitOnSignals();
        DesktopHost(std::get<Options>(parsed)).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "norvane-fpv: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace host
