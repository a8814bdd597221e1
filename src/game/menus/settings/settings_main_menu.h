#pragma once

namespace game {

// The settings menu.
class SettingsMainMenu {
public:
    static void Open() {}
};

}  // namespace game
