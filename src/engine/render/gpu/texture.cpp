/*
 * Holds pictures as premultiplied bytes in memory, as a file to decode, or as GL storage, and
 * moves them to the driver when they are first bound. Bind is the gate: it stamps the frame number
 * and calls Upload if there is no GL texture yet. Upload takes its bytes from KeptPixels, which
 * uses what is in memory, what Prefetch began decoding, or the file itself. ReleaseUndrawn undoes
 * this for pictures from files, and the next Bind starts over.
 */
#include "engine/render/gpu/texture.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb/stb_image.h>

#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/sketch.h"

namespace engine {
namespace {

const ResourceType<Texture> textureType(".png");

// Each picture from a file by its path and sampling.
auto& Loaded() {
    // Both flags are in the key because wrapping and mipmaps are set on the GL texture itself: one
    // PNG asked for with mipmaps and without makes two textures.
    static std::map<std::tuple<std::string, bool, bool>, std::shared_ptr<Texture>> loaded;
    return loaded;
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> bytes) {
    for (auto* pixel = bytes.data(); pixel != bytes.data() + bytes.size(); pixel += Bitmap::bytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where plain division would give 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return bytes;
}

// Prefetch runs this on another thread, where no GL context is current, so it must make no GL
// calls.
std::vector<std::uint8_t> Decode(const std::filesystem::path& file) {
    return Premultiplied(Bitmap::ReadPng(file).bytes);
}

// Whether the driver can keep a picture blue first (an extension of OpenGL ES that most drivers have).
bool CanKeepBlueFirst() {
    // Asked once and remembered, so the first call has to come while a context is current.
    static const bool can = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions &&
               std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    }();
    return can;
}

// Red and blue change places in each pixel, either way.
std::vector<std::uint8_t> Swapped(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> swapped(bytes.begin(), bytes.end());
    for (std::size_t pixel = 0; pixel + 2 < swapped.size(); pixel += Bitmap::bytesPerPixel)
        std::swap(swapped[pixel], swapped[pixel + 2]);
    return swapped;
}

}  // namespace

// Sides are at least 1, since GL refuses storage without pixels and MakeTransparent divides by the
// bytes of a row.
Texture::Texture(int width, int height, Format format, Sampling sampling)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      format(format),
      sampling(sampling),
      revision(Sketch::FreshRevision()) {}

Texture::Texture(const Bitmap& bitmap, Sampling sampling)
    : Texture(bitmap.width, bitmap.height, Format::Rgba, sampling) {
    kept = Premultiplied(bitmap.bytes);
}

std::shared_ptr<Texture> Texture::Load(std::string_view path, Sampling sampling) {
    auto& texture = Loaded()[{std::string(path), sampling.repeat, sampling.mipmaps}];
    if (!texture) texture = FromFile(Resources::Folder() / fmt::format("{}.png", path), sampling);
    return texture;
}

// Reads just enough of the file to learn its size; decoding waits for Prefetch or the first use.
std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, Sampling sampling) {
    int width = 0;
    int height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) {
        throw std::runtime_error(fmt::format("there is no picture {}", file.string()));
    }
    auto texture = std::make_shared<Texture>(width, height, Format::Rgba, sampling);
    // An absolute path still leads to the file if the working directory changes before it is
    // decoded. A path that is not empty also marks the pixels as ones that can be read again.
    texture->file = std::filesystem::canonical(file);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}});
    return white;
}

const std::shared_ptr<Texture>& Texture::Noise() {
    static const auto noise = [] {
        constexpr int side = 128;
        Bitmap bitmap{side, side};
        // The generator keeps its default seed, so the noise is the same in every run.
        std::mt19937 chance;
        for (int pixel = 0; pixel < side * side; ++pixel) {
            for (int channel = 0; channel < 3; ++channel) bitmap.bytes.push_back(chance() % 256);
            bitmap.bytes.push_back(255);
        }
        return std::make_shared<Texture>(bitmap, Sampling{.repeat = true});
    }();
    return noise;
}

void Texture::SetPixels(std::span<const std::uint8_t> bytes) {
    SetPixels(0, 0, width, height, bytes);
}

// The bytes are rows without gaps, top row first, and are taken as premultiplied already. With GL
// on they go to the driver; a part of a picture, or any change without GL, is also written to the
// copy in memory.
void Texture::SetPixels(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{columns} * BytesPerPixel();
    const bool inside =
        x >= 0 && y >= 0 && columns >= 0 && rows >= 0 && x + columns <= width && y + rows <= height;
    if (!inside || std::ssize(bytes) != rowBytes * rows) {
        throw std::invalid_argument(fmt::format("{} bytes do not fill {} x {} pixels of a {} x {} texture",
                                                bytes.size(), columns, rows, width, height));
    }
    revision = Sketch::FreshRevision();
    if (Graphics::IsOn()) {
        // Makes and fills the storage first if there is none, so that the rectangle lands on a
        // complete picture.
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, Channels(), GL_UNSIGNED_BYTE,
                        IsBlueFirst() ? Swapped(bytes).data() : bytes.data());
        if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        if (columns == width && rows == height) return kept.clear();  // video is not copied once more
    }
    auto& pixels = KeptPixels();
    for (std::ptrdiff_t row = 0; row < rows; ++row) {
        // In an RGBA picture 100 pixels wide, the first row of a rectangle at x 10, y 2 starts at
        // (2 * 100 + 10) * 4 = byte 840.
        std::copy_n(bytes.data() + row * rowBytes, rowBytes,
                    pixels.data() + ((y + row) * width + x) * BytesPerPixel());
    }
}

