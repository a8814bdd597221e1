/*
 * Fetches the row of upper bounds by an id kept in DataConsts, so both tables must be loaded
 * first.
 */
#include "game/data/config/simu_ctrl_args.h"

#include "game/data/config/fight_consts.h"

namespace game {

Row<SimuCtrlArgsItem> SimuCtrlArgsMgr::GetMaxParamSettings() {
    return GetDataItemById(FightConsts::simMaxParamSettingId());
}

}  // namespace game
