/*
 * Reads pictures into rows of four bytes a pixel and writes them out as PNG. ReadPng first tries
 * ReadPlainPng, which walks the chunks itself, inflates them and undoes the row filters in place.
 * Whatever that declines goes to stb_image, which has the last word on whether a file can be read.
 */
#include "engine/render/gpu/bitmap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

namespace {

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Also keeps the inflated size within an int, which the decoder takes: 16384 rows of 4 * 16384 + 1
// bytes are 1,073,758,208, about half of the largest int.
constexpr std::uint32_t largestSide = 16384;

// Each byte is widened before its shift, as a plain byte would become a signed int and a high
// first byte would run into its sign. The bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and the answer is 20. Ties must go to left, then up, as PNG
// prescribes, or the decoded bytes would differ.
int Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter where it lies, moving the rows together over the bytes that named the filters.
// A row only ever moves towards the front, past what has been read, so nothing is overwritten too soon.
bool Unfilter(std::uint8_t* data, std::size_t stride, std::size_t rows) {
    constexpr std::size_t pixel = Bitmap::bytesPerPixel;
    for (std::size_t row = 0; row < rows; ++row) {
        // Read before the row is written, since the first row's output covers its own filter byte.
        // Input stays row + 1 bytes ahead of output, and `up` points at a row that is already
        // restored, which the predictions need.
        const std::uint8_t filter = data[row * (stride + 1)];
        const std::uint8_t* in = data + row * (stride + 1) + 1;
        std::uint8_t* out = data + row * stride;
        const std::uint8_t* up = row > 0 ? out - stride : nullptr;
        const auto unfilter = [&](auto predict) {
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= pixel ? out[i - pixel] : 0;
                const int above = up ? up[i] : 0;
                const int aboveLeft = up && i >= pixel ? up[i - pixel] : 0;
                // The sum wraps at 256, as the filters expect: 200 + 100 is stored as 44.
                out[i] = static_cast<std::uint8_t>(in[i] + predict(left, above, aboveLeft));
            }
        };
        switch (filter) {
            case 0:
                unfilter([](int, int, int) { return 0; });
                break;
            case 1:
                unfilter([](int left, int, int) { return left; });
                break;
            case 2:
                unfilter([](int, int above, int) { return above; });
                break;
            case 3:
                unfilter([](int left, int above, int) { return (left + above) / 2; });
                break;
            case 4:
                unfilter(Paeth);
                break;
            default:
                return false;
        }
    }
    return true;
}

// A sprite page has eight bits for each of red, green, blue and alpha, and no interlacing. Such a picture
// is inflated into the buffer that it ends up in, so that reading it takes little more memory than the
// picture itself; a general reader needs twice as much. Nothing for anything else.
std::optional<Bitmap> ReadPlainPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, 8> signature{};
    // A file that does not open fails here, before its size is asked for, which would throw.
    if (!in.read(reinterpret_cast<char*>(signature.data()), signature.size()) ||
        !std::ranges::equal(signature, pngSignature)) {
        return std::nullopt;
    }
    // No chunk, and no sum of them, can be longer than the file.
    const auto fileSize = static_cast<std::size_t>(std::filesystem::file_size(file));
    Bitmap bitmap;
    std::vector<char> compressed;
    compressed.reserve(fileSize);
    for (bool ended = false; !ended;) {
        std::array<std::uint8_t, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        const std::uint32_t length = BigEndian(header.data());
        const std::string_view type(reinterpret_cast<const char*>(header.data() + 4), 4);
        // Checked before anything is sized by it, so a damaged length cannot ask for a huge
        // buffer.
        if (length > fileSize) return std::nullopt;
        if (type == "IHDR") {
            std::array<std::uint8_t, 13> fields{};
            if (length != fields.size() || !in.read(reinterpret_cast<char*>(fields.data()), fields.size()))
                return std::nullopt;
            const std::uint32_t width = BigEndian(fields.data());
            const std::uint32_t height = BigEndian(fields.data() + 4);
            const bool plain =
                fields[8] == 8 && fields[9] == 6 && fields[10] == 0 && fields[11] == 0 && fields[12] == 0;
            if (!plain || width == 0 || height == 0 || width > largestSide || height > largestSide)
                return std::nullopt;
            bitmap.width = static_cast<int>(width);
            bitmap.height = static_cast<int>(height);
        } else if (type == "IDAT" && bitmap.width > 0) {
            // The data may be split over several chunks that form one compressed stream, so they
            // are joined before inflating. A short read shows in the stream's state, which is
            // tested after the check sum.
            const std::size_t before = compressed.size();
            if (before + length > fileSize) return std::nullopt;
            compressed.resize(before + length);
            in.read(compressed.data() + before, length);
        } else {
            ended = type == "IEND";
            in.seekg(length, std::ios::cur);
        }
        in.seekg(4, std::ios::cur);  // the check sum
        // Once the end chunk has been seen, a missing check sum after it is forgiven.
        if (!in && !ended) return std::nullopt;
    }
    if (bitmap.width == 0) return std::nullopt;

    // Each row is inflated with one filter byte in front. A picture 2 wide and 3 high has a stride
    // of 8, needs 27 bytes at first and is cut to 24 after Unfilter.
    const std::size_t stride = std::size_t{Bitmap::bytesPerPixel} * static_cast<std::size_t>(bitmap.width);
    const auto rows = static_cast<std::size_t>(bitmap.height);
    bitmap.bytes.resize((stride + 1) * rows);
    const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(bitmap.bytes.data()),
                                                 static_cast<int>(bitmap.bytes.size()), compressed.data(),
                                                 static_cast<int>(compressed.size()));
    // The count has to match exactly: a failure gives -1, and too little data would leave rows
    // unfilled.
    if (inflated != static_cast<int>(bitmap.bytes.size()) || !Unfilter(bitmap.bytes.data(), stride, rows))
        return std::nullopt;
    bitmap.bytes.resize(stride * rows);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    if (auto plain = ReadPlainPng(file)) return std::move(*plain);
    Bitmap bitmap;
    // Asking for four channels makes stb_image convert other layouts, such as grey or RGB. The
    // pointer frees the pixels even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &bitmap.width, &bitmap.height, nullptr, bytesPerPixel), stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("cannot read the picture {}", file.string()));
    bitmap.bytes.assign(pixels.get(),
                        pixels.get() + std::ptrdiff_t{bitmap.width} * bitmap.height * bytesPerPixel);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // Rows lie one after another: in a picture 4 wide, the pixel (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36. An index outside the bytes throws.
    const auto channel = [&](int index) {
        return bytes.at((y * width + x) * bytesPerPixel + index) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    // Captures nothing, so that it converts to the C callback; the vector comes in through the
    // context pointer. It appends, so the data may arrive in pieces.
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
    // Flushed before the test, because a full disk may only show when the buffer is written out,
    // and the destructor would not report it.
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write the picture {}", file.string()));
}

}  // namespace engine
