#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace peers {

using Rgb = std::array<int, 3>;

// The test card has four coloured quarters, and across its middle a band that spells the picture's number.
// Quarters count like reading: top left first.
constexpr std::array<Rgb, 4> quarterColours = {{{200, 40, 40}, {40, 180, 60}, {40, 60, 200}, {220, 200, 40}}};

constexpr int cardNumberBits = 20;

// Both read a frame as the drone link delivers it.
Rgb QuarterColour(const std::uint8_t* frame, int quarter);
int PictureNumber(const std::uint8_t* frame);

// Reads the band of an RGBA picture of any size, the card filling it. Upside down is the same.
int PictureNumber(const std::uint8_t* pixels, int width, int height);

struct CardFormat {
    int width = 1280;
    int height = 720;
    int framesPerSecond = 30;
    int keyFrameInterval = 15;
    int slices = 1;          // each sent as a piece of its own
    int packetBytes = 1472;  // the most that a packet of the network carries, where the camera cuts them
};

// What the container hands on, one packet of the network at a time.
using PacketSink = std::function<void(std::span<const std::uint8_t>)>;

// Encodes test cards as H.264, set up as a drone's camera would be, and writes them wherever FFmpeg can, or
// to a sink of the caller's, in packets of at most `packetBytes`.
class CardEncoder {
public:
    CardEncoder(const CardFormat& format, const std::string& container, const std::string& url);
    CardEncoder(const CardFormat& format, const std::string& container, PacketSink sink, int packetBytes);
    ~CardEncoder();

    void Write(int number);

    // How long each slice of a picture is sent after the one before, as a slow radio would space them.
    std::atomic<std::chrono::milliseconds> slicesApart{};

private:
    struct Codec;

    std::unique_ptr<Codec> codec;
};

}  // namespace peers
