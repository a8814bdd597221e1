#pragma once

namespace game {

// The telemetry overlay.
class DisAndVotage {
public:
    static void Open() {}
};

}  // namespace game
