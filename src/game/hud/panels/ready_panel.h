#pragma once

namespace game {

// The panel that waits for the pilot before a stage starts.
class ReadyPanel {
public:
    static void UpdateHeightInfo(float /*curHeight*/) {}
};

}  // namespace game
