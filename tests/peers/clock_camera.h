#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <sys/types.h>

#include "nvvideo/pause.h"
#include "nvvideo/stream/descriptor.h"
#include "peers/test_card.h"

namespace peers {

// A camera that films a clock, served on loopback by a widely used RTSP server from the system's packages
// (clock_camera.py beside this file). Its test card spells, in place of a picture number, the moment the
// picture was taken, so that how old a picture is can be read from the picture itself, wherever it ends up.
class ClockCamera {
public:
    // Null when the server is installed, or else what is missing.
    static std::optional<std::string> WhatIsMissing();

    // Returns once the server listens. Throws when it does not start.
    explicit ClockCamera(const CardFormat& format = {});
    ClockCamera(const ClockCamera&) = delete;
    ClockCamera& operator=(const ClockCamera&) = delete;
    ~ClockCamera();

    // The server dies as if it had crashed, and starts again at the same address.
    void Kill();
    void Restart();

    std::string Url() const;

private:
    void Launch();

    CardFormat format;
    int port = 0;  // until the first start, any free one
    pid_t server = -1;
    std::optional<nvvideo::Descriptor> lifeline;  // the server's standard input
};

// How old the picture was at `now`: the card's band, read across the middle of an RGBA picture of any size,
// holds the milliseconds of the steady clock when it was taken, modulo 2^20.
std::chrono::milliseconds PictureAge(const std::uint8_t* pixels, int width, int height,
                                     nvvideo::Clock::time_point now);

}  // namespace peers
