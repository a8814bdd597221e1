// Loads the input as the saved profile, reads and changes its progress as a won stage would, and saves it.

#include <fstream>

#include "game/data/profile/player_local_data_mgr.h"
#include "support/stage_launcher.h"

using namespace game;

// The game starts on the first input and keeps running for the later ones, so its state in memory
// carries over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto driver = [] {
        auto menu = std::make_unique<support::Driver>();
        support::StartToMenu(*menu);
        return menu;
    }();

    // Emptied so that no file saved for an earlier input is there to be loaded.
    for (const auto& file : std::filesystem::directory_iterator(driver->DataFolder())) {
        std::filesystem::remove(file);
    }
    // The stream is a temporary, closed at the end of this statement, so the whole input is on
    // disk before LoadData.
    std::ofstream(PlayerLocalDataMgr::filePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    PlayerLocalDataMgr::LoadData();
    for (const SaveGameType family : saveFamilies) {
        const float time = PlayerInfoStore::GetSaveTime(family, 1);
        PlayerInfoStore::SaveGameInfo(family, 2, PlayerInfoStore::GetTotalStarCountByType(family), time, 3);
    }
    PlayerInfoStore::AddTotalDis(1000);
    // Adds the loaded total to itself, so extreme values from the input go through the sum too.
    PlayerInfoStore::AddTotalTime(PlayerInfoStore::TotalTime());
    PlayerLocalDataMgr::SaveData();
    driver->RunFrames();
    return 0;
}
