#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

// Turns the remote controller's channel values and button ids, which come from outside the game, into stick
// and button events. The sticks are raised again every physics step. There is no gate here: whoever acts on
// a flight asks the stage controller first.
class RemoteInput : public engine::Component {
public:
    // Elevator, aileron, throttle, rudder. The throttle runs from 0 to 1, the others from -1 to 1.
    using OnGetRemoteAxisInput = engine::Event<float, float, float, float>;
    using OnGetRemoteBtnInput = engine::Event<int>;

    static constexpr int midInputVal = 1500;   // the channel value of a centred stick
    static constexpr int lengthOfInput = 400;  // from there to either end

    static void InitInstance();
    static engine::Ref<RemoteInput> GetInstance();

    // The entry points for the outside, on the main thread. Input before the hub exists is dropped.
    static void RemoteAxisInput(int elev, int aile, int thro, int rudd);
    static void RemoteBtnInput(int btnEventId);

    // A channel value as -1..1. One outside the stick's travel counts as centred.
    static float GetInputVal(float input);

    void DoRemoteAxisInput(int elev, int aile, int thro, int rudd);
    void DoRemoteBtnInput(int btnEventId) { InvokeBtnInputHandler(btnEventId); }
    void InvokeAxisInputHandler(float pitch, float roll, float thro, float yaw);
    void InvokeBtnInputHandler(int btnEventId);

    // For on-screen sticks, which report how far they are pushed in hundredths of their travel.
    void OnLeftStickMove(float deltaX, float deltaY);
    void OnRightStickMove(float deltaX, float deltaY);

    void OnPhysicsStep() override { InvokeAxisInputHandler(iElev, iAile, iThro, iRudd); }

    OnGetRemoteAxisInput onAxisInput;
    OnGetRemoteBtnInput onBtnInput;

private:
    void Init();
    void OnAxisInput(float /*elev*/, float /*aile*/, float /*thro*/, float /*rudd*/) {}
    void OnBtnInput(int /*eventId*/) {}

    static inline engine::Ref<RemoteInput> instance;

    float iRudd = 0;
    float iThro = -1;  // until the first input
    float iAile = 0;
    float iElev = 0;
};

}  // namespace game
