#pragma once

#include "nvvideo/practice/airframe.h"
#include "support/driver.h"
#include "support/noisy_line.h"

namespace support {

// The game's telemetry, written by the practice drone's own writer, comes through a noisy line instead of
// the practice drone's link. The drone flies straight ahead from its pad. Its telemetry can come at any rate,
// since each packet is written at a step of its own flight: a faster rate makes a faster drone, which does
// the game no harm.
class NoisyTelemetry {
public:
    NoisyTelemetry(Driver& driver, Noise noise, double packetsPerSecond, unsigned seed = 1);
    NoisyTelemetry(const NoisyTelemetry&) = delete;
    NoisyTelemetry& operator=(const NoisyTelemetry&) = delete;
    ~NoisyTelemetry();

    // Runs one frame, after what the line delivers before it, and answers how far behind the newest flight
    // status that has arrived the game's telemetry then is, in seconds.
    double RunFrame();

    void SetPacketsPerSecond(double packetsPerSecond);
    // A fresh line, while the drone flies on.
    void SetNoise(Noise noise, unsigned seed = 1);
    // The drone flies on, but the line carries nothing.
    void FallSilent(bool silent = true) { isSilent = silent; }

private:
    Driver& driver;
    NoisyLine line;
    nvvideo::Airframe airframe;
    double stepsPerSecond = 0;
    double steppedUntil = 0;  // seconds of the driver's clock
    std::int64_t steps = 0;
    bool isSilent = false;
};

}  // namespace support
