#pragma once

#include "game/core/app/event_hook.h"
#include "game/core/app/time_manager.h"
#include "game/core/overlays/ui_loading.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "support/game_test.h"

namespace game {

// The game with its managers ready and its profile loaded, held before the link to the drone and with
// nothing on the screen.
class CoreTest : public support::GameTest {
protected:
    void SetUp() override {
        Start();
        RunUntil([] { return PlayerInfoStore::IsInited(); });
        RunFrames(3);
        if (IsShown("LanSettingsPanel")) Find("LanSettingsPanel")->SetActive(false);
        UILoading::Show(false);
    }

    static void SwitchTo(DisplayMode mode) {
        PlayerInfoStore::SetDisplayMode(mode);
        EventHook::OnChangeViewMode();
    }
};

}  // namespace game
