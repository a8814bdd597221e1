// Measures how old a real drone's picture is when the player sees it, glass to glass: a camera films a clock,
// a widely used RTSP server from the system's packages sends it over loopback as 1280 x 720 H.264, and the
// clock is read back from the picture that the game has drawn, in a real-control flight.
//
// A second viewer beside the game notes when each picture's last packet came in, so the game's own share
// (from packet in to picture out: waiting for the end of the picture, decoding, scaling, handing over,
// uploading and drawing) is told apart from the camera's and the network's.

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "game/data/config/fight_consts.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "host/frame_pacer.h"
#include "nvvideo/practice/practice.h"
#include "nvvideo/stream/ffmpeg.h"
#include "peers/clock_camera.h"
#include "peers/telemetry_peer.h"
#include "support/stage_launcher.h"

namespace {

using namespace std::chrono_literals;
using nvvideo::Clock;
namespace ffmpeg = nvvideo::ffmpeg;

constexpr int wrap = 1 << peers::cardNumberBits;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

int ClockReading(Clock::time_point time) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % wrap);
}

// The second viewer. It takes the packets as they come, without waiting to see where a picture ends, and
// reads each picture's clock off its brightness only once the next has begun, which costs it nothing.
class PacketWatch {
public:
    explicit PacketWatch(const std::string& url)
        : thread([this, url](const std::stop_token& stop) {
              try {
                  Watch(stop, url);
              } catch (const std::exception& error) {
                  fmt::print(stderr, "the second viewer stopped: {}\n", error.what());
              }
          }) {}

    // When the last packet of the picture taken at this reading came in.
    std::optional<Clock::time_point> ArrivalOf(int reading) const {
        const std::scoped_lock lock(mutex);
        const auto found = arrivals.find(reading);
        if (found == arrivals.end()) return std::nullopt;
        return found->second;
    }

private:
    void Watch(const std::stop_token& stop, const std::string& url) {
        AVFormatContext* context = avformat_alloc_context();
        context->flags |= AVFMT_FLAG_NOBUFFER | AVFMT_FLAG_NOPARSE;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "allowed_media_types", "video", 0);
        ffmpeg::Check(avformat_open_input(&context, url.c_str(), nullptr, &options));
        av_dict_free(&options);
        const ffmpeg::Owned<AVFormatContext> input(context);
        const AVCodecParameters& parameters = *input->streams[0]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
        const auto decoder = ffmpeg::Own(avcodec_alloc_context3(codec));
        ffmpeg::Check(avcodec_parameters_to_context(decoder.get(), &parameters));
        ffmpeg::Check(avcodec_open2(decoder.get(), codec, nullptr));

        const auto packet = ffmpeg::Own(av_packet_alloc());
        const auto picture = ffmpeg::Own(av_frame_alloc());
        std::vector<std::uint8_t> unit;  // the packets of one picture
        std::int64_t unitTime = AV_NOPTS_VALUE;
        Clock::time_point lastIn;
        while (!stop.stop_requested() && av_read_frame(input.get(), packet.get()) >= 0) {
            const auto in = Clock::now();
            if (packet->pts != unitTime && !unit.empty()) {
                const auto whole = ffmpeg::Own(av_packet_alloc());
                ffmpeg::Check(av_new_packet(whole.get(), static_cast<int>(unit.size())));
                std::ranges::copy(unit, whole->data);
                avcodec_send_packet(decoder.get(), whole.get());
                while (avcodec_receive_frame(decoder.get(), picture.get()) == 0) Note(*picture, lastIn);
                unit.clear();
            }
            unitTime = packet->pts;
            unit.insert(unit.end(), packet->data, packet->data + packet->size);
            lastIn = in;
            av_packet_unref(packet.get());
        }
    }

    void Note(const AVFrame& picture, Clock::time_point in) {
        const std::uint8_t* row =
            picture.data[0] + std::ptrdiff_t{picture.linesize[0]} * (picture.height / 2);
        int reading = 0;
        for (int bit = 0; bit < peers::cardNumberBits; ++bit) {
            if (row[(2 * bit + 1) * picture.width / (2 * peers::cardNumberBits)] > 127) reading |= 1 << bit;
        }
        const std::scoped_lock lock(mutex);
        arrivals[reading] = in;
    }

    mutable std::mutex mutex;
    std::map<int, Clock::time_point> arrivals;
    std::jthread thread;
};

