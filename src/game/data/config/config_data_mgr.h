#pragma once

#include <string>
#include <string_view>

#include "game/core/app/manager.h"
#include "game/data/handle.h"

namespace com::norvane::game {
class TransRecordData;
}  // namespace com::norvane::game

namespace game {

// Loads the config tables at start-up, one after another, and reports itself ready after the last. A table
// that is missing or broken is logged and ends the loading, so the game stays on its loading screen.
class ConfigDataMgr : public Manager<ConfigDataMgr> {
public:
    using TransRecordData = com::norvane::game::TransRecordData;

    static std::string GetTableFilePath(std::string_view tableName);

    // The recorded flight of the demo stage. None ships yet, so this is always empty.
    static Handle<TransRecordData> GetDibaiRecordData();

    // For tables that are updated from a server. There is no address to ask yet.
    static engine::Routine CheckVersion();
    static std::string GetCurVersion() { return {}; }

    void Init() { StartRoutine(LoadDataFromFile()); }
    void OnAdded() override { BecomeInstance(); }
    void OnStart() override { Init(); }

private:
    engine::Routine LoadDataFromFile();

    Handle<TransRecordData> recordData;
};

}  // namespace game
