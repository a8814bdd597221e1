/*
 * Runs one round of teaching a remote button. BeginSetBtn shows the prompt, the first input swaps
 * it for the success tip and goes on to the tab, and a timer then closes the pop-up. Whether the
 * prompt is still showing tells the first input from later ones, and isSetting turns away inputs
 * outside a round.
 */
#include "game/menus/settings/remote_btn_mgr.h"

#include "game/core/app/time_manager.h"
#include "game/data/texts/language_id.h"
#include "game/flight/input/remote_input.h"
#include "game/menus/settings/settings_remote_panel.h"

namespace game {
namespace {

constexpr float successSeconds = 1;

}  // namespace

void RemoteBtnMgr::Init(engine::Ref<SettingsRemotePanel> logicRoot) {
    logicParent = std::move(logicRoot);
    checkGo = At("Check");
    sucessTipGo = At("SuccessTip");
    BindClick("Check/Button", &RemoteBtnMgr::OnCancellClick);
    BindBackKey("Check/Button");
    SetText("SuccessTip", LanguageId::SETTING_REMOTESUC);
    SetButtonText("Check", LanguageId::SETTING_REMOTETIPS);
    SetButtonText("Check/Button", LanguageId::GAME_CANCELL);
}

void RemoteBtnMgr::BeginSetBtn(RemoteBtnSetType /*btnType*/) {
    Active(true);
    checkGo->SetActive(true);
    sucessTipGo->SetActive(false);
    isSetting = true;
}

void RemoteBtnMgr::DoCancelAction() {
    checkGo->SetActive(false);
    Active(false);
}

void RemoteBtnMgr::OnShown() {
    // Subscribed only between being shown and being hidden, so a closed pop-up does not take the
    // remote's buttons.
    RemoteInput::GetInstance()->onBtnInput.Add(this, &RemoteBtnMgr::OnBtnInput);
}

void RemoteBtnMgr::OnHidden() {
    // The remote input may already be gone by the time the pop-up is hidden, hence the test.
    if (const auto input = RemoteInput::GetInstance()) input->onBtnInput.Remove(this);
}

void RemoteBtnMgr::OnBtnInput(int eventId) {
    if (!isSetting) return;
    // Only the first button starts the timer: a second one could run out in the middle of the next learning.
    if (checkGo->IsActive()) {
        TimeManager::RunAfterTime(successSeconds, engine::Bind(this, &RemoteBtnMgr::FinishSetting));
    }
    // Further buttons within the same second get this far too: each is handed to the tab, while
    // the timer of the first runs on.
    checkGo->SetActive(false);
    sucessTipGo->SetActive(true);
    logicParent->OnSetBtnEvent(eventId);
}

void RemoteBtnMgr::OnCancellClick() {
    // The cancel goes through the tab to all its copies, because closing this pop-up alone would
    // leave the others waiting.
    logicParent->ForAllCopies(&SettingsRemotePanel::CancelLearning);
}

void RemoteBtnMgr::FinishSetting() {
    sucessTipGo->SetActive(false);
    Active(false);
    isSetting = false;
}

}  // namespace game
