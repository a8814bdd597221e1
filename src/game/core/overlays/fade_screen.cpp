/*
 * Runs one black overlay through a chain of tweens and a timer, each step starting the next.
 * FadeBlackThenBack leads through OnBlack, FadeBack and OnClear to Hide, while FadeSplash goes
 * straight from black to Hide. The single instance holds the duration and callbacks that later
 * steps read, so they are stored before the first tween starts.
 */
#include "game/core/overlays/fade_screen.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/app/time_manager.h"
#include "game/core/ui/ui_manager.h"

namespace game {
namespace {

constexpr float holdSeconds = 0.5f;

}  // namespace

engine::Ref<FadeScreen> FadeScreen::GetInstance() {
    if (instance || !UIManager::UITopRootTr()) return instance;
    const auto panel = UIManager::UITopRootTr()->At("FadePanel");
    instance = panel->Add<FadeScreen>();
    instance->fadeBg = panel->Get<engine::Image>();
    return instance;
}

void FadeScreen::FadeBlackThenBack(float duration, std::function<void()> onFadeTo,
                                   std::function<void()> onFadeBack) {
    if (!GetInstance()) return;
    instance->curDuration = duration;
    instance->fadeToCallback = std::move(onFadeTo);
    instance->fadeBackCallback = std::move(onFadeBack);
    // Hide leaves the image black, so it is made clear before the node is shown; otherwise the
    // fade would start from full black.
    instance->fadeBg->SetColor(engine::colors::clear);
    instance->GetNode().SetActive(true);
    instance->FadeAlpha(1, duration, &FadeScreen::OnBlack);
}

void FadeScreen::FadeSplash(float duration) {
    if (!GetInstance()) return;
    instance->fadeBg->SetColor(engine::colors::black);
    instance->GetNode().SetActive(true);
    instance->FadeAlpha(0, duration, &FadeScreen::Hide);
}

void FadeScreen::StopFade() {
    if (instance) instance->Hide();
}

void FadeScreen::FadeAlpha(float alpha, float seconds, void (FadeScreen::*then)()) {
    engine::tween::Fade(*fadeBg, alpha, seconds).OnComplete(engine::Bind(this, then));
}

void FadeScreen::OnBlack() {
    CallGuarded(fadeToCallback);
    TimeManager::RunAfterTime(holdSeconds, engine::Bind(this, &FadeScreen::FadeBack));
}

void FadeScreen::FadeBack() {
    FadeAlpha(0, curDuration, &FadeScreen::OnClear);
}

void FadeScreen::OnClear() {
    // The callback runs while the node is still active, with the overlay already faded out.
    CallGuarded(fadeBackCallback);
    Hide();
}

void FadeScreen::Hide() {
    GetNode().SetActive(false);
    fadeBg->SetColor(engine::colors::black);
}

}  // namespace game
