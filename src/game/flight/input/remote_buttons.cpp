#include "game/flight/input/remote_buttons.h"

#include <fmt/format.h>

#include "game/data/texts/language_data.h"
#include "game/data/texts/language_id.h"

namespace game::remote_buttons {

std::string Name(int id) {
    switch (id) {
        case space:
            return LanguageDataMgr::GetLanguageTxt(LanguageId::SETTING_KEY_SPACE);
        case r:
            return "R";
        case m:
            return "M";
        default:
            break;
    }
    if (id < firstOfJoystick) return std::to_string(id);
    // Counted from 1, as the buttons are on most devices and in the system's settings.
    return fmt::format(fmt::runtime(LanguageDataMgr::GetLanguageTxt(LanguageId::SETTING_DEVICE_BUTTON)),
                       id - firstOfJoystick + 1);
}

}  // namespace game::remote_buttons
