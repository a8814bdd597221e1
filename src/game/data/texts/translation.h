#pragma once

#include <string>

#include "game/data/profile/player_info_store.h"

namespace game {

// A row's text in the profile's language; empty for a missing row or a language that the game lacks.
template <class Item>
std::string TranslationOf(const Row<Item>& row) {
    if (!row) return {};
    switch (PlayerInfoStore::Language()) {
        case LanguageType::Chinese:
            return row->chinese;
        case LanguageType::English:
            return row->english;
    }
    return {};
}

}  // namespace game
