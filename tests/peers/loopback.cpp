#include "peers/loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace peers {
namespace {

using nvvideo::OrThrow;

sockaddr_in Loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

Descriptor BoundSocket(int port) {
    Descriptor bound(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int yes = 1;
    OrThrow(setsockopt(bound.Get(), SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes));
    const sockaddr_in address = Loopback(port);
    OrThrow(bind(bound.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return bound;
}

}  // namespace

Port::Port() : holder(BoundSocket(0)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    OrThrow(getsockname(holder.Get(), reinterpret_cast<sockaddr*>(&address), &size));
    number = ntohs(address.sin_port);
}

Descriptor Port::Listen() const {
    Descriptor listener = BoundSocket(number);
    OrThrow(listen(listener.Get(), SOMAXCONN));
    return listener;
}

std::optional<Descriptor> Accept(const Descriptor& listener, std::chrono::milliseconds patience) {
    if (!listener.Await(POLLIN, patience)) return std::nullopt;
    return Descriptor(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
}

void Write(const Descriptor& line, std::span<const std::uint8_t> bytes) {
    if (send(line.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 && errno == ENOTSOCK) {
        OrThrow(write(line.Get(), bytes.data(), bytes.size()));
    }
}

Descriptor DatagramLine(int port) {
    Descriptor line(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(port);
    OrThrow(connect(line.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return line;
}

void SendDatagram(const Port& port, std::span<const std::uint8_t> bytes) {
    const Descriptor sender(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(port.Number());
    OrThrow(sendto(sender.Get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                   sizeof address));
}

}  // namespace peers
