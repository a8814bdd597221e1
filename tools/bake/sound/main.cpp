// Synthesises one `.sound` file into a 16-bit stereo WAV file.

#include <cstdint>
#include <fstream>

#include <fmt/format.h>

#include "mixer.h"
#include "score_reader.h"

namespace {

// Writes the lowest `size` bytes, least significant first: 0x1234 in two bytes gives 34 12. `size`
// must not exceed 4, the width of the value.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string EncodeWav(const synth::Signal& signal) {
    constexpr uint32_t frameBytes = 4;
    const auto dataBytes = static_cast<uint32_t>(signal.size() * frameBytes);

    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header
    // make 36, and then come the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // the size of the six fields that follow
    AppendLittleEndian(bytes, 1, 2);   // plain samples
    AppendLittleEndian(bytes, 2, 2);   // channels
    AppendLittleEndian(bytes, synth::sampleRate, 4);
    AppendLittleEndian(bytes, synth::sampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 16, 2);  // bits in a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const synth::Frame& frame : signal) {
        for (const float sample : {frame.left, frame.right}) {
            // A negative value wraps round to its two's complement, whose low two bytes are the
            // 16-bit sample: -1 becomes -32767 and is stored as 01 80.
            AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return bytes;
}

void Bake(const std::filesystem::path& source, const std::filesystem::path& target) {
    // The whole sound is rendered before the target is opened, so a mistake in the score leaves an
    // earlier WAV as it was.
    const std::string bytes = EncodeWav(synth::Mix(synth::ReadScore(source)));
    std::filesystem::create_directories(std::filesystem::absolute(target).parent_path());
    // Flushing here brings a full disk to light while it can still be reported.
    if (!(std::ofstream(target, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", target.string()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: bake-sound SOURCE.sound TARGET.wav\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot bake {}:\n{}\n", argv[1], error.what());
        return 1;
    }
}
