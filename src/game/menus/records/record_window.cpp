/*
 * Plays the closing effect or the screenshot effect on one copy and hands on the owner's `clear`
 * to run at the end.
 */
#include "game/menus/records/record_window.h"

#include "engine/platform/application.h"
#include "game/core/app/time_manager.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_manager.h"

namespace game::record_window {
namespace {

constexpr auto screenshotName = "screenshot_.png";
constexpr float flashSeconds = 1;

}  // namespace

void Exit(engine::Node& copy, std::function<void()> clear) {
    GameHelper::PlayeUIBtnAudio();
    // The closing effect is given the window alone, so the dimming is switched off separately, at
    // once.
    copy.At("AlphaBG")->SetActive(false);
    PanelHelper::PanelCloseEffect(copy.At("Panel"), std::move(clear));
}

void Share(engine::Node& copy, std::function<void()> clear) {
    GameHelper::PlayeUIBtnAudio();
    const engine::Ref<engine::Node> flash = copy.At("EffectGo");
    // The flash waits for the capture to report back, which keeps it out of the picture.
    const auto onSaved = [flash, clear = std::move(clear)] {
        PanelHelper::ScreenShotEffect(flash, flashSeconds);
        // The timer starts together with the flash and lasts just as long, so `clear` comes as the
        // flash ends.
        TimeManager::RunAfterTime(flashSeconds, engine::Bind(flash.Get(), clear));
    };
    UIManager::CaptureScreenshotForShare((engine::Application::PersistentFolder() / screenshotName).string(),
                                         engine::Bind(&copy, onSaved));
}

}  // namespace game::record_window
