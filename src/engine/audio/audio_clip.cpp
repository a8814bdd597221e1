/*
 * Finds out where the samples of a WAV file lie and in what format, without reading them. FromFile
 * walks from chunk to chunk up to "data", lets ReadFormat take in "fmt " on the way and then
 * checks the result. Mistakes are thrown as exceptions for the loader's caller to report.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

const ResourceType<AudioClip> audioClipType(".wav");

std::string ReadBytes(std::istream& stream, int count) {
    std::string bytes(count, '\0');
    if (!stream.read(bytes.data(), count)) throw std::runtime_error("the sound file ends too early");
    return bytes;
}

// The lowest byte comes first: 68, 172 gives 68 + 172 * 256 = 44100. The cast to an unsigned byte
// is needed because char may be signed, and 172 would turn into a negative number.
std::int64_t ReadLittleEndian(std::istream& stream, int byteCount) {
    const std::string bytes = ReadBytes(stream, byteCount);
    std::int64_t number = 0;
    for (int i = 0; i < byteCount; ++i)
        number |= std::int64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    return number;
}

void ReadFormat(std::istream& stream, AudioClip::Layout& layout) {
    // The reads must keep this order, as each one moves the stream on. A format of 1 is plain PCM.
    const bool isPlain = ReadLittleEndian(stream, 2) == 1;
    layout.channels = static_cast<int>(ReadLittleEndian(stream, 2));
    layout.sampleRate = static_cast<int>(ReadLittleEndian(stream, 4));
    stream.ignore(6);  // the bytes in a second and in a frame, which follow from the rest
    if (!isPlain || ReadLittleEndian(stream, 2) != 16 || layout.channels > 2 || layout.sampleRate <= 0) {
        throw std::runtime_error("only 16-bit mono and stereo sounds can be played");
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string header = ReadBytes(stream, 12);
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE")) throw std::runtime_error("not a WAV file");

    Layout layout{.file = file};
    // Each turn overwrites the position and size, so those of "data" remain at the end. A file
    // without that chunk ends in ReadBytes, which throws.
    for (std::string chunk; chunk != "data";) {
        chunk = ReadBytes(stream, 4);
        layout.byteCount = ReadLittleEndian(stream, 4);
        layout.firstByte = stream.tellg();
        if (chunk == "fmt ") ReadFormat(stream, layout);
        // Chunks are padded to an even length: one of 5 bytes at 100 is followed by the next at
        // 106. Seeking from the chunk's start also skips format fields that were not read.
        stream.seekg(layout.firstByte + layout.byteCount + layout.byteCount % 2);
    }

    const bool isWhole = std::cmp_less_equal(layout.firstByte + layout.byteCount, file_size(file));
    // No channels means that no "fmt " came before the data. This is tested before the remainder,
    // which would otherwise divide by zero.
    if (!isWhole || layout.channels == 0 || layout.byteCount == 0 ||
        layout.byteCount % layout.FrameBytes() != 0) {
        throw std::runtime_error("the sound's samples are missing or cut short");
    }
    return std::make_shared<AudioClip>(std::move(layout));
}

float AudioClip::Length() const {
    // Stereo at 44100 has 4 bytes a frame, so 176400 bytes last one second.
    return static_cast<float>(layout.byteCount) / layout.FrameBytes() / layout.sampleRate;
}

}  // namespace engine
