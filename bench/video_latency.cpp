// Measures how old a real drone's picture is when the game gets it: from the moment a camera on loopback
// takes it, through H.264 and the network, to the link library's frame callback.

#include <algorithm>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "nvvideo/stream/stream.h"
#include "peers/network_camera.h"

namespace {

using nvvideo::Clock;
using peers::NetworkCamera;

struct Arrival {
    int number;
    Clock::time_point time;
};

std::vector<Arrival> arrivals;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void Watch(const std::string& url, std::chrono::seconds duration) {
    streamSetSources(url.c_str(), "/dev/null", nullptr);
    initVideoLib_Android();
    setVideoCallback_Android([](const std::uint8_t* frame, std::int32_t) {
        arrivals.push_back({peers::PictureNumber(frame), Clock::now()});
    });
    openVideoStream_Android();
    startVideo_Android();
    std::this_thread::sleep_for(duration);
    unInitVideoLib_Android();
}

void Report(const NetworkCamera& camera, const peers::CardFormat& format) {
    std::vector<double> ages;
    ages.reserve(arrivals.size());
    for (const auto& [number, time] : arrivals) ages.push_back(Milliseconds(time - camera.TakenAt(number)));
    const auto tenth = static_cast<std::ptrdiff_t>(ages.size() / 10);
    const int first = arrivals.front().number;
    const auto keyFrameTaken = camera.TakenAt(first - first % format.keyFrameInterval);

    fmt::print("pictures       {} of {}\n", ages.size(), arrivals.back().number - first + 1);
    fmt::print("first picture  {:.0f} ms after its key frame\n",
               Milliseconds(arrivals.front().time - keyFrameTaken));
    fmt::print("latency        median {:.1f} ms, 95% {:.1f} ms, 99% {:.1f} ms\n", Percentile(ages, 0.5),
               Percentile(ages, 0.95), Percentile(ages, 0.99));
    fmt::print("drift          median {:.1f} ms in the first tenth, {:.1f} ms in the last\n",
               Percentile({ages.begin(), ages.begin() + tenth}, 0.5),
               Percentile({ages.end() - tenth, ages.end()}, 0.5));
}

}  // namespace

int main(int argc, char** argv) try {
    int seconds = 20;
    bool overUdp = false;
    CLI::App app(
        "Measures the latency of a real drone's video, with 1280 x 720 H.264 at 30 frames a second.");
    app.add_option("--seconds", seconds, "How long to watch; 600 shows any drift")
        ->check(CLI::Range(2, 30000));
    app.add_flag("--udp", overUdp, "MPEG-TS over UDP in place of RTSP");
    CLI11_PARSE(app, argc, argv);

    const auto protocol = overUdp ? NetworkCamera::Protocol::Udp : NetworkCamera::Protocol::Rtsp;
    const peers::Port port;
    const peers::CardFormat format;
    const NetworkCamera camera(protocol, port, format);
    Watch(NetworkCamera::Url(protocol, port), std::chrono::seconds(seconds));
    if (arrivals.size() < 10) {
        fmt::print(stderr, "hardly any pictures arrived\n");
        return 1;
    }
    Report(camera, format);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
