/*
 * Sets the check mark and the label's colour from the same flag, so the two cannot disagree.
 */
#include "game/menus/settings/choice_mark.h"

#include "game/core/ui/gui_helper.h"

namespace game {

void MarkChoice(const engine::Ref<engine::Node>& button, bool isMarked, std::string_view labelName) {
    button->At("Checkmark")->SetActive(isMarked);
    GuiHelper::SetUITxtColor(button->At(labelName), isMarked);
}

}  // namespace game
