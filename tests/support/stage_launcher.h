#pragma once

#include <optional>
#include <string>

#include "game/data/play/play_mode.h"
#include "game/data/profile/player_info_store.h"
#include "support/driver.h"

// Short cuts past the menus, for whatever is about the stages themselves.
namespace support {

// Starts the game and runs it to the main menu, as someone who has chosen a language before.
void StartToMenu(Driver& driver, game::LanguageType language = game::LanguageType::English);

// Loads a stage as its card's Play button does, locked or not, starting the game or leaving another stage
// first if need be, and waiting for the main menu, which comes once the link to the drone first answers. It
// returns once the stage is built: behind its ready panel, if it has one. The control mode is that of the
// stage's family unless one is given.
void EnterStage(Driver& driver, const std::string& stageId, std::optional<game::CtrlMode> control = {});

// Waits for the drone's fix, clicks Start on the ready panel if there is one, and returns when play has
// begun.
void PressStart(Driver& driver);

// The last two together.
void StartStage(Driver& driver, const std::string& stageId, std::optional<game::CtrlMode> control = {});

}  // namespace support
