#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/render/gpu/pixel_area.h"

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
    // Hands the driver everything asked for so far, without waiting for it to be drawn.
    static void Flush();
    // Waits until everything asked for so far has been drawn.
    static void Finish();
    // Clears `parts` of what `framebuffer` draws into, the colour to `color` and whatever else `buffers`
    // names. The framebuffer is left bound for drawing.
    static void Clear(unsigned framebuffer, std::span<const PixelArea> parts, const Color& color,
                      unsigned buffers);

    // Numbers the frames, so that what the last one drew can be told from the rest.
    static void CountFrame();
    static std::uint64_t FrameNumber();
    // Frees the pictures from files and the layers that no frame from `since` on has drawn. A picture is
    // read again when it is next drawn.
    static void ReleaseUndrawn(std::uint64_t since);
};

}  // namespace engine
