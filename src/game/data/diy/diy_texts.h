#pragma once

#include <string>
#include <vector>

#include "game/data/ordered_map.h"

namespace game {

// A DIY stage or item as a list of texts, the form in which it is exchanged with the profile.
using DiyTexts = std::vector<std::string>;
using DiyTextTable = OrderedMap<DiyTexts>;

inline DiyTextTable DiyTableOf(std::string id, DiyTexts texts) {
    DiyTextTable table;
    table.Set(std::move(id), std::move(texts));
    return table;
}

// Hands the texts out to the fields in order. Fields beyond the last text keep their values.
inline void AssignDiyTexts(const DiyTexts& texts, std::initializer_list<std::string*> fields) {
    auto text = texts.begin();
    for (std::string* field : fields) {
        if (text != texts.end()) *field = *text++;
    }
}

}  // namespace game
