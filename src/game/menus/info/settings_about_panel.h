#pragma once

namespace game {

// The about panel.
class SettingsAboutPanel {
public:
    static void Open() {}
};

}  // namespace game
