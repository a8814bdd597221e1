#pragma once

namespace game {

// The main menu.
class InitCtrlMgr {
public:
    static void InitInstance() {}
};

}  // namespace game
