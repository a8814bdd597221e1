#pragma once

namespace game {

// The main menu.
class InitCtrlMgr {
public:
    static void InitInstance() {}
    static void Open() {}
    static void Clear() {}
};

}  // namespace game
