#pragma once

namespace game {

// The turning points of a run, each of which concerns many modules. The first four are the start-up chain,
// in order; it pauses for the choice of language on the first run, and then for the link to the drone.
class EventHook {
public:
    static void OnGameInited();
    static void OnLoadLocalData();
    static void OnFirstSetLanguage();
    static void OnConnectSerialOk();

    static void OnQuitFight();
    // Call after storing the new display mode.
    static void OnChangeViewMode();
    static void OnGetQ36Input() {}
};

}  // namespace game
