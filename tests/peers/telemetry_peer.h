#pragma once

#include <memory>
#include <string>

#include "peers/loopback.h"

namespace peers {

// The drone's end of its telemetry line, which can be switched off and on again at the same address.
class TelemetryPeer {
public:
    virtual ~TelemetryPeer() = default;

    virtual std::string Address() const = 0;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;

    // Bytes that nobody is connected for are lost.
    virtual void Send(std::span<const std::uint8_t> bytes) = 0;

    // Both are switched off to begin with. The serial one is a pseudo-terminal behind the link `path`.
    static std::unique_ptr<TelemetryPeer> Tcp();
    static std::unique_ptr<TelemetryPeer> Serial(const std::string& path);
};

}  // namespace peers
