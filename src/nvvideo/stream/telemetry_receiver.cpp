#include "nvvideo/stream/telemetry_receiver.h"

#include <array>
#include <memory>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>

#include "nvvideo/stream/descriptor.h"

namespace nvvideo {
namespace {

constexpr std::chrono::milliseconds glance{50};  // the longest wait before looking for a request to stop

Descriptor Connect(const std::stop_token& stop, const addrinfo& peer) {
    Descriptor line(socket(peer.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    int error = connect(line.Get(), peer.ai_addr, peer.ai_addrlen) == 0 ? 0 : errno;
    const auto deadline = Clock::now() + longestSilence;
    while (error == EINPROGRESS) {
        if (line.Await(POLLOUT, glance)) {
            socklen_t size = sizeof error;
            OrThrow(getsockopt(line.Get(), SOL_SOCKET, SO_ERROR, &error, &size));
        } else if (stop.stop_requested() || Clock::now() > deadline) {
            error = ETIMEDOUT;
        }
    }
    if (error != 0) throw std::system_error(error, std::generic_category());
    return line;
}

Descriptor Open(const std::stop_token& stop, const TcpAddress& address) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found)) {
        throw std::runtime_error(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> peers(found, freeaddrinfo);
    for (const addrinfo* peer = peers.get();; peer = peer->ai_next) {
        try {
            return Connect(stop, *peer);
        } catch (const std::system_error&) {
            if (!peer->ai_next) throw;
        }
    }
}

// Eight bits, no parity, one stop bit, and none of a terminal's editing or echo.
Descriptor Open(const std::stop_token&, const SerialAddress& address) {
    Descriptor line(open(address.device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!isatty(line.Get())) throw std::runtime_error("that is not a serial device");
    termios settings{};
    OrThrow(tcgetattr(line.Get(), &settings));
    cfmakeraw(&settings);
    settings.c_iflag &= ~IXOFF;
    settings.c_cflag = (settings.c_cflag | CLOCAL | CREAD) & ~(CSTOPB | CRTSCTS);
    OrThrow(cfsetspeed(&settings, address.rate));
    OrThrow(tcsetattr(line.Get(), TCSANOW, &settings));
    return line;
}

// Returns whether any bytes came.
bool PassOn(const Descriptor& line, Feed& feed) {
    if (!line.Await(POLLIN, glance)) return false;
    std::array<std::uint8_t, 1024> bytes{};
    const ssize_t count = read(line.Get(), bytes.data(), bytes.size());
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    if (OrThrow(count) == 0) throw std::runtime_error("it closed the connection");
    feed.isUp = true;
    feed.Deliver(bytes.data(), static_cast<std::size_t>(count));
    return true;
}

}  // namespace

void ReceiveTelemetry(const std::stop_token& stop, const TelemetryAddress& address, Feed& feed) {
    // A radio's adapter opens whether or not the drone is on. So after a silence only bytes count as a
    // link, or it would come and go every two seconds.
    bool hasFallenSilent = false;
    feed.KeepConnected(stop, [&] {
        const Descriptor line = std::visit([&](const auto& source) { return Open(stop, source); }, address);
        if (stop.stop_requested()) return;
        feed.RestartSilence();
        feed.isUp = !hasFallenSilent;
        while (!stop.stop_requested()) {
            if (PassOn(line, feed)) {
                hasFallenSilent = false;
            } else if (feed.IsSilent()) {
                hasFallenSilent = true;
                throw std::runtime_error("it has fallen silent");
            }
        }
    });
}

}  // namespace nvvideo
