/*
 * Fills three help sections from the language table and closes the window with an effect.
 */
#include "game/menus/info/sim_diy_help_panel.h"

#include <fmt/format.h>

#include "game/core/ui/panel_helper.h"
#include "game/data/texts/language_data.h"

namespace game {

void SimDiyHelpPanel::OnInit() {
    BindClick("Panel/BtnList/ExitBtn", &SimDiyHelpPanel::OnExit);
    SetText("Panel/BtnList/Title", LanguageId::SIM_HELPTITLE);
    FillSection("Panel/Content/Edit", LanguageId::SIM_EDITTITLE, LanguageId::SIM_EDITCONTENT);
    FillSection("Panel/Content/Level", LanguageId::SIM_LEVELTITLE, LanguageId::SIM_LEVELCONTENT);
    FillSection("Panel/Content/Rule", LanguageId::SIM_RULETITLE, LanguageId::SIM_RULECONTENT);
}

void SimDiyHelpPanel::OnReopen() {
    PanelHelper::PanelOpenEffect(At("Panel"));
}

void SimDiyHelpPanel::FillSection(const std::string& section, LanguageId title, LanguageId content) const {
    SetText(section + "/Title", title);
    // Each {} in the translated text becomes a blank line, so "A{}B" shows as two paragraphs. The
    // text is a format string known only at run time, and a literal brace in it must be doubled.
    SetText(section + "/Text", fmt::format(fmt::runtime(LanguageDataMgr::GetLanguageTxt(content)), "\n\n"));
}

void SimDiyHelpPanel::OnExit() {
    At("AlphaBG")->SetActive(false);
    // Clear waits in the callback, since the effect still needs the panel.
    PanelHelper::PanelCloseEffect(At("Panel"), [] { Clear(); });
}

}  // namespace game
