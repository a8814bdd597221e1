/*
 * Turns the guideInfo text of a stage row into tagged nodes under its own. Init splits the text
 * into entries, CreatePropsByRoleInfo splits an entry into a role and its poses, and
 * CreateOnGuideProp builds one prop for each pose. What cannot be resolved is skipped, and the
 * rest is still placed.
 */
#include "game/stage/props/guide_prop_mgr.h"

#include "engine/assets/template.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/role_data.h"
#include "game/data/stages/stage_data.h"

namespace game {

void GuidePropMgr::Init(Row<StageDataItem> stageData) {
    curStageData = std::move(stageData);
    for (const std::string& entry : StringHelper::GetInfoListBySymbol(curStageData->guideInfo, ';')) {
        CreatePropsByRoleInfo(entry);
    }
}

void GuidePropMgr::CreatePropsByRoleInfo(const std::string& roleInfo) {
    const auto roleAndPoses = StringHelper::GetInfoListBySymbol(roleInfo, ':');
    if (roleAndPoses.size() < 2) return;
    // The index restarts with each entry: role "7" with two poses gives "7_0" and "7_1", and a
    // second entry for role "7" gives the same names again.
    int idx = 0;
    for (const std::string& pose : StringHelper::GetInfoListBySymbol(roleAndPoses[1], '+')) {
        CreateOnGuideProp(roleAndPoses[0], idx++, pose);
    }
}

void GuidePropMgr::CreateOnGuideProp(const std::string& roleId, int idx, const std::string& trans) {
    const Row<RoleDataItem> role = RoleDataMgr::GetDataItemById(roleId);
    const auto mould = role ? AssetManager::GetAssetSync<engine::Template>(role->modelPath) : nullptr;
    // Both an unknown role and a model that yields no template end here.
    if (!mould) return;
    const auto prop = SceneHelper::InstantiateToParent(mould, GetNode(), fmt::format("{}_{}", roleId, idx));
    prop->SetTag(TagConsts::npcTag);
    GameHelper::SetGoTransByStr(prop, trans);
}

}  // namespace game
