#include "engine/render/gpu/bitmap.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &bitmap.width, &bitmap.height, nullptr, bytesPerPixel), stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("cannot read the picture {}", file.string()));
    bitmap.bytes.assign(pixels.get(),
                        pixels.get() + std::ptrdiff_t{bitmap.width} * bitmap.height * bytesPerPixel);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const auto channel = [&](int index) {
        return bytes.at((y * width + x) * bytesPerPixel + index) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    const auto append = [](void* destination, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(destination);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size);
    };
    stbi_write_png_to_func(append, &png, width, height, bytesPerPixel, bytes.data(), width * bytesPerPixel);
    return png;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    const auto png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write the picture {}", file.string()));
}

}  // namespace engine
