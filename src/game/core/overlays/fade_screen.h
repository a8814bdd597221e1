#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

// The black overlay behind which a stage restarts or a craft is put back.
class FadeScreen : public engine::Component {
public:
    // Fades to black over `duration`, calls `onFadeTo`, holds half a second, fades back over `duration` and
    // calls `onFadeBack`. A fade that is still under way goes on with the new duration and callbacks.
    static void FadeBlackThenBack(float duration, std::function<void()> onFadeTo = {},
                                  std::function<void()> onFadeBack = {});
    // Fades in from black.
    static void FadeSplash(float duration);
    // Hides the overlay. The callbacks of a running fade still come.
    static void StopFade();

    // Sets the overlay up on first use; empty without a UI manager.
    static engine::Ref<FadeScreen> GetInstance();

private:
    void FadeAlpha(float alpha, float seconds, void (FadeScreen::*then)());
    void OnBlack();
    void FadeBack();
    void OnClear();
    void Hide();

    static inline engine::Ref<FadeScreen> instance;

    engine::Ref<engine::Image> fadeBg;
    float curDuration = 0;
    std::function<void()> fadeToCallback;
    std::function<void()> fadeBackCallback;
};

}  // namespace game
