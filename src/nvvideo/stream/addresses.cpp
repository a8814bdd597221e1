/*
 * Turns the user's text for the two sources into typed addresses, by matching the whole text
 * against patterns and then checking ports and rates that a pattern cannot judge. A text that fits
 * no form falls through the branches to a throw. A live video address also keeps the position of
 * its host, so that WithHostAddress can put a resolved address in its place and leave the rest of
 * the url alone.
 */
#include "nvvideo/stream/addresses.h"

#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>

namespace nvvideo {
namespace {

// A name, an IPv4 address, or an IPv6 address in brackets.
const std::string hostPattern = R"((?:([\w.-]+)|\[([\w:.%]+)\]))";
// Five digits at most, so std::stoi cannot overflow; the range itself is left to IsPortOrAbsent.
const std::string portPattern = R"(:(\d{1,5}))";

// The parts point into `text`, which must outlive them.
bool Matches(const std::string& text, std::smatch& parts, const std::string& pattern) {
    return std::regex_match(text, parts, std::regex(pattern));
}

// The test for a match comes first because std::stoi throws on an empty text. 0 and 65536 are
// turned down.
bool IsPortOrAbsent(const std::ssub_match& digits) {
    constexpr int lastPort = 65535;
    return !digits.matched || (std::stoi(digits) >= 1 && std::stoi(digits) <= lastPort);
}

speed_t SerialRate(const std::string& baud) {
    static const std::map<std::string, speed_t> rates = {
        {"1200", B1200},     {"2400", B2400},       {"4800", B4800},       {"9600", B9600},
        {"19200", B19200},   {"38400", B38400},     {"57600", B57600},     {"115200", B115200},
        {"230400", B230400}, {"460800", B460800},   {"500000", B500000},   {"576000", B576000},
        {"921600", B921600}, {"1000000", B1000000}, {"1500000", B1500000}, {"2000000", B2000000}};
    const auto found = rates.find(baud);
    if (found == rates.end()) {
        throw std::invalid_argument("the telemetry's rate must be a standard one, such as 57600 or 115200");
    }
    return found->second;
}

}  // namespace

VideoAddress ParseVideoAddress(const std::string& text) {
    std::smatch parts;
    const bool isLive =
        Matches(text, parts,
                "rtsp://(?:[^/]*@)?" + hostPattern + "(?:" + portPattern + R"()?(?:[/?]\S*)?)") ||
        Matches(text, parts, "udp://@?" + hostPattern + "?" + portPattern + R"((?:\?\S*)?)");
    if (isLive && IsPortOrAbsent(parts[3])) {
        const int host = parts[1].matched ? 1 : 2;
        return {text, false, static_cast<std::size_t>(parts.position(host)),
                static_cast<std::size_t>(parts.length(host))};
    }

    constexpr std::string_view fileScheme = "file://";
    const std::string path = text.starts_with(fileScheme) ? text.substr(fileScheme.size()) : text;
    std::error_code ignored;
    // The overload with an error code returns false where the other would throw. The "file:"
    // prefix keeps FFmpeg from reading a colon in the path as the end of a protocol's name.
    if (std::filesystem::is_regular_file(path, ignored)) return {"file:" + path, true};
    throw std::invalid_argument(
        "the video must be rtsp://HOST[:PORT]/PATH, udp://[HOST]:PORT or a file that exists");
}

VideoAddress VideoAddress::WithHostAddress(const std::string& address) const {
    const bool needsBrackets =
        address.find(':') != std::string::npos && (hostAt == 0 || url[hostAt - 1] != '[');
    const std::string host = needsBrackets ? "[" + address + "]" : address;
    VideoAddress numeric = *this;
    numeric.url.replace(hostAt, hostSize, host);
    numeric.hostSize = host.size();
    return numeric;
}

TelemetryAddress ParseTelemetryAddress(const std::string& text) {
    std::smatch parts;
    if (Matches(text, parts, "tcp://" + hostPattern + portPattern) && IsPortOrAbsent(parts[3])) {
        return TcpAddress{parts[parts[1].matched ? 1 : 2], parts[3]};
    }
    // Names in /dev/serial/by-path have colons of their own, but never a single word after the last one.
    if (Matches(text, parts, R"((/.+):(\w*))")) return SerialAddress{parts[1], SerialRate(parts[2])};
    // The whole text is the device here, at the default rate: a last part such as 1.0-port0 is no
    // single word, so it was not taken for a rate.
    if (Matches(text, parts, "/.+")) return SerialAddress{text};
    throw std::invalid_argument(
        "the telemetry must be tcp://HOST:PORT or a serial device such as /dev/ttyUSB0:115200");
}

}  // namespace nvvideo
