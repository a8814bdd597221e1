/*
 * Shows a take-off hint and runs a red, yellow and green start light. One static reference, filled
 * by OnInit, stands for the panel, and the other static calls return at once while it is empty.
 * ShowLight waits a second before RunLight plays the lamps and calls back.
 */
#include "game/hud/panels/sim_ready_panel.h"

#include "engine/ui/ui_tweens.h"
#include "game/core/app/audio_manager.h"
#include "game/core/app/time_manager.h"
#include "game/data/texts/language_id.h"

namespace game {

namespace {

constexpr auto startLightSound = "sound018";
constexpr float lightDelay = 1;  // seconds
constexpr float fadeInSeconds = 1;
constexpr float fadeOutSeconds = 0.5f;

}  // namespace

void SimReadyPanel::OnInit(const engine::Ref<engine::Node>& newGo) {
    instance = newGo->Add<SimReadyPanel>();
    instance->lightGo = newGo->At("Panel/TrafficLight");
    instance->tipsGo = newGo->At("Panel/TakeOffTips");
    instance->SetText("Panel/TakeOffTips/Text", LanguageId::SIM_START_MARK);
    Open();
}

void SimReadyPanel::Open() {
    if (!instance) return;
    instance->Active(true);
    instance->lightGo->SetActive(false);
    instance->GetNode().SetSiblingIndex(0);
}

void SimReadyPanel::Closed() {
    if (!instance) return;
    ShowTip(false);
    instance->lightGo->SetActive(false);
    instance->Active(false);
}

void SimReadyPanel::Clear() {
    // The reference is emptied before the node goes, so code that runs during the destruction
    // already finds no panel.
    if (instance) std::exchange(instance, nullptr)->GetNode().DestroyNow();
}

void SimReadyPanel::ShowTip(bool show) {
    if (instance) instance->tipsGo->SetActive(show);
}

void SimReadyPanel::ShowLight(std::function<void()> onGreen) {
    if (!instance) return;
    TimeManager::RunAfterTime(lightDelay,
                              engine::Bind(instance.Get(), &SimReadyPanel::RunLight, std::move(onGreen)));
}

void SimReadyPanel::RunLight(const std::function<void()>& onGreen) {
    lightGo->SetActive(true);
    AudioManager::PlayAudioOnce(startLightSound);

    auto sequence = engine::Tween::Sequence(this);
    engine::Ref<engine::Image> previous;
    for (const auto* path : {"Light/Red", "Light/Yellow", "Light/Green"}) {
        const auto lamp = lightGo->At<engine::Image>(path);
        lamp->SetColor({1, 1, 1, 0});
        sequence.Append(engine::tween::Fade(*lamp, 1, fadeInSeconds));
        // Join runs beside the step just appended: the old lamp is gone after half a second, while
        // the new one takes a full second. Three lamps make 3 seconds, so the callback comes about
        // 4 seconds after ShowLight.
        if (previous) sequence.Join(engine::tween::Fade(*previous, 0, fadeOutSeconds));
        previous = lamp;
    }
    // Both captures are copies, because the reference to the callback may not outlive this method,
    // while the sequence does.
    sequence.OnComplete([light = lightGo, onGreen] {
        light->SetActive(false);
        CallGuarded(onGreen);
    });
}

}  // namespace game
