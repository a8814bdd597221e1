#pragma once

#include "game/core/ui/panel.h"

namespace game {

// A window over the main menu with a link to the maker's web site and a card for each of its products.
class SettingsAboutPanel : public Panel<SettingsAboutPanel> {
public:
    static constexpr auto templatePath = "Settings/SettingsAboutPanel";

    class SettingsAboutLogic : public CopyLogic<SettingsAboutLogic> {
    public:
        void Init();
    };

private:
    void OnInit() override { copies.Attach(GetNode()); }

    LayoutCopies<SettingsAboutLogic> copies;
};

}  // namespace game
