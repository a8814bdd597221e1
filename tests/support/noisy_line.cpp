/*
 * Send cuts the written bytes into packets, damages them, wraps them in markers again and queues
 * them as one batch with a due time. Deliver hands the due batches to the receiver in random
 * chunks, and Note then cuts the same bytes once more to record which flight statuses came through
 * unchanged. Lag searches that record. Every random choice draws from the one generator, so adding
 * or moving a draw changes all that follow for a seed.
 */
#include "support/noisy_line.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace support {
namespace {

constexpr std::uint8_t markerByte = 0xDD;
constexpr std::array<std::uint8_t, 2> marker{markerByte, markerByte};
constexpr unsigned checksumSeed = 0xBA;

constexpr std::uint8_t flightStatus = 1;
constexpr std::size_t flightStatusBytes = 24;
// The shortest packet that a receiver decodes, for each type.
constexpr std::array<std::size_t, 5> shortestBytes{9, 23, 13, 8, 13};

constexpr double floodBytesPerSecond = 1e6;
constexpr std::size_t longestJunk = 64;                  // bytes
constexpr std::size_t longestChunk = 64;                 // bytes, as a serial line hands them over
constexpr double longestDelay = 0.03;                    // seconds
constexpr double shortestHold = 0.1, longestHold = 0.5;  // seconds
constexpr double shortestGap = 0.5, longestGap = 1.5;    // seconds between two holds

// The sum starts at the seed and keeps its low eight bits: for the body 1, 2 it is 0xBA + 3 =
// 0xBD.
std::uint8_t Checksum(std::span<const std::uint8_t> body) {
    return static_cast<std::uint8_t>(std::accumulate(body.begin(), body.end(), checksumSeed));
}

// The size test comes first, since an empty packet has no last byte to compare.
bool IsSound(std::span<const std::uint8_t> packet) {
    return packet.size() > 1 && Checksum(packet.first(packet.size() - 1)) == packet.back();
}

// Most significant byte first, gathered unsigned and converted at the end: FF FF FF 9C gives -100.
// Needs at least four bytes.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.first(4)) value = value << 8 | byte;
    return static_cast<std::int32_t>(value);
}

// The two positions sit just before the checksum.
double Distance(std::span<const std::uint8_t> flightStatusPacket) {
    // Nine bytes are two positions of four bytes each and the checksum. Positions of 300 and 400
    // give 500.
    const auto positions = flightStatusPacket.last(9);
    return std::hypot(static_cast<double>(ReadInt32(positions)),
                      static_cast<double>(ReadInt32(positions.subspan(4))));
}

// The runs of bytes between markers. What follows the last marker is left in `bytes`.
template <class Take>
void Cut(NoisyLine::Bytes& bytes, Take take) {
    // Two markers in a row enclose an empty run, which is skipped. Half a marker at the end stays
    // in `bytes`, so a marker split between two calls is still found. The span given to `take`
    // points into `bytes` and dies with the erase below, so `take` must copy what it keeps.
    auto start = bytes.begin();
    for (auto found = std::ranges::search(start, bytes.end(), marker.begin(), marker.end()).begin();
         found != bytes.end();
         found = std::ranges::search(start, bytes.end(), marker.begin(), marker.end()).begin()) {
        if (found != start) take(std::span<const std::uint8_t>(start, found));
        start = found + marker.size();
    }
    bytes.erase(bytes.begin(), start);
}

}  // namespace

NoisyLine::NoisyLine(Noise noise, unsigned seed, Receiver receiver)
    : noise(noise), dice(seed), receiver(std::move(receiver)) {}

void NoisyLine::Send(double seconds, std::span<const std::uint8_t> line) {
    const auto chance = [&](double share) { return std::uniform_real_distribution(0., 1.)(dice) < share; };
    unsent.insert(unsent.end(), line.begin(), line.end());
    Bytes out;
    // The first Send has no earlier one to measure from and so adds no flood. After that, a gap of
    // 0.02 seconds brings about 20,000 bytes.
    if (noise == Noise::Flood && lastSentAt) {
        out = Junk(static_cast<std::size_t>((seconds - *lastSentAt) * floodBytesPerSecond));
    }
    lastSentAt = seconds;
    Cut(unsent, [&](std::span<const std::uint8_t> piece) {
        Bytes packet(piece.begin(), piece.end());
        // Stored before Damage, so that Note can compare what arrives with what was written.
        if (packet.front() == flightStatus) written.insert(packet);
        const bool addsJunk =
            (noise == Noise::RandomBytes && chance(0.5)) || (noise == Noise::Everything && chance(0.2));
        if (addsJunk) {
            const Bytes junk = Junk(1 + dice() % longestJunk);
            out.insert(out.end(), junk.begin(), junk.end());
        }
        Damage(packet);
        // Cut dropped the markers, so both are put back. The leading one also closes any junk
        // before the packet.
        out.insert(out.end(), marker.begin(), marker.end());
        out.insert(out.end(), packet.begin(), packet.end());
        out.insert(out.end(), marker.begin(), marker.end());
    });

    // A batch is never due before the one ahead of it: the line delays packets but keeps their
    // order.
    double dueAt = waiting.empty() ? seconds : std::max(seconds, waiting.back().dueAt);
    if (noise == Noise::Everything) dueAt += std::uniform_real_distribution(0., longestDelay)(dice);
    if ((noise == Noise::Bursts || noise == Noise::Everything) && seconds >= nextBurstAt) {
        heldUntil = seconds + std::uniform_real_distribution(shortestHold, longestHold)(dice);
        nextBurstAt = heldUntil + std::uniform_real_distribution(shortestGap, longestGap)(dice);
    }
    // Batches sent during a hold all become due at its end, and so arrive together.
    waiting.push_back({std::max(dueAt, heldUntil), std::move(out)});
}