Bitmap Texture::ReadPixels() const {
    if (!Graphics::IsOn()) return {width, height, KeptPixels()};

    Bitmap bitmap{width, height};
    bitmap.bytes.resize(std::size_t{Bitmap::bytesPerPixel} * width * height);
    // OpenGL ES cannot read a texture back directly, so it is attached to a framebuffer for the
    // moment.
    GpuObject reader(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(), 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

unsigned Texture::Bind() const {
    BeforeUse();
    lastDrawn = Graphics::FrameNumber();
    // Asked before Id is called, because afterwards the texture exists and nothing would tell that
    // its storage is still to be made. Upload then works on the texture just bound.
    const bool uploaded = texture.Exists();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (!uploaded) Upload();
    return texture.Id();
}

// In bands of rows from a few zeros: a picture of the screen's size would want megabytes of them at once,
// just when a flight holds the most.
void Texture::MakeTransparent() const {
    constexpr std::ptrdiff_t bandBytes = 256 * 1024;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * BytesPerPixel();
    // A row of 1920 RGBA pixels takes 7680 bytes, so a band has 34 rows; 1080 rows take 32 bands,
    // the last of 26. A row longer than a band still goes by itself.
    const int rowsPerBand = static_cast<int>(std::clamp<std::ptrdiff_t>(bandBytes / rowBytes, 1, height));
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(rowBytes * rowsPerBand));
    for (int row = 0; row < height; row += rowsPerBand) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, std::min(rowsPerBand, height - row), Channels(),
                        GL_UNSIGNED_BYTE, zeros.data());
    }
}

// Upload picks the layout by this and SetPixels the order of its bytes, so the two have to agree
// for as long as the storage lives. Pictures with mipmaps are left out because the blue-first
// storage gets a single level.
bool Texture::IsBlueFirst() const {
    return format == Format::Drawn && !sampling.mipmaps && CanKeepBlueFirst();
}

unsigned Texture::Channels() const {
    if (format == Format::Coverage) return GL_RED;
    return IsBlueFirst() ? GL_BGRA_EXT : GL_RGBA;
}

// Decoding a sprite page takes up to a sixth of a second: beside the rest of a load, or never if none is
// drawn. A page that nothing uses stays unread.
void Texture::Prefetch() const {
    if (file.empty() || !Graphics::IsOn() || decoding.valid() || !kept.empty() || texture.Exists()) return;
    // The thread works on its own copy of the path and hands its bytes over through the future, so
    // it never touches the texture.
    decoding = std::async(std::launch::async, Decode, file);
}

// A page that was read ahead for a sprite that never showed lets go of its pixels too.
std::size_t Texture::ReleaseUndrawn(std::uint64_t since) {
    std::size_t released = 0;
    // Goes through pictures from Load alone; one made by calling FromFile directly is not in the
    // map.
    for (const auto& [key, texture] : Loaded()) {
        if (texture->file.empty() || texture->lastDrawn >= since) continue;
        if (texture->texture.Exists()) {
            texture->texture.Release();
            released += static_cast<std::size_t>(texture->BytesPerPixel()) * texture->width * texture->height;
        }
        auto& decoding = texture->decoding;
        // Dropping a future from std::async waits for its thread, so one that is still decoding is
        // left for a later call instead of holding up this one.
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            decoding = {};
    }
    return released;
}

std::vector<std::uint8_t>& Texture::KeptPixels() const {
    // Taking the result waits if the thread is still decoding, and leaves the future invalid, so
    // that Prefetch may start another later.
    if (kept.empty() && !file.empty()) kept = decoding.valid() ? decoding.get() : Decode(file);
    // A texture with neither bytes nor file becomes all zeros here, which is transparent; one of
    // the right size is unchanged.
    kept.resize(static_cast<std::size_t>(BytesPerPixel()) * width * height);
    return kept;
}

// Storage of exactly the levels that are used, so that the driver need not guess whether smaller copies
// will follow and make room for them.
void Texture::Upload() const {
    // Both are settled before KeptPixels is called, since that fills `kept`. Only pixels that no
    // file can give again are worth keeping.
    const bool transparent = kept.empty() && file.empty();
    const bool worthKeeping = !kept.empty() && file.empty();
    if (IsBlueFirst()) {
        // Immutable storage blue first needs a further extension; a drawn picture has one level anyway.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        const GLenum storage = format == Format::Coverage ? GL_R8 : GL_RGBA8;
        // One level for each halving down to a single pixel: a longer side of 300 gives 9, from
        // 300, 150 and 75 down to 1.
        const int levels =
            sampling.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, storage, width, height);
    }
    // New storage holds undefined pixels, so even an empty picture has to be written.
    if (transparent) {
        MakeTransparent();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, Channels(), GL_UNSIGNED_BYTE,
                        IsBlueFirst() ? Swapped(KeptPixels()).data() : KeptPixels().data());
    }
    // Assigning a new vector gives the memory back, where clear would hold on to its capacity.
    if (!worthKeeping) kept = std::vector<std::uint8_t>();

    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // GL's default filter expects mipmaps, and a blue-first picture without them would count as
    // incomplete and not show its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Comes after the first level is filled, as the smaller ones are computed from it.
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (format == Format::Coverage) {
        // A one-channel texture reads as (r, 0, 0, 1). With red in all four, a byte of 255 is
        // opaque white and 0 is clear, already premultiplied.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

}  // namespace engine
