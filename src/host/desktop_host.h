#pragma once

#include "host/frame_pacer.h"
#include "host/input_events.h"
#include "host/link/drone_link.h"
#include "host/options.h"
#include "host/remote/joysticks.h"
#include "host/remote/remote_control.h"
#include "host/window.h"

namespace host {

// The desktop program around the game: it opens the window, loads the first scene, and runs frames at the
// rate the game asks for until the game, the player or a signal asks to quit.
class DesktopHost {
public:
    // Throws an error that tells the player what to do when the game cannot start.
    explicit DesktopHost(const Options& options);
    ~DesktopHost();

    void Run();

private:
    void HandleEvents();
    void FitToWindow();
    void TendDrone();
    void WaitForNextFrame();

    DroneLink link;  // first, so that a mistake in an address is told before a window opens
    Window window;
    InputEvents input;
    Joysticks joysticks;
    RemoteControl remote;
    std::chrono::steady_clock::time_point droneTendedAt = std::chrono::steady_clock::now();
    FramePacer pacer;
};

// The whole program; the result is its exit code.
int Main(int argc, const char* const* argv);

}  // namespace host
