#pragma once

#include <memory>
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
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // The GL framebuffer that draws into this texture. A copy that is owed is made first.
    unsigned Framebuffer() const;

    // Copies the whole picture into `destination`, of the same size.
    void CopyTo(const RenderTexture& destination) const;
    // The same, but just before either picture is next drawn into, read or shown. Copying at once would
    // make the driver finish all that was drawn into this one first, while it could go on drawing what
    // follows.
    void CopyLater(std::shared_ptr<const RenderTexture> destination) const;
    // Makes a copy owed from or into this picture now.
    void MakeOwedCopy() const;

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
    void BeforeUse() const override { MakeOwedCopy(); }

    mutable GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    mutable std::uint64_t content = 0;
    mutable std::optional<std::vector<PixelArea>> painted;
    mutable std::uint64_t paintedRevision = 0;  // pixels handed in make the note void
    mutable std::shared_ptr<const RenderTexture> owedCopy;
    mutable const RenderTexture* owedBy = nullptr;  // the picture that owes this one a copy
};

}  // namespace engine
