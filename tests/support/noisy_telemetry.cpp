/*
 * Replaces the serial callback with one that ignores its bytes, so that the game gets telemetry
 * from the noisy line, and the destructor puts the game's callback back. Each RunFrame steps the
 * airframe up to the clock, sends what the writer makes of it, delivers what is due and then runs
 * the game.
 */
#include "support/noisy_telemetry.h"

#include "engine/scene/clock.h"
#include "game/flight/link/drone_protocol.h"
#include "game/flight/link/video_stream.h"
#include "host/link/drone_link.h"
#include "nvvideo/practice/telemetry_writer.h"

namespace support {
namespace {

// The writer puts a flight status on the line at every step, and another packet at four steps in ten.
constexpr double packetsPerStep = 1.4;

constexpr nvvideo::Channels fullAhead{.elevator = nvvideo::Channels::centre - nvvideo::Channels::travel};

void Ignore(const std::uint8_t*, std::int32_t) {}

void ToTheGame(std::span<const std::uint8_t> bytes) {
    game::VideoStream::OnSerialDataCopy(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

}  // namespace

NoisyTelemetry::NoisyTelemetry(Driver& driver, Noise noise, double packetsPerSecond, unsigned seed)
    : driver(driver), line(noise, seed, ToTheGame), steppedUntil(engine::Clock::RealTime()) {
    HOST_LINK_FUNCTION(setSerialCallback_Android)(Ignore);
    SetPacketsPerSecond(packetsPerSecond);
    airframe.Launch();
}

NoisyTelemetry::~NoisyTelemetry() {
    HOST_LINK_FUNCTION(setSerialCallback_Android)(game::VideoStream::OnSerialDataCopy);
}

void NoisyTelemetry::SetNoise(Noise noise, unsigned seed) {
    // Bytes still queued and the arrivals noted so far go with the old line, so Lag answers zero
    // until a newer status arrives.
    line = NoisyLine(noise, seed, ToTheGame);
}

void NoisyTelemetry::SetPacketsPerSecond(double packetsPerSecond) {
    // 140 packets a second make 100 steps a second.
    stepsPerSecond = packetsPerSecond / packetsPerStep;
}

double NoisyTelemetry::RunFrame() {
    const double now = engine::Clock::RealTime();
    // At 100 steps a second, a clock 0.025 seconds ahead gives two steps and leaves 0.005 for the
    // next frame.
    for (; steppedUntil + 1 / stepsPerSecond <= now; steppedUntil += 1 / stepsPerSecond) {
        airframe.Step(fullAhead);
        const nvvideo::Bytes written = nvvideo::WriteTelemetry(airframe, steps++);
        // Silence stops only new packets; batches already queued are still delivered below.
        if (!isSilent) line.Send(now, written);
    }
    line.Deliver(now);
    driver.RunFrames();
    return line.Lag(engine::Clock::RealTime(), game::DroneProtocol::droneDistance);
}

}  // namespace support
