#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <vector>

namespace support {

// What a radio does to a drone's telemetry in the field.
enum class Noise {
    Clean,
    BadSums,      // every other packet has a byte changed
    CutShort,     // packets lose their tails
    TooShort,     // packets too short for their type, with a good checksum
    RandomBytes,  // short runs of random bytes between packets
    Flood,        // a megabyte a second of random bytes between packets
    ByteAtATime,  // each byte arrives alone
    Bursts,       // the line holds everything back for a while, then lets it go at once
    Everything,   // all of these together, and delays
};

struct NoiseCase {
    const char* name;
    Noise noise;
};

constexpr std::array<NoiseCase, 9> noiseCases{{{"clean", Noise::Clean},
                                               {"bad-sums", Noise::BadSums},
                                               {"cut-short", Noise::CutShort},
                                               {"too-short", Noise::TooShort},
                                               {"random-bytes", Noise::RandomBytes},
                                               {"flood", Noise::Flood},
                                               {"byte-at-a-time", Noise::ByteAtATime},
                                               {"bursts", Noise::Bursts},
                                               {"everything", Noise::Everything}}};

// A noisy link between a telemetry writer and a receiver. It works on whole packets, which the writer puts
// between markers, and damages them as its noise says, the same way for the same seed. It also cuts what it
// hands on into packets as a receiver would, and notes when each flight status that came through whole
// arrived: so a test can tell how far behind what a receiver shows is.
class NoisyLine {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    NoisyLine(Noise noise, unsigned seed, Receiver receiver);

    // What the writer puts on the line at `seconds`: packets, each with a marker before and after it, in
    // pieces of any size.
    void Send(double seconds, std::span<const std::uint8_t> line);
    // Hands on all that is due by `seconds`.
    void Deliver(double seconds);

    // How long, at `seconds`, the oldest flight status that is newer than the one shown has been waiting:
    // zero when the newest one is shown. The drone flies straight away from where it counts its position
    // from, so its distance from there, in centimetres, tells which packet is shown.
    double Lag(double seconds, double shownDistance) const;

private:
    struct Batch {
        double dueAt = 0;  // seconds
        Bytes bytes;
    };

    struct Arrival {
        double distance = 0;  // centimetres
        double at = 0;        // seconds
    };

    void Damage(Bytes& packet);
    Bytes Junk(std::size_t size);
    void Hand(double seconds, std::span<const std::uint8_t> bytes);
    void Note(double seconds, std::span<const std::uint8_t> packet);

    Noise noise;
    std::mt19937 dice;
    Receiver receiver;
    std::deque<Batch> waiting;
    std::optional<double> lastSentAt;  // seconds
    double heldUntil = 0;              // seconds; the line lets nothing through before
    double nextBurstAt = 0;

    Bytes unsent;  // written but not yet closed by a marker

    // The flight statuses as written, to tell them from random bytes that pass for one.
    std::set<Bytes> written;
    Bytes uncut;  // handed on but not yet closed by a marker
    std::vector<Arrival> arrivals;
};

}  // namespace support
