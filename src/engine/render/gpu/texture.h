#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/gpu/bitmap.h"
#include "engine/render/gpu/gpu_object.h"

namespace engine {

// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeat = false;   // tile, instead of stretching the border
    bool mipmaps = false;  // stays smooth when drawn at less than half its size
};

// That of every texture on a model or an effect.
inline constexpr Sampling modelSampling{.repeat = true, .mipmaps = true};

// A picture that can be drawn. Its first row is the top one, at texture coordinate v = 0, and its colours
// are premultiplied by alpha. Without a GL context the pixels wait in memory.
class Texture : public Resource {
public:
    enum class Format {
        Rgba,
        Coverage,  // one byte to a pixel, drawn as white of that opacity
        // Like `Rgba`, for a picture that cameras draw into. Where the driver can, it is kept blue first, as
        // windows keep their pixels, so that showing it is a plain copy rather than a drawing of each pixel.
        Drawn,
    };

    // Starts out transparent.
    Texture(int width, int height, Format format = Format::Rgba, Sampling sampling = {});
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

    // The PNG at `path` below the asset folder, named without its extension, as in "Textures/rail". Each
    // is read once. Throws when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path, Sampling sampling = {});
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, Sampling sampling = {});
    static const std::shared_ptr<Texture>& White();
    // Tiling random colours.
    static const std::shared_ptr<Texture>& Noise();

    int Width() const { return width; }
    int Height() const { return height; }

    // Replaces all pixels, or a rectangle of them, without allocating. Throws on a wrong byte count.
    void SetPixels(std::span<const std::uint8_t> bytes);
    void SetPixels(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes);
    // Slow: for screenshots and tests. Not for the format `Coverage`.
    Bitmap ReadPixels() const;

    // The GL texture, bound to the active unit and uploaded if need be.
    unsigned Bind() const;

    // A picture from a file is read when it is first wanted: this begins reading it in the background, so
    // that it is ready by the time it is drawn. Call it when handing out a part of it.
    void Prefetch() const;

    // Changes whenever the pixels do, and no two textures share one. A picture from a file keeps its
    // number when it is read again, and a render texture when it is drawn into.
    std::uint64_t Revision() const { return revision; }

    // Whether the driver holds the pixels.
    bool IsUploaded() const { return texture.Exists(); }
    // Frees the GL storage and the read-ahead pixels of each picture from a file that no frame from
    // `since` on has drawn. Answers the bytes of GL storage.
    static std::size_t ReleaseUndrawn(std::uint64_t since);

protected:
    // Called each time the texture is bound, before it is.
    virtual void BeforeUse() const {}

private:
    int BytesPerPixel() const { return format == Format::Coverage ? 1 : Bitmap::bytesPerPixel; }
    bool IsBlueFirst() const;
    unsigned Channels() const;  // as GL names the layout of the bytes handed to it
    std::vector<std::uint8_t>& KeptPixels() const;
    void Upload() const;
    void MakeTransparent() const;

    int width;
    int height;
    Format format;
    Sampling sampling;
    std::filesystem::path file;
    mutable std::future<std::vector<std::uint8_t>> decoding;
    // What a context that lacks this texture is given. Empty for a file, a render texture or video.
    mutable std::vector<std::uint8_t> kept;
    mutable GpuObject texture{GpuObject::Kind::Texture};
    mutable std::uint64_t lastDrawn = 0;  // the number of the frame
    std::uint64_t revision;
};

}  // namespace engine
