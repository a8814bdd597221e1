/*
 * Looks up a description row and lets TranslationOf pick its language.
 */
#include "game/data/texts/description_data.h"

#include "game/data/texts/translation.h"

namespace game {

std::string DescriptionDataMgr::GetDescritionById(std::string_view id) {
    return TranslationOf(GetDataItemById(id));
}

}  // namespace game
