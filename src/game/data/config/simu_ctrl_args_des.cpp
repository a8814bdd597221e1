/*
 * Explains a parameter in two steps: its name selects the first matching row, whose number, turned
 * into text, is the key of the description.
 */
#include "game/data/config/simu_ctrl_args_des.h"

#include "game/core/helpers/string_helper.h"
#include "game/data/texts/description_data.h"

namespace game {

std::string SimuCtrlArgsDesMgr::GetSimuCtrlArgsDes(std::string_view itemName) {
    const auto rows = Where(&SimuCtrlArgsDesItem::argsName, itemName);
    if (rows.empty()) return {};
    return DescriptionDataMgr::GetDescritionById(StringHelper::GetStringFromFloat(rows.front()->desId));
}

}  // namespace game
