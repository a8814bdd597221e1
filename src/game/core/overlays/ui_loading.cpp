/*
 * Keeps one loading screen and passes progress and messages to its three layout copies.
 * GetInStance must have succeeded once before the other static calls have an effect, since they
 * return quietly while `instance` is null. Reports run through RefreshUI, which shows the screen,
 * updates the copies and picks the visible layout. A message given by id is also remembered, so
 * that UpdateLanuage can look it up again.
 */
#include "game/core/overlays/ui_loading.h"

#include <fmt/format.h>

#include "game/core/helpers/logger.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/texts/language_data.h"
#include "game/stage/fight_manager.h"

namespace game {
namespace {

constexpr float percentAtFullBar = 98;  // a full bar is still followed by a moment of setting up
constexpr float keepBar = -1;

}  // namespace

engine::Ref<UILoading> UILoading::GetInStance() {
    // Null is returned while the UI root does not exist, and a later call tries again.
    if (instance || !UIManager::UILoadingRootTr()) return instance;
    const auto node = UIManager::UILoadingRootTr()->At("Loading");
    node->SetActive(true);
    instance = node->Add<UILoading>();
    instance->copies.Attach(*node);
    instance->FollowDisplayMode(&UILoading::UpdateLanguage);
    instance->RefreshUI(0, {});
    return instance;
}

void UILoading::UpdateUI(float value, std::string_view log) {
    if (instance) instance->RefreshUI(value, log);
}

void UILoading::UpdateUIWithLanguageId(float value, LanguageId lanId) {
    if (instance) instance->RefreshUIWithLanId(value, lanId);
}

void UILoading::UpdateLanguage() {
    if (instance) instance->UpdateLanuage();
}

void UILoading::Show(bool show) {
    if (!instance) return;
    if (show && instance->GetNode().IsActive()) return UIManager::UpdateExitGoggleBtn(false);
    instance->Active(show);
    // Once the screen is hidden, the button comes back only in goggle mode outside a fight.
    if (!show) UIManager::UpdateExitGoggleBtn(!FightManager::IsInFightScene() && Layouts::IsGoggleMode());
}

void UILoading::RefreshUI(float value, std::string_view log) {
    Show(true);
    // All three, so that the bar keeps its place when the display mode changes under it.
    copies.ForEach(&LoadingUI::UpdateUI, value, log);
    copies.ShowCurrent();
}

void UILoading::RefreshUIWithLanId(float value, LanguageId lanId) {
    // Rejected before it is stored, so curLanId keeps the last accepted id.
    if (static_cast<int>(lanId) <= 0)
        return Logger::LogError("RefreshUIWithLanId language is null or empty!");
    curLanId = lanId;
    RefreshUI(value, LanguageDataMgr::GetLanguageTxt(lanId));
}

void UILoading::UpdateLanuage() {
    if (curLanId) {
        // keepBar is negative, so the copies skip the bar and the percentage and replace just the
        // message.
        RefreshUIWithLanId(keepBar, *curLanId);
    } else {
        copies.ShowCurrent();  // the profile has just been loaded, and may ask for the goggle layout
    }
}

void UILoading::LoadingUI::UpdateUI(float value, std::string_view log) {
    if (value >= 0) {
        GuiHelper::SetSliderVal(At("Progress"), value);
        // The cast drops the fraction: 0.5 gives 49%, 0.25 gives 24% (from 24.5), and 1 gives 98%.
        SetText("Percentage", fmt::format("{}%", static_cast<int>(value * percentAtFullBar)));
    }
    if (!log.empty()) SetText("Text", log);
}

}  // namespace game
