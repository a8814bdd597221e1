#include "game/flight/input/remote_buttons.h"

#include <fmt/format.h>

#include "game/data/profile/player_info_store.h"

namespace game::remote_buttons {

std::string Name(int id) {
    const bool isChinese = PlayerInfoStore::Language() == LanguageType::Chinese;
    switch (id) {
        case space:
            return isChinese ? "空格键" : "Space";
        case r:
            return "R";
        case m:
            return "M";
        default:
            break;
    }
    if (id < firstOfJoystick) return std::to_string(id);
    // Counted from 1, as the buttons are on most devices and in the system's settings.
    return fmt::format(fmt::runtime(isChinese ? "按键 {}" : "Button {}"), id - firstOfJoystick + 1);
}

}  // namespace game::remote_buttons
