/*
 * Scales channel values to stick values, stores them and raises them as an event at once; each
 * physics step then raises the stored four again. The on-screen handlers only store, so their
 * values go out with the next step. The static entry points forward to a single instance, which
 * InitInstance creates on a node that outlives scene changes.
 */
#include "game/flight/input/remote_input.h"

#include "engine/scene/node.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"

namespace game {
namespace {

constexpr float onScreenTravel = 100;

}  // namespace

void RemoteInput::InitInstance() {
    if (instance) return;
    instance = SceneHelper::InstantiateEmptyToRoot("RemoteInput")->Add<RemoteInput>();
    instance->Init();
}

void RemoteInput::Init() {
    onAxisInput.Add(this, &RemoteInput::OnAxisInput);
    onBtnInput.Add(this, &RemoteInput::OnBtnInput);
    GetNode().KeepAcrossScenes();
}

engine::Ref<RemoteInput> RemoteInput::GetInstance() {
    if (!instance) Logger::LogWarning("RemoteInput is not inited! ");
    return instance;
}

void RemoteInput::RemoteAxisInput(int elev, int aile, int thro, int rudd) {
    if (instance) instance->DoRemoteAxisInput(elev, aile, thro, rudd);
}

void RemoteInput::RemoteBtnInput(int btnEventId) {
    if (instance) instance->InvokeBtnInputHandler(btnEventId);
}

float RemoteInput::GetInputVal(float input) {
    const float offset = input - midInputVal;
    // The ends still belong to the travel: 1900 gives 1 and 1100 gives -1, but 1901 gives 0.
    return std::abs(offset) <= lengthOfInput ? offset / lengthOfInput : 0;
}

void RemoteInput::DoRemoteAxisInput(int elev, int aile, int thro, int rudd) {
    iRudd = GetInputVal(static_cast<float>(rudd));
    // Moves -1..1 onto 0..1: a channel at 1300 reads -0.5 and becomes 0.25.
    iThro = 0.5f * GetInputVal(static_cast<float>(thro)) + 0.5f;
    // Aileron and elevator change sign here, so a channel at 1700 becomes -0.5.
    iAile = -GetInputVal(static_cast<float>(aile));
    iElev = -GetInputVal(static_cast<float>(elev));
    InvokeAxisInputHandler(iElev, iAile, iThro, iRudd);
}

void RemoteInput::InvokeAxisInputHandler(float pitch, float roll, float thro, float yaw) {
    onAxisInput.RaiseUntilFailure(pitch, roll, thro, yaw);
}

void RemoteInput::InvokeBtnInputHandler(int btnEventId) {
    onBtnInput.RaiseUntilFailure(btnEventId);
}

void RemoteInput::OnLeftStickMove(float deltaX, float deltaY) {
    iRudd = deltaX / onScreenTravel;
    iThro = deltaY / onScreenTravel;
}

void RemoteInput::OnRightStickMove(float deltaX, float deltaY) {
    iAile = deltaX / onScreenTravel;
    iElev = deltaY / onScreenTravel;
}

}  // namespace game
