/*
 * Picks a template by language and a page by quadcopter, then fills the page's paragraphs from the
 * guide table. Open leaves its choice in static members, which OnInit reads once the panel is
 * built. Paragraphs and table rows are matched purely by their order.
 */
#include "game/menus/info/copter_intro_panel.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/stages/guide_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_id.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"

namespace game {
namespace {

constexpr float englishFontSize = 16;
constexpr float chineseFontSize = 22;

bool IsEnglish() {
    return PlayerInfoStore::Language() == LanguageType::English;
}

}  // namespace

void CopterIntroPanel::Open(CopterType cType) {
    // Must be set before Panel::Open, because OnInit chooses the page and the table rows by it.
    copterType = cType;
    templatePath = IsEnglish() ? "GameUI/CopterIntroPanelEn" : "GameUI/CopterIntroPanel";
    Panel::Open();
}

void CopterIntroPanel::OnInit() {
    BindClick("ReturnBtn", [] {
        Clear();
        InitCtrlMgr::Open();
    });
    SetText("Title", LanguageId::STAGE_INTROTITLE);

    const NodeRef page = At(copterType == CopterType::K140 ? "Content/K140" : "Content/T330");
    page->SetActive(true);
    At<engine::ScrollView>("Content")->SetContent(page->Get<engine::Rect>());
    GetAllDesFromTable(GetContentDes(*page));
}

std::vector<CopterIntroPanel::NodeRef> CopterIntroPanel::GetContentDes(const engine::Node& page) {
    std::vector<NodeRef> paragraphs;
    // Rows are looked up by number, from 1, so the order of the child nodes does not matter. A
    // missing number is skipped: with Content1 and Content3 among three children, i = 2 finds
    // nothing.
    for (int i = 1; i <= page.ChildCount(); ++i) {
        const NodeRef row = page.Find(fmt::format("Content{}", i));
        if (!row) continue;
        for (const NodeRef& child : row->Children()) {
            if (child->Name() == "Des1" || child->Name() == "Des2") paragraphs.push_back(child);
        }
    }
    return paragraphs;
}

void CopterIntroPanel::GetAllDesFromTable(const std::vector<NodeRef>& paragraphs) {
    const auto rows = GuideDataMgr::GetDataItemByType(static_cast<int>(copterType));
    // Stops at the shorter list. Paragraphs without a table row keep the text of the template.
    for (size_t i = 0; i < std::min(rows.size(), paragraphs.size()); ++i) {
        const auto text = paragraphs[i]->At<engine::Text>("Text");
        text->SetFontSize(IsEnglish() ? englishFontSize : chineseFontSize);
        text->SetText(DescriptionDataMgr::GetDescritionById(rows[i]->descId));
    }
}

}  // namespace game
