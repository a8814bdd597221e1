#include "nvvideo/practice/practice_drone.h"

#include <algorithm>
#include <cmath>

#include "nvvideo/pause.h"
#include "nvvideo/practice/telemetry_writer.h"

namespace nvvideo {
namespace {

constexpr int stepsPerSecond = 50;
constexpr int framesPerSecond = 30;
constexpr std::size_t largestChunk = 24;  // bytes

// How many beats of `rate` a second have passed; the margin absorbs rounding in a sum of frame times.
std::int64_t Beats(double seconds, int rate) {
    return static_cast<std::int64_t>(seconds * rate + 1e-3);
}

// Calls `action` `rate` times a second with the time of the beat in seconds. Beats that are later than
// `patience` are not made up for.
template <class Action>
void Repeat(const std::stop_token& stop, int rate, Clock::duration patience, Action action) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / rate;
    for (auto due = Clock::now(); PauseUntil(stop, due); due += period) {
        if (Clock::now() - due > patience) due = Clock::now();
        action(std::chrono::duration<double>(due.time_since_epoch()).count());
    }
}

}  // namespace

void PracticeDrone::Open() {
    const std::scoped_lock lock(mutex);
    if (isOpen) return;
    isOpen = true;
    if (onCallersClock) return;
    flightThread = std::jthread([this](const std::stop_token& stop) { FlyInRealTime(stop); });
    filmThread = std::jthread([this](const std::stop_token& stop) { FilmInRealTime(stop); });
}

void PracticeDrone::Close() {
    flightThread = {};
    filmThread = {};
    const std::scoped_lock lock(mutex);
    isOpen = isFilming = false;
}

void PracticeDrone::StartVideo() {
    const std::scoped_lock lock(mutex);
    isFilming = true;
    airframe.Launch();
}

// The flight is over, so the drone is carried back to its pad, where a lesson expects to find it.
void PracticeDrone::StopVideo() {
    const std::scoped_lock lock(mutex);
    isFilming = false;
    airframe = {};
}

void PracticeDrone::SetChannels(const Channels& value) {
    const std::scoped_lock lock(mutex);
    channels = value;
}

void PracticeDrone::SetInRange(bool value) {
    const std::scoped_lock lock(mutex);
    isInRange = value;
}

void PracticeDrone::EnableLink(bool value) {
    const std::scoped_lock lock(mutex);
    isLinkEnabled = value;
}

bool PracticeDrone::IsLinked() const {
    const std::scoped_lock lock(mutex);
    return isOpen && isInRange && isLinkEnabled;
}

bool PracticeDrone::IsVideoStalled() const {
    const std::scoped_lock lock(mutex);
    return isFilming && !isInRange;
}

Pose PracticeDrone::GetPose() const {
    const std::scoped_lock lock(mutex);
    return airframe.GetPose();
}

void PracticeDrone::Step(double seconds, bool drawFrames) {
    if (!onCallersClock || !isOpen) return;
    callersSeconds += seconds;
    while (steps < Beats(callersSeconds, stepsPerSecond))
        Fly(static_cast<double>(steps + 1) / stepsPerSecond);
    if (const auto beat = Beats(callersSeconds, framesPerSecond); drawFrames && beat > lastFrameBeat) {
        lastFrameBeat = beat;
        Film(callersSeconds);
    }
}

void PracticeDrone::FlyInRealTime(const std::stop_token& stop) {
    Repeat(stop, stepsPerSecond, std::chrono::milliseconds(250), [this](double now) { Fly(now); });
}

void PracticeDrone::FilmInRealTime(const std::stop_token& stop) {
    Repeat(stop, framesPerSecond, std::chrono::milliseconds(30), [this](double now) { Film(now); });
}

void PracticeDrone::Fly(double now) {
    std::unique_lock lock(mutex);
    airframe.Step(isInRange ? channels : Channels{});
    airframeSeconds = now;
    const Bytes line = WriteTelemetry(airframe, steps++);
    lock.unlock();
    if (IsLinked()) SendInChunks(line);
}

void PracticeDrone::Film(double now) {
    std::unique_lock lock(mutex);
    if (!isFilming) {
        lock.unlock();
        camera.reset();
        return;
    }
    if (!isInRange) return;
    // Frames fall between the steps of the flight; without this the picture would judder.
    const double ahead = std::clamp(now - airframeSeconds, -1. / stepsPerSecond, 2. / stepsPerSecond);
    const Pose pose = airframe.CameraPose(static_cast<float>(ahead));
    lock.unlock();

    if (!camera) camera.emplace();
    frames.Deliver(camera->Shoot(pose).data(), frameBytes);
}

// A serial line knows nothing of packets: its bytes arrive in pieces of any size.
void PracticeDrone::SendInChunks(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), 1 + chunkSizes() % largestChunk);
        serial.Deliver(bytes.data(), size);
        bytes = bytes.subspan(size);
    }
}

}  // namespace nvvideo
