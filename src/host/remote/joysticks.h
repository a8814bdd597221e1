#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "host/remote/axis_order.h"

namespace host {

// The gamepads and radio transmitters that are plugged in at the moment, as one remote controller. Whatever
// the system does not know as a gamepad is taken for a transmitter.
class Joysticks {
public:
    // With an `order`, every device is a transmitter: some of those pass themselves off as gamepads.
    explicit Joysticks(std::optional<AxisOrder> order = {});
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;
    ~Joysticks();

    // Once a frame.
    RemoteReading Read();

private:
    class Device;

    void NoticePlugs();

    bool expectsGamepads;
    AxisOrder order;
    std::map<std::int32_t, std::unique_ptr<Device>> devices;
};

}  // namespace host
