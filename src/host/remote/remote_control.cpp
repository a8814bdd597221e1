#include "host/remote/remote_control.h"

namespace host {

nvvideo::Channels RemoteControl::Update(float seconds, const RemoteReading& devices) {
    RemoteReading reading = keyboard.Read(seconds);
    reading.Combine(devices);

    const nvvideo::Channels channels = reading.sticks.ToChannels();
    return channels;
}

}  // namespace host
