#pragma once

namespace game {

// The simulator's parameters.
class SimParaPanel {
public:
    static void Open(bool /*fromMenu*/) {}
};

}  // namespace game
