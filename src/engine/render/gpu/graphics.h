#pragma once

namespace engine {

// The switch between drawing and not drawing. Until it is started, everything else in the picture works
// as usual, culling included, but no GL call is made.
class Graphics {
public:
    // Starts drawing with the OpenGL ES 3.0 context that is current on this thread. The asset folder must
    // be known: the stock shaders are compiled here, so that their first use does not hold up a frame.
    static void Start();
    // Call before the context goes.
    static void Stop();
    static bool IsOn();

    // Copies the last frame to the window, whose drawable has the size of `Screen`.
    static void Present();
    // Waits until everything asked for so far has been drawn.
    static void Finish();
};

}  // namespace engine
