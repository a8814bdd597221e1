#pragma once

#include "game/core/ui/panel.h"

namespace game {

// The two quadcopters. The numbers are the `guideType` of their paragraphs in the guide table.
enum class CopterType { K140 = 4, T330 = 5 };

// Introduces one quadcopter on a page that scrolls. Each language has a template with its own headings; the
// paragraphs come from the guide table.
class CopterIntroPanel : public Panel<CopterIntroPanel> {
public:
    static constexpr auto panelName = "CopterIntroPanel";
    static inline std::string_view templatePath;

    static void Open(CopterType cType);

private:
    using NodeRef = engine::Ref<engine::Node>;

    void OnInit() override;
    static std::vector<NodeRef> GetContentDes(const engine::Node& page);
    static void GetAllDesFromTable(const std::vector<NodeRef>& paragraphs);

    static inline CopterType copterType = CopterType::K140;
};

}  // namespace game
