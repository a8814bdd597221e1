#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "nvvideo/stream/descriptor.h"

namespace peers {

using nvvideo::Descriptor;

// A port on 127.0.0.1 that is kept for one test, also while nothing listens on it: connections are then
// refused, and no test running beside this one can take it.
class Port {
public:
    Port();

    int Number() const { return number; }
    Descriptor Listen() const;

private:
    Descriptor holder;
    int number = 0;
};

std::optional<Descriptor> Accept(const Descriptor& listener, std::chrono::milliseconds patience);

// For sockets and terminals alike. Bytes that the other end is gone for are dropped.
void Write(const Descriptor& line, std::span<const std::uint8_t> bytes);
void SendDatagram(const Port& port, std::span<const std::uint8_t> bytes);

// A socket whose writes go as datagrams to a port on 127.0.0.1.
Descriptor DatagramLine(int port);

}  // namespace peers
