#include "peers/network_camera.h"

#include <regex>

#include <fmt/format.h>

namespace peers {
namespace {

using namespace std::chrono_literals;
using nvvideo::Clock;

constexpr std::string_view description =
    "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=Test card\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1\r\na=control:video\r\n";

std::string Find(const std::string& request, const char* pattern) {
    std::smatch found;
    return std::regex_search(request, found, std::regex(pattern)) ? found.str(1) : "";
}

// The camera's side of the talk with one viewer.
class RtspSession {
public:
    RtspSession(Descriptor line, const std::atomic<bool>& asksForPassword, std::atomic<int>& refusedLogins)
        : line(std::move(line)), asksForPassword(asksForPassword), refusedLogins(refusedLogins) {}

    // Answers what has been asked within `patience`. Returns false once the viewer has gone.
    bool Attend(std::chrono::milliseconds patience) {
        if (!line.Await(POLLIN, patience)) return true;
        std::array<char, 2048> bytes{};
        const ssize_t count = read(line.Get(), bytes.data(), bytes.size());
        if (count <= 0) return false;
        unread.append(bytes.data(), static_cast<std::size_t>(count));
        if (unread.ends_with("\r\n\r\n")) Answer(std::exchange(unread, ""));
        return true;
    }

    bool IsPlaying() const { return isPlaying; }
    int ViewerPort() const { return std::stoi(viewerPort); }

private:
    void Answer(const std::string& request) {
        // "pilot:hunter2", as Url() gives them.
        if (asksForPassword &&
            request.find("Authorization: Basic cGlsb3Q6aHVudGVyMg==") == std::string::npos) {
            if (request.find("Authorization:") != std::string::npos) ++refusedLogins;
            const std::string refusal = fmt::format(
                "RTSP/1.0 401 Unauthorized\r\nCSeq: {}\r\nWWW-Authenticate: Basic realm=\"camera\"\r\n\r\n",
                Find(request, R"(CSeq: (\d+))"));
            Write(line, {reinterpret_cast<const std::uint8_t*>(refusal.data()), refusal.size()});
            return;
        }
        std::string rest = "\r\n";
        if (request.starts_with("DESCRIBE")) {
            rest = fmt::format("Content-Type: application/sdp\r\nContent-Length: {}\r\n\r\n{}",
                               description.size(), description);
        } else if (request.starts_with("SETUP")) {
            viewerPort = Find(request, R"(client_port=(\d+))");
            rest = fmt::format("Transport: {}\r\n\r\n", Find(request, R"(Transport: (\S+))"));
        } else if (request.starts_with("PLAY")) {
            isPlaying = true;
        }
        const std::string answer = fmt::format("RTSP/1.0 200 OK\r\nCSeq: {}\r\nSession: 1\r\n{}",
                                               Find(request, R"(CSeq: (\d+))"), rest);
        Write(line, {reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()});
    }

    Descriptor line;
    const std::atomic<bool>& asksForPassword;
    std::atomic<int>& refusedLogins;
    std::string unread;
    std::string viewerPort;
    bool isPlaying = false;
};

// Sends what the RTP muxer cuts to the viewer: media to its port, and control to the port after it.
class RtpLine {
public:
    RtpLine(int port, const std::atomic<std::chrono::milliseconds>& piecesApart)
        : media(DatagramLine(port)), control(DatagramLine(port + 1)), piecesApart(piecesApart) {}

    void Send(std::span<const std::uint8_t> packet) {
        if (IsControl(packet)) return Write(control, packet);
        if (EndsUnitInPieces(packet)) std::this_thread::sleep_for(piecesApart.load());
        Write(media, packet);
    }

private:
    static bool IsControl(std::span<const std::uint8_t> packet) {
        return packet.size() > 1 && packet[1] >= 200 && packet[1] <= 204;
    }

    // After its fixed header, a unit that is sent in pieces has the type 28 and a bit for its last piece.
    static bool EndsUnitInPieces(std::span<const std::uint8_t> packet) {
        constexpr std::size_t header = 12;
        constexpr int fragmentUnit = 28;
        constexpr std::uint8_t endBit = 0x40;
        return packet.size() > header + 1 && (packet[header] & 0x1f) == fragmentUnit &&
               (packet[header + 1] & endBit) != 0;
    }

    Descriptor media;
    Descriptor control;
    const std::atomic<std::chrono::milliseconds>& piecesApart;
};

}  // namespace

NetworkCamera::NetworkCamera(Protocol protocol, const Port& port, const CardFormat& format) : format(format) {
    if (protocol == Protocol::Rtsp) {
        thread = std::jthread(
            [this, listener = port.Listen()](const std::stop_token& stop) { Serve(stop, listener); });
        return;
    }
    thread = std::jthread([this, url = Url(protocol, port) + "?pkt_size=1316"](const std::stop_token& stop) {
        CardEncoder encoder(this->format, "mpegts", url);
        while (!stop.stop_requested()) Film(encoder, stop);
    });
}

std::string NetworkCamera::Url(Protocol protocol, const Port& port) {
    return protocol == Protocol::Rtsp ? fmt::format("rtsp://pilot:hunter2@127.0.0.1:{}/live", port.Number())
                                      : fmt::format("udp://127.0.0.1:{}", port.Number());
}

Clock::time_point NetworkCamera::TakenAt(int number) const {
    const std::scoped_lock lock(mutex);
    return takenAt.at(static_cast<std::size_t>(number));
}

void NetworkCamera::Serve(const std::stop_token& stop, const Descriptor& listener) {
    while (!stop.stop_requested()) {
        auto viewer = Accept(listener, 20ms);
        if (!viewer) continue;
        RtspSession session(std::move(*viewer), asksForPassword, refusedLogins);
        std::optional<RtpLine> line;  // outlives the encoder, which says goodbye through it
        std::optional<CardEncoder> encoder;
        while (!stop.stop_requested() && session.Attend(encoder ? 0ms : 20ms)) {
            if (!session.IsPlaying()) continue;
            if (!encoder) {
                line.emplace(session.ViewerPort(), piecesApart);
                encoder.emplace(
                    format, "rtp", [&](std::span<const std::uint8_t> packet) { line->Send(packet); },
                    format.packetBytes);
            }
            Film(*encoder, stop);
        }
    }
}

void NetworkCamera::Film(CardEncoder& encoder, const std::stop_token& stop) {
    due = std::max(due + Clock::duration(1s) / format.framesPerSecond, Clock::now());
    if (!nvvideo::PauseUntil(stop, due)) return;
    std::unique_lock lock(mutex);
    const int number = static_cast<int>(takenAt.size());
    takenAt.push_back(Clock::now());
    lock.unlock();
    encoder.slicesApart = slicesApart.load();
    encoder.Write(number);
}

}  // namespace peers
