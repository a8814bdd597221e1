#pragma once

#include <string>

#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/proto_helper.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "support/game_test.h"

namespace game {

// The real game, run as far as the loaded profile, with access to the profile's file.
class DataTest : public support::GameTest {
protected:
    void StartAndLoad() {
        Start();
        RunUntil(PlayerInfoStore::IsInited, 10, "the profile to load");
    }

    std::string ProfilePath() const { return DataFolder() / "playerdata.bin"; }

    static std::string BytesAt(const std::string& path) {
        return std::string(AsText(*FileHelper::ReadBytes(path)));
    }
    void WriteProfile(std::string_view bytes) const {
        FileHelper::WriteAllBytesToPath(ProfilePath(), AsBytes(bytes));
    }
    PlayerDataStore SavedProfile() const {
        return ProtoHelper::Deserialize<PlayerDataStore>(AsBytes(BytesAt(ProfilePath())));
    }

    // Starts on a file that holds `profile`.
    void StartWith(const PlayerDataStore& profile) {
        WriteProfile(profile.SerializeAsString());
        StartAndLoad();
    }
};

}  // namespace game
