#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu/pixel_area.h"
#include "engine/render/gpu/texture.h"

namespace engine {

// A texture that cameras and image effects draw into. It needs no depth buffer of its own: cameras
// borrow one while they draw.
class RenderTexture : public Texture {
public:
    // A picture that the driver resolves samples into is `Rgba`, as the two must then match exactly.
    RenderTexture(int width, int height, Format format = Format::Drawn) : Texture(width, height, format) {}

    // The GL framebuffer that draws into this texture.
    unsigned Framebuffer() const;

    // Where the picture may hold anything but clear, as rectangles that do not overlap: none when all of it
    // may. Drawing tells it: a clear of the whole to clear empties it, and what is drawn adds to it.
    const std::vector<PixelArea>* Painted() const;
    void NoteCleared() const;
    // Adds to a picture noted clear; to one that holds anything, it may be anywhere after.
    void NotePainted(std::span<const PixelArea> areas) const;
    void NotePaintedAll() const { painted.reset(); }
    void NotePaintedLike(const RenderTexture& other) const;

    // A sketch of what cameras draw into the picture this frame, noted before they draw: a drawing that
    // shows the picture notes it, as the picture keeps its revision when drawn into.
    std::uint64_t Content() const { return content; }
    void NoteContent(std::uint64_t sketch) const { content = sketch; }

private:
    mutable GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    mutable std::uint64_t content = 0;
    mutable std::optional<std::vector<PixelArea>> painted;
    mutable std::uint64_t paintedRevision = 0;  // pixels handed in make the note void
};

}  // namespace engine
