#pragma once

#include "host/frame_pacer.h"
#include "host/input_events.h"
#include "host/options.h"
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
    void WaitForNextFrame();

    Window window;
    InputEvents input;
    FramePacer pacer;
};

// The whole program; the result is its exit code.
int Main(int argc, const char* const* argv);

}  // namespace host
