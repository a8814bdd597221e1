/*
 * Collects copies of the prop rows whose stageType equals the given SimCrossType, empty when none
 * match.
 */
#include "game/data/actors/edit_prop_data.h"

namespace game {

std::vector<EditPropDataItem> EditPropDataMgr::GetDataBySimType(SimCrossType type) {
    std::vector<EditPropDataItem> props;
    for (const auto& prop : Where(&EditPropDataItem::stageType, static_cast<int>(type)))
        props.push_back(*prop);
    return props;
}

}  // namespace game
