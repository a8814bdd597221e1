#pragma once

namespace game {

// The player's records and medals.
class PlayerRecordPanel {
public:
    static void Open() {}
};

}  // namespace game