// A picture that the game showed.
struct Sighting {
    int reading;                // the clock in it
    Clock::time_point shownAt;  // when the game had drawn it
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void PrintLine(std::string_view name, const std::vector<double>& values) {
    if (values.empty()) return fmt::print("{:<26} not seen\n", name);
    fmt::print("{:<26} median {:5.1f} ms, 95% {:5.1f} ms, 99% {:5.1f} ms ({} pictures)\n", name,
               Percentile(values, 0.5), Percentile(values, 0.95), Percentile(values, 0.99), values.size());
}

// The game in a free flight in real control, from its main menu, with the practice drone at the far end of
// the telemetry line.
class Flight {
public:
    Flight(support::Driver& driver, const std::string& video) : driver(driver) {
        setSerialCallback_Android([](const std::uint8_t* data, std::int32_t size) {
            line->Send({data, data + size});
        });
        openVideoStream_Android();
        line->SwitchOn();
        driver.drone.UseRealDrone({video, line->Address()});
        driver.EnableDrawing();
        support::StartToMenu(driver);
        // The link answers, and the main menu comes, with the drone's first packet, which it sends only
        // when it is stepped.
        for (const auto end = Clock::now() + 10s; !game::InitCtrlMgr::GetInstance() && Clock::now() < end;) {
            RunFrame();
        }
        support::StartStage(driver, game::FightConsts::realFreeFlyStageId(), game::CtrlMode::Real);
    }

    // One frame at the game's own rate, as the desktop host runs it. Answers when its picture was done.
    Clock::time_point RunFrame() {
        practiceStep(support::Driver::frameSeconds, false);
        driver.TimeFrame();
        const auto done = Clock::now();
        pacer.WaitForNextFrame(engine::Application::TargetFrameRate());
        return done;
    }

private:
    static inline std::unique_ptr<peers::TelemetryPeer> line = peers::TelemetryPeer::Tcp();

    support::Driver& driver;
    host::FramePacer pacer;
};

std::vector<Sighting> Watch(Flight& flight, std::chrono::seconds duration) {
    const auto settled = Clock::now() + 3s;  // the flight starts and the busy overlay goes
    while (Clock::now() < settled) flight.RunFrame();
    std::vector<Sighting> sightings;
    for (const auto end = Clock::now() + duration; Clock::now() < end;) {
        const auto shownAt = flight.RunFrame();
        const engine::Bitmap picture = engine::Screen::Capture();
        const int reading = peers::PictureNumber(picture.bytes.data(), picture.width, picture.height);
        if (sightings.empty() || reading != sightings.back().reading) sightings.push_back({reading, shownAt});
    }
    return sightings;
}

}  // namespace

int main(int argc, char** argv) try {
    int seconds = 20;
    std::string picture;
    CLI::App app(
        "Measures the latency of a real drone's video, glass to glass, with 1280 x 720 H.264 at 30 "
        "frames a second from a widely used RTSP server on loopback.");
    app.add_option("--seconds", seconds, "How long to watch")->check(CLI::Range(2, 3600));
    app.add_option("--picture", picture, "Also saves what the game showed at the end, as PNG");
    CLI11_PARSE(app, argc, argv);
    if (const auto missing = peers::ClockCamera::WhatIsMissing()) {
        fmt::print(stderr, "{}: install the packages in packages.txt\n", *missing);
        return 1;
    }

    const peers::ClockCamera camera;
    support::Driver driver;
    Flight flight(driver, camera.Url());
    const PacketWatch packets(camera.Url());
    const std::vector<Sighting> sightings = Watch(flight, std::chrono::seconds(seconds));
    if (!picture.empty()) driver.Screenshot(picture);
    if (sightings.size() < 10) {
        fmt::print(stderr, "hardly any pictures were shown\n");
        return 1;
    }
    std::this_thread::sleep_for(100ms);  // for the second viewer to read the last pictures
    std::vector<double> glassToGlass, game, before;
    for (const auto& [reading, shownAt] : sightings) {
        const double age = (ClockReading(shownAt) - reading + wrap) % wrap;
        glassToGlass.push_back(age);
        const auto in = packets.ArrivalOf(reading);
        if (!in) continue;
        game.push_back(Milliseconds(shownAt - *in));
        before.push_back(age - game.back());
    }
    PrintLine("glass to glass", glassToGlass);
    PrintLine("camera, server, network", before);
    PrintLine("the game's share", game);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
