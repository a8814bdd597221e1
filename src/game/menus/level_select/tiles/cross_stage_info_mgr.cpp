/*
 * Adapts the stage tile to races: a free flight shows a landscape picture, and the previous stage
 * is found by counting its id down.
 */
#include "game/menus/level_select/tiles/cross_stage_info_mgr.h"

#include <algorithm>

#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/numbers.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/stages/stage_data.h"

namespace game {

void CrossStageInfoMgr::ShowSavedStars(int count) {
    if (ItemData->Mode() == PlayMode::FreeFlyMode) {
        At("StarMarks")->SetActive(false);
        At("Lock")->SetActive(false);
        At("Landscape")->SetActive(true);
        GuiHelper::ChangeSprite(At("Landscape"), AtlasConsts::stageSelectAtlas, ItemData->stageIcon);
    }
    // Reached by free flights too, which replace only the marks, the lock and the picture.
    At("Stars")->SetActive(true);
    SetStarsCount(count);
}

std::string CrossStageInfoMgr::FirstStageId() const {
    return FightConsts::crossFirstStageId();
}

std::string CrossStageInfoMgr::PreviousStageName() const {
    // Ids are numbers kept as text: stage 12 looks for 11. If no such id exists, the base class
    // supplies the name.
    const std::string previousId = std::to_string(ParseInt(ItemData->stageId) - 1);
    const auto ids = StageDataMgr::GetDataItemIdArray();
    if (std::ranges::find(ids, previousId) == ids.end()) return StageTile::PreviousStageName();
    return StageDataMgr::GetDataItemById(previousId)->stageName;
}

}  // namespace game
