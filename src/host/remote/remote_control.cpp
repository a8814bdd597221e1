#include "host/remote/remote_control.h"

#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/flight/input/remote_input.h"

namespace host {
namespace {

// The settings' trims, which the game adds to the sticks of its simulator, moved onto the sticks themselves.
// The game counts a roll to the left as positive, and its throttle from 0 to 1 over the whole travel of the
// stick.
Sticks Trimmed(Sticks sticks) {
    const auto trims = game::PlayerInfoStore::RemoteSettings();
    if (!trims) return sticks;
    constexpr float throttleToClimb = 2;
    sticks.forward += trims->pitchdelta();
    sticks.right -= trims->rolldelta();
    sticks.climb += throttleToClimb * trims->throdelta();
    sticks.turn += trims->yawdelta();
    return sticks;
}

}  // namespace

nvvideo::Channels RemoteControl::Update(float seconds, const RemoteReading& devices) {
    RemoteReading reading = keyboard.Read(seconds);
    reading.Combine(devices);

    const nvvideo::Channels channels = reading.sticks.ToChannels();
    game::RemoteInput::RemoteAxisInput(channels.elevator, channels.aileron, channels.throttle,
                                       channels.rudder);
    for (const int button : reading.pressedButtons) game::RemoteInput::RemoteBtnInput(button);
    return Trimmed(reading.sticks).ToChannels();
}

}  // namespace host
