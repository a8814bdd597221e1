#include "host/remote/remote_control.h"

#include "game/flight/input/remote_input.h"

namespace host {

nvvideo::Channels RemoteControl::Update(float seconds, const RemoteReading& devices) {
    RemoteReading reading = keyboard.Read(seconds);
    reading.Combine(devices);

    const nvvideo::Channels channels = reading.sticks.ToChannels();
    game::RemoteInput::RemoteAxisInput(channels.elevator, channels.aileron, channels.throttle,
                                       channels.rudder);
    for (const int button : reading.pressedButtons) game::RemoteInput::RemoteBtnInput(button);
    return channels;
}

}  // namespace host
