/*
 * Checks PNG reading and writing against three yardsticks: stb_image for the baked pictures in the
 * test's folder, the original bytes for a round trip, and damaged copies of a real page, which
 * have to throw. The helpers move raw bytes between files and vectors, so a damaged picture is
 * read from disk just like a whole one.
 */
#include "engine/render/gpu/bitmap.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/world_test_base.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class BitmapTest : public WorldTest {
protected:
    static std::vector<std::uint8_t> ReadWithStb(const fs::path& file) {
        int width = 0;
        int height = 0;
        // Asks stb for Bitmap's number of channels whatever the file holds, so that the bytes line
        // up; the deleter frees the pixels on both returns.
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load(file.c_str(), &width, &height, nullptr, Bitmap::bytesPerPixel), stbi_image_free);
        if (!pixels) return {};
        return {pixels.get(), pixels.get() + std::ptrdiff_t{width} * height * Bitmap::bytesPerPixel};
    }

    std::vector<char> ReadFile(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path Write(const std::string& name, const std::vector<char>& bytes) const {
        fs::path file = folder / name;
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    fs::path SpritePage() const { return fs::canonical(folder / "Prefabs/Atlas/Common/page0.png"); }
};

// The sprite pages take the short way, the loose textures with three channels the general one; both
// must give what the general reader gives, byte for byte.
TEST_F(BitmapTest, EveryBakedPictureReadsAsTheGeneralReaderReadsIt) {
    int pictures = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path file = fs::canonical(entry.path());
        const Bitmap bitmap = Bitmap::ReadPng(file);
        EXPECT_EQ(bitmap.bytes, ReadWithStb(file)) << file;
        EXPECT_EQ(bitmap.bytes.size(), std::size_t{4} * bitmap.width * bitmap.height) << file;
        ++pictures;
    }
    // Without a count an empty folder would pass, as the loop would compare nothing.
    EXPECT_GT(pictures, 10);
}

TEST_F(BitmapTest, AWrittenPictureReadsBackWithEveryFilter) {
    Bitmap bitmap{37, 23};
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
        for (int channel = 0; channel < 4; ++channel) {
            // The shift varies from pixel to pixel, so the bytes follow no single slope. Pixel 1,
            // channel 0 gives 23757 >> 1 = 11878, of which the low byte, 102, is kept.
            bitmap.bytes.push_back(static_cast<std::uint8_t>((pixel * (channel + 3) * 7919) >> (pixel % 5)));
        }
    }
    bitmap.WritePng(folder / "written.png");
    EXPECT_EQ(Bitmap::ReadPng(folder / "written.png").bytes, bitmap.bytes);
}

TEST_F(BitmapTest, ADamagedPictureIsRefused) {
    const std::vector<char> page = ReadFile(SpritePage());
    const auto damaged = [&](auto change) {
        std::vector<char> bytes = page;
        change(bytes);
        return bytes;
    };
    // Forty bytes hold the 8-byte signature, the 25-byte header chunk and 7 bytes more. Byte 8 + 3
    // is the low end of the header's big-endian length, which goes from 13 to 127.
    const std::vector<std::vector<char>> cases = {
        damaged([](auto& bytes) { bytes.resize(bytes.size() / 2); }),          // cut short
        damaged([](auto& bytes) { bytes.resize(40); }),                        // no pixels at all
        damaged([](auto& bytes) { bytes[0] = 'x'; }),                          // not a picture
        damaged([](auto& bytes) { std::fill_n(bytes.begin() + 60, 64, 7); }),  // garbled pixels
        damaged([](auto& bytes) { bytes[8 + 3] = 0x7F; }),  // a header longer than the file
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const fs::path file = Write(fmt::format("damaged{}.png", index), cases[index]);
        EXPECT_THROW(Bitmap::ReadPng(file), std::runtime_error) << index;
    }
    EXPECT_THROW(Bitmap::ReadPng(folder / "missing.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