void NoisyLine::Deliver(double seconds) {
    // Stopping at the first batch that is not due is enough, because due times never fall along
    // the queue.
    while (!waiting.empty() && waiting.front().dueAt <= seconds) {
        Hand(seconds, waiting.front().bytes);
        waiting.pop_front();
    }
}

double NoisyLine::Lag(double seconds, double shownDistance) const {
    constexpr double sameDistance = 0.5;  // centimetres
    // The binary search needs arrivals in order of distance, which holds while the drone flies
    // away and the line keeps order. With 100, 110 and 120 cm noted at 1.0, 1.1 and 1.2 seconds,
    // showing 100 at 1.25 finds 110 and gives 0.15.
    const auto newer =
        std::ranges::upper_bound(arrivals, shownDistance + sameDistance, {}, &Arrival::distance);
    return newer == arrivals.end() ? 0 : seconds - newer->at;
}

void NoisyLine::Damage(Bytes& packet) {
    const auto chance = [&](double share) { return std::uniform_real_distribution(0., 1.)(dice) < share; };
    const bool isMixed = noise == Noise::Everything;
    if ((noise == Noise::BadSums && chance(0.5)) || (isMixed && chance(0.2))) {
        // Never to a marker byte, which would cut the packet in two: it would be lost all the same.
        std::uint8_t& byte = packet[dice() % packet.size()];
        do {
            // Adding 1 to 255 modulo 256 always leaves the present value, so a byte that lands on
            // the marker value is off it after one more pass.
            byte = static_cast<std::uint8_t>(byte + 1 + dice() % 255);
        } while (byte == markerByte);
    }
    if ((noise == Noise::CutShort && chance(0.3)) || (isMixed && chance(0.15))) {
        // Keeps at least one byte and drops at least one: 24 bytes become 1 to 23. The packet must
        // have two or more.
        packet.resize(1 + dice() % (packet.size() - 1));
        // A marker byte at the end would pair with the first byte of the marker after it, and the
        // cut would fall one byte early.
        if (packet.back() == markerByte) packet.pop_back();
        if (packet.empty()) packet.push_back(0);
    }
    // Read after the damage above, which may have changed the first byte.
    const std::uint8_t type = packet.front();
    if (((noise == Noise::TooShort && chance(0.3)) || (isMixed && chance(0.15))) &&
        type < shortestBytes.size()) {
        // For type 1, whose shortest is 23, this keeps 1 to 21 bytes, and the checksum makes 2 to
        // 22.
        packet.resize(1 + dice() % (shortestBytes[type] - 2));
        packet.push_back(Checksum(packet));
        if (packet.back() == markerByte) packet.back() = 0;  // then it fails its checksum as well
    }
}

// Random bytes that end in no half of a marker, which would spoil the packet after them.
NoisyLine::Bytes NoisyLine::Junk(std::size_t size) {
    Bytes junk(size);
    std::ranges::generate(junk, [&] { return static_cast<std::uint8_t>(dice()); });
    if (!junk.empty() && junk.back() == markerByte) junk.back() = 0;
    return junk;
}

void NoisyLine::Hand(double seconds, std::span<const std::uint8_t> bytes) {
    const std::size_t largest = noise == Noise::ByteAtATime ? 1 : longestChunk;
    for (auto rest = bytes; !rest.empty();) {
        // With `largest` at 1 the remainder is 0, so each chunk is one byte. Otherwise chunks have
        // 1 to 64 bytes, or what is left.
        const std::size_t size = std::min<std::size_t>(rest.size(), 1 + dice() % largest);
        receiver(rest.first(size));
        rest = rest.subspan(size);
    }
    Note(seconds, bytes);
}

void NoisyLine::Note(double seconds, std::span<const std::uint8_t> bytes) {
    uncut.insert(uncut.end(), bytes.begin(), bytes.end());
    Cut(uncut, [&](std::span<const std::uint8_t> packet) {
        // The cheap tests come first, so only a likely packet is copied for the lookup.
        if (packet.size() == flightStatusBytes && IsSound(packet) &&
            written.contains(Bytes(packet.begin(), packet.end()))) {
            arrivals.push_back({Distance(packet), seconds});
        }
    });
}

}  // namespace support
