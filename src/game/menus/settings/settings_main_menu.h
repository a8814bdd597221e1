#pragma once

#include "game/core/ui/panel.h"

namespace game {

enum class LanguageType;

// One copy of the settings menu, whose two pages slide into each other.
class SettingsMainMenuLogic : public CopyLogic<SettingsMainMenuLogic> {
public:
    void Init();
    void RefreshLanguage() const;

    // To the language page and back, in this copy alone.
    void DoLanSetBtnClick() const;
    void DoSaveBtnClick() const;

private:
    void ChooseLanguage(LanguageType language);
    void OnSaveBtnClick();
    void UpdateLanBtnsMark() const;

    engine::Ref<engine::Node> menuTr;
    engine::Ref<engine::Node> lanSelectTr;
};

// The small window behind the gear button. It leads to the game's settings and lets the player change the
// language. The menu beneath it stays shown.
class SettingsMainMenu : public Panel<SettingsMainMenu> {
public:
    static constexpr auto templatePath = "Settings/SettingsMainMenu";

    // Destroys the menu at once.
    static void Clear();
    static void Close() { Closed(); }

    // Re-reads the texts of this menu and of those that can lie beneath it.
    static void OnSetLanguage();

private:
    void OnInit() override;

    LayoutCopies<SettingsMainMenuLogic> copies;
};

}  // namespace game
