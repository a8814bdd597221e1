#include "game/net/tcp_stream.h"

#include <array>
#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game {
namespace {

constexpr int forever = -1;

std::optional<sockaddr_in> Resolve(const std::string& host, int port) {
    if (port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;

    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

bool ShouldTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

// Should either descriptor be refused, Connect fails.
TcpStream::TcpStream()
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TcpStream::~TcpStream() {
    close(socket);
    close(wakeUp);
}

bool TcpStream::Connect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto address = Resolve(host, port);
    if (!address || wakeUp < 0 || closed) return false;

    const int result = connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    if (result != 0 && errno != EINPROGRESS) return false;

    while (!closed) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        if (const int events = WaitFor(POLLOUT, static_cast<int>(left.count())))
            return (events & POLLERR) == 0;
    }
    return false;
}

ByteView TcpStream::Receive(std::span<std::uint8_t> buffer) {
    while (!closed) {
        std::unique_lock lock(sendMutex);
        SendWhatFits();  // a failure shows below, after whatever the peer sent before it went
        const short events = unsent.empty() ? POLLIN : POLLIN | POLLOUT;
        lock.unlock();
        WaitFor(events, forever);

        const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        if (closed) break;
        if (count > 0) return buffer.first(count);
        if (count == 0) throw std::runtime_error("the server closed the connection");
        if (!ShouldTryLater()) throw std::system_error(errno, std::generic_category());
    }
    return {};
}

bool TcpStream::Send(ByteView bytes) {
    const std::lock_guard lock(sendMutex);
    if (unsent.size() + bytes.size() > maxUnsentBytes) return false;
    unsent.insert(unsent.end(), bytes.begin(), bytes.end());

    // Trying at once gets a last word out even when Close follows.
    const bool isSound = SendWhatFits();
    if (!unsent.empty()) Wake();
    return isSound;
}

void TcpStream::Close() {
    closed = true;
    // The descriptor itself stays until the worker has let go, or another file might get its number.
    shutdown(socket, SHUT_RDWR);
    Wake();
}

int TcpStream::WaitFor(short events, int timeoutMilliseconds) {
    std::array watched{pollfd{.fd = socket, .events = events}, pollfd{.fd = wakeUp, .events = POLLIN}};
    poll(watched.data(), watched.size(), timeoutMilliseconds);
    if (eventfd_t wakeUps = 0; watched[1].revents != 0) eventfd_read(wakeUp, &wakeUps);
    return watched[0].revents;
}

void TcpStream::Wake() {
    eventfd_write(wakeUp, 1);
}

// The caller holds `sendMutex`.
bool TcpStream::SendWhatFits() {
    if (unsent.empty()) return true;
    const ssize_t count = send(socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        unsent.erase(unsent.begin(), unsent.begin() + count);
    } else if (!ShouldTryLater()) {
        unsent.clear();
        return false;
    }
    return true;
}

}  // namespace game
