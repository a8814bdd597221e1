#pragma once

#include "game/core/ui/panel.h"

namespace game {

// Explains the DIY stage editor in three sections: editing, stages and rules.
class SimDiyHelpPanel : public Panel<SimDiyHelpPanel> {
public:
    static constexpr auto templatePath = "GameUI/SimDiyHelpPanel";

private:
    void OnInit() override;
    void OnReopen() override;
    void FillSection(const std::string& section, LanguageId title, LanguageId content) const;
    void OnExit();
};

}  // namespace game
