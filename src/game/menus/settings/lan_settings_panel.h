#pragma once

#include "game/core/ui/panel.h"
#include "game/data/profile/player_info_store.h"

namespace game {

// Asks for the language on the first run. Start-up waits here, and goes on when the panel is closed by either
// of its two buttons.
class LanSettingsPanel : public Panel<LanSettingsPanel> {
public:
    static constexpr auto templatePath = "Settings/LanSettingsPanel";
    static constexpr bool isOnTopRoot = true;

    // Also writes the profile.
    static void Clear();

private:
    void OnInit() override { InitElements(); }
    void InitElements();
    void RefreshLanguage();
    void Choose(LanguageType language);
    void UpdateLanguageMark(std::string_view buttonName, bool isMarked);
    static void Finish();

    engine::Ref<engine::Node> contentRoot;
};

}  // namespace game
