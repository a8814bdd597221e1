/*
 * Turns a list of manager types into one constant array that pairs each table's name with the
 * function that parses it. The loader walks this array, so a new table is loaded only once its
 * manager stands in the list.
 */
#include "game/data/config/data_init_tab.h"

#include <array>

#include "game/data/actors/edit_prop_data.h"
#include "game/data/actors/effect_data.h"
#include "game/data/actors/gift_data.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/npc_setting_data.h"
#include "game/data/actors/obstacle_data.h"
#include "game/data/actors/player_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/config/data_consts.h"
#include "game/data/config/medal_data.h"
#include "game/data/config/simu_ctrl_args.h"
#include "game/data/config/simu_ctrl_args_des.h"
#include "game/data/config/sound_data.h"
#include "game/data/stages/check_point_data.h"
#include "game/data/stages/guide_data.h"
#include "game/data/stages/mission_data.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/type_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_data.h"

namespace game {

namespace {

// Expands to one entry for each type, in the order given: DataConstsMgr yields "DataConsts" and
// its inherited InitData. InitData must stay static to fit the plain function pointer, and the
// array's type is deduced from the entries, so the list cannot be empty.
template <class... Managers>
constexpr std::array entriesOf{DataInitTab::Entry{Managers::tableName, &Managers::InitData}...};

}  // namespace

std::span<const DataInitTab::Entry> DataInitTab::dataInitFuncTab() {
    // The span refers to static storage and so outlives the call.
    return entriesOf<CheckPointDataMgr, DataConstsMgr, DescriptionDataMgr, EditPropDataMgr, EffectDataMgr,
                     GiftDataMgr, GuideDataMgr, LanguageDataMgr, MissionDataMgr, NpcDataMgr,
                     NpcSettingDataMgr, ObStacleDataMgr, PlayerDataMgr, RoleDataMgr, SceneDataMgr,
                     SimuCtrlArgsDesMgr, SimuCtrlArgsMgr, SoundDataMgr, StageDataMgr, TypeDataMgr,
                     WeaponDataMgr, MedalDataMgr>;
}

}  // namespace game
