/*
 * Applies a language as soon as its button is clicked, and relabels this panel and the loading
 * screen to match. Either closing button leads to Finish, which reports the choice, marks the
 * first run as over and clears the panel, and clearing it saves the data.
 */
#include "game/menus/settings/lan_settings_panel.h"

#include "game/core/app/event_hook.h"
#include "game/core/overlays/ui_loading.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/texts/language_data.h"
#include "game/menus/settings/choice_mark.h"

namespace game {

void LanSettingsPanel::Clear() {
    // With no panel open, the save is skipped as well.
    if (!instance) return;
    PlayerLocalDataMgr::SaveData();
    Panel::Clear();
}

void LanSettingsPanel::InitElements() {
    PanelHelper::PanelOpenEffect(At("Panel"));
    // Needed by the button lookups below, and later by Choose when it updates the marks.
    contentRoot = At("Panel/Content");
    BindClick("Panel/Content/Chinese", &LanSettingsPanel::Choose, LanguageType::Chinese);
    BindClick("Panel/Content/English", &LanSettingsPanel::Choose, LanguageType::English);
    for (const char* button : {"ExitBtn", "OkBtn"}) {
        UIEventManager::RegisterClickEvent(contentRoot->At(button), &LanSettingsPanel::Finish);
    }
    BindBackKey("Panel/Content/ExitBtn");
    RefreshLanguage();
}

void LanSettingsPanel::RefreshLanguage() {
    SetText("Panel/Content/Title", LanguageId::SETTING_LANGUAGE);
    SetButtonText("Panel/Content/OkBtn", LanguageId::APP_QUIT_ENSURE);
}

void LanSettingsPanel::Choose(LanguageType language) {
    // The language is stored first, so that the texts refreshed below are looked up in the new
    // one.
    PlayerInfoStore::SetLanguage(language);
    UpdateLanguageMark("Chinese", language == LanguageType::Chinese);
    UpdateLanguageMark("English", language == LanguageType::English);
    RefreshLanguage();
    UILoading::UpdateLanguage();
}

// Called for both buttons on each choice, so marking one clears the other. A button missing from
// the layout is passed over.
void LanSettingsPanel::UpdateLanguageMark(std::string_view buttonName, bool isMarked) {
    if (const engine::Ref<engine::Node> button = contentRoot->Find(buttonName)) MarkChoice(button, isMarked);
}

void LanSettingsPanel::Finish() {
    EventHook::OnFirstSetLanguage();
    // Must come before Clear, whose save would otherwise still hold the old flag.
    PlayerInfoStore::SetIsFistRunApp(false);
    Clear();
}

}  // namespace game
