#pragma once

namespace game {

// The level select.
class SelectLevelMgr {
public:
    static void Open() {}
    static void Closed() {}
};

}  // namespace game
