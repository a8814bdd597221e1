#pragma once

namespace game {

// The choice of model.
class AirplaneOptionsPanel {
public:
    static void Open() {}
};

}  // namespace game
