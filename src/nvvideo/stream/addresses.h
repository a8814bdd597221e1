#pragma once

#include <string>
#include <variant>

#include <termios.h>

namespace nvvideo {

struct VideoAddress {
    std::string url;  // as FFmpeg wants it
    bool isFile = false;
};

struct TcpAddress {
    std::string host;
    std::string port;
};

struct SerialAddress {
    std::string device;
    speed_t rate = B115200;
};

using TelemetryAddress = std::variant<TcpAddress, SerialAddress>;

// Both throw std::invalid_argument with a line for the user, which does not quote the address.
VideoAddress ParseVideoAddress(const std::string& text);
TelemetryAddress ParseTelemetryAddress(const std::string& text);

}  // namespace nvvideo
