#pragma once

#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "nvvideo/drone.h"
#include "nvvideo/practice/airframe.h"
#include "nvvideo/practice/picture/camera.h"

namespace nvvideo {

// A simulated drone at the far end of the link. One thread flies it and sends its telemetry, another films
// what it sees; or the caller does both, step by step.
class PracticeDrone final : public Drone {
public:
    Outlet& Frames() override { return frames; }
    Outlet& Serial() override { return serial; }

    void Open() override;
    void Close() override;
    void StartVideo() override;
    void StopVideo() override;

    void SetChannels(const Channels& value);
    void SetInRange(bool value);
    void EnableLink(bool value) override;
    bool IsLinked() const override;
    bool IsVideoStalled() const override;
    Pose GetPose() const;

    void UseCallersClock() { onCallersClock = true; }
    void Step(double seconds, bool drawFrames);

private:
    void FlyInRealTime(const std::stop_token& stop);
    void FilmInRealTime(const std::stop_token& stop);
    void Fly(double now);
    void Film(double now);
    void SendInChunks(std::span<const std::uint8_t> bytes);

    Outlet frames;
    Outlet serial;

    mutable std::mutex mutex;  // guards this group, and is never held during a callback
    Airframe airframe;
    double airframeSeconds = 0;  // the moment that the airframe's state belongs to
    Channels channels;
    bool isOpen = false;
    bool isFilming = false;
    bool isInRange = true;
    bool isLinkEnabled = true;

    // For whoever flies.
    std::int64_t steps = 0;
    std::minstd_rand chunkSizes;

    // For whoever films. The landscape takes a fifth of a second to paint and much memory to keep, so it
    // is there only while the video runs.
    std::optional<Camera> camera;

    bool onCallersClock = false;
    double callersSeconds = 0;
    std::int64_t lastFrameBeat = 0;

    // Last, so that they have ended before anything they use is destroyed.
    std::jthread flightThread;
    std::jthread filmThread;
};

}  // namespace nvvideo
