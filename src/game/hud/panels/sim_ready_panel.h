#pragma once

namespace game {

// The simulator's ready panel.
class SimReadyPanel {
public:
    static void Open() {}
    static void Closed() {}
};

}  // namespace game
