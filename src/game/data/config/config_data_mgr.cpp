/*
 * Walks the table list in order: each file is fetched by a web request, waited for, and its text
 * handed to that table's own init function. The first request that reports an error ends the walk,
 * so readiness and the progress update are reached only once every table has been built.
 */
#include "game/data/config/config_data_mgr.h"

#include <fmt/format.h>

#include "engine/platform/web_request.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/config/data_init_tab.h"

namespace game {

namespace {

constexpr float progressWhenLoaded = 0.5f;

}  // namespace

std::string ConfigDataMgr::GetTableFilePath(std::string_view tableName) {
    if (tableName.empty()) {
        Logger::LogError("ConfigDataManager ----------------> tableName is null !!");
        return {};
    }
    // The table name is also the file name: "DataConsts" gives "Config/DataConsts.bin" below the
    // streaming folder.
    return SceneHelper::GetStreamingFilePath(fmt::format("Config/{}.bin", tableName));
}

Handle<ConfigDataMgr::TransRecordData> ConfigDataMgr::GetDibaiRecordData() {
    if (IsInited()) return instance->recordData;
    Logger::LogError("GetDIbaiRecordData ----instance is not inited!!");
    return nullptr;
}

engine::Routine ConfigDataMgr::CheckVersion() {
    engine::WebForm form;
    form.AddField("a", 10);
    const auto request = std::make_shared<engine::WebRequest>("", form);
    co_await engine::Finished(request);
}

// A broken table throws out of the routine, which the engine logs.
engine::Routine ConfigDataMgr::LoadDataFromFile() {
    // The reference to the entry outlives each wait, because the entries are constants with static
    // storage.
    for (const DataInitTab::Entry& table : DataInitTab::dataInitFuncTab()) {
        const auto request = std::make_shared<engine::WebRequest>(GetTableFilePath(table.tableName));
        co_await engine::Finished(request);
        if (!request->Error().empty()) {
            Logger::LogError(fmt::format("ConfigDataManager ----> Error when loading table {}  error :  {}",
                                         table.tableName, request->Error()));
            // Leaving here skips BecomeReady. Tables built before this one keep their rows.
            co_return;
        }
        table.init(request->Text());
    }
    BecomeReady();
    UILoading::UpdateUI(progressWhenLoaded, "");
}

}  // namespace game
