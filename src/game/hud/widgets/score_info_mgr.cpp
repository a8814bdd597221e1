/*
 * Captions a score widget once, then rewrites its number on request, skipping a layout without a
 * score text.
 */
#include "game/hud/widgets/score_info_mgr.h"

#include "game/data/texts/language_id.h"

namespace game {

void ScoreInfoMgr::Init(int num) {
    SetText("Title", LanguageId::GAME_CUR_SCORE);
    Show(num);
}

void ScoreInfoMgr::Show(int num) const {
    if (GetNode().Find("Score")) SetText("Score", std::to_string(num));
}

}  // namespace game
