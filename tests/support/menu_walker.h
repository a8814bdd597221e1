#pragma once

#include <string>
#include <string_view>

#include "game/menus/main_menu/entrance_type.h"
#include "support/driver.h"

// Walks the menus by real clicks, in whichever layout is in force.
namespace support {

// The path of a widget in the copy that the player sees: "InitMain/Normal/..." or "InitMain/Goggle/Left/...".
std::string InCopy(std::string_view panel, std::string_view path);

// Stores the display mode and tells the game, as the settings do.
void SwitchLayout(Driver& driver, bool goggles);

// Clicks an entrance of the main menu, or runs the handler of a hidden one. For an entrance with a list of
// stages it returns once the first stage's card has opened.
void OpenEntrance(Driver& driver, game::EntranceType entrance);

// The path of the level select's tile for a stage, counted from 1; the endless tile follows the last fight.
std::string TilePath(int number);
// Scrolls that tile into view and clicks it, locked or not.
void ChooseTile(Driver& driver, int number);
// "Sky", "Ground" or "Free", among the simulated races.
void ChooseTab(Driver& driver, std::string_view tab);

// Clicks Play on the stage card, and returns once the stage controller is there.
void PressPlay(Driver& driver);

}  // namespace support
