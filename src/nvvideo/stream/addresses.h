#pragma once

#include <string>
#include <variant>

#include <termios.h>

namespace nvvideo {

struct VideoAddress {
    std::string url;  // as FFmpeg wants it
    bool isFile = false;

    // Where in the url the camera's host is named, when it is; an IPv6 address is between its brackets.
    std::size_t hostAt = 0;
    std::size_t hostSize = 0;

    std::string Host() const { return url.substr(hostAt, hostSize); }
    // The same with the host given by its numeric address.
    VideoAddress WithHostAddress(const std::string& address) const;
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
