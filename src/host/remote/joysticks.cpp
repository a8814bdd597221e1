/*
 * Merges the plugged-in devices into one reading a frame. Read first brings the device map up to
 * date, then lets SDL refresh its state, then combines what each device reports. A Device owns its
 * SDL handles and remembers which buttons were down, so the same object has to last from frame to
 * frame for a press to be reported once.
 */
#include "host/remote/joysticks.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/scene/log.h"

namespace host {
namespace {

// The share of a stick's travel that counts as centred. A gamepad's sticks are far sloppier.
constexpr float gamepadDeadZone = 0.12f;
constexpr float transmitterDeadZone = 0.02f;

// Stretches the travel outside the dead zone over the full range, so the stick does not jump at
// its edge. With a dead zone of 0.12, a share of 0.56 gives 0.44 / 0.88 = 0.5. The clamp also
// catches the lowest axis value, which lies just beyond -1.
float Deflection(Sint16 axis, float deadZone) {
    const float share = static_cast<float>(axis) / SDL_JOYSTICK_AXIS_MAX;
    return std::copysign(std::clamp((std::abs(share) - deadZone) / (1 - deadZone), 0.f, 1.f), share);
}

}  // namespace

class Joysticks::Device {
public:
    Device(int index, bool mayBeGamepad)
        : joystick(SDL_JoystickOpen(index), SDL_JoystickClose),
          gamepad(mayBeGamepad && SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr,
                  SDL_GameControllerClose) {}

    RemoteReading Read(const AxisOrder& order) {
        // A device that could not be opened stays in the map and reads as centred with no presses.
        if (!joystick) return {};
        return {gamepad ? GamepadSticks() : TransmitterSticks(order), NewlyPressed()};
    }

private:
    // The left stick climbs and turns, the right one flies. A gamepad's axes grow downwards.
    Sticks GamepadSticks() const {
        const auto axis = [&](SDL_GameControllerAxis which) {
            return Deflection(SDL_GameControllerGetAxis(gamepad.get(), which), gamepadDeadZone);
        };
        return {.forward = -axis(SDL_CONTROLLER_AXIS_RIGHTY),
                .right = axis(SDL_CONTROLLER_AXIS_RIGHTX),
                .climb = -axis(SDL_CONTROLLER_AXIS_LEFTY),
                .turn = axis(SDL_CONTROLLER_AXIS_LEFTX)};
    }

    // Some mice and tilt sensors appear as joysticks too, with fewer axes, which rest anywhere.
    Sticks TransmitterSticks(const AxisOrder& order) const {
        Sticks sticks;
        if (SDL_JoystickNumAxes(joystick.get()) < std::ssize(AxisOrder::usual)) return sticks;
        for (int index = 0; const auto& [stick, sign] : order.axes) {
            const Sint16 axis = SDL_JoystickGetAxis(joystick.get(), index++);
            // SDL reports 0 for an axis that the device lacks, so an order longer than its axes
            // leaves those sticks centred.
            if (stick) sticks.*stick = sign * Deflection(axis, transmitterDeadZone);
        }
        return sticks;
    }

    // A transmitter's switches are buttons that stay down, so those found down at first are no presses.
    std::vector<int> NewlyPressed() {
        // Only newly added entries start as held; later calls keep what the last frame stored. SDL
        // answers a negative count on failure, hence the lower bound.
        held.resize(std::max(SDL_JoystickNumButtons(joystick.get()), 0), true);
        std::vector<int> pressed;
        for (int button = 0; button < std::ssize(held); ++button) {
            const bool isDown = SDL_JoystickGetButton(joystick.get(), button) != 0;
            if (isDown && !held[button]) pressed.push_back(buttons::firstOfJoystick + button);
            held[button] = isDown;
        }
        return pressed;
    }

    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> joystick;
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> gamepad;
    std::vector<bool> held;
};

// In the initialisers `order` means the parameter, not the member. The usual order names each
// stick once, so its value is always there.
Joysticks::Joysticks(std::optional<AxisOrder> order)
    : expectsGamepads(!order), order(order ? std::move(*order) : AxisOrder::Parse(AxisOrder::usual).value()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning(fmt::format("gamepads and transmitters cannot be used: {}", SDL_GetError()));
    }
}

Joysticks::~Joysticks() {
    // Members would be destroyed only after this body, but the devices must be closed while the
    // subsystem is still up.
    devices.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

RemoteReading Joysticks::Read() {
    NoticePlugs();
    SDL_JoystickUpdate();
    RemoteReading reading;
    for (const auto& [id, device] : devices) reading.Combine(device->Read(order));
    return reading;
}

void Joysticks::NoticePlugs() {
    decltype(devices) present;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // A new id gets a null entry here, which leads to opening the device. Known ones move over
        // with their button state, and those left behind are closed when the map is replaced.
        std::unique_ptr<Device>& known = devices[id];
        present[id] = known ? std::move(known) : std::make_unique<Device>(index, expectsGamepads);
    }
    devices = std::move(present);
}

}  // namespace host
