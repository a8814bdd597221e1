#pragma once

namespace game {

// The choice of language on the first run.
class LanSettingsPanel {
public:
    static void Open() {}
};

}  // namespace game
