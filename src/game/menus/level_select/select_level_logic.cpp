/*
 * Builds and drives one layout copy of the stage selection. A table maps the entrance to its list
 * component, node and title; Init wires the controls, creates the card and then the list, and
 * fills the header and the tiles. Scroll positions and page clicks go to all copies, while drags
 * are reported to SelectLevelMgr, which keeps the two eyes aligned.
 */
#include "game/menus/level_select/select_level_logic.h"

#include <map>

#include "game/core/constants/atlas_consts.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/texts/language_data.h"
#include "game/menus/level_select/lists/collect_stage_mgr.h"
#include "game/menus/level_select/lists/cross_stage_mgr.h"
#include "game/menus/level_select/lists/defend_stage_mgr.h"
#include "game/menus/level_select/my_scroll_rect.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/level_select/stage_info_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/settings_main_menu.h"

namespace game {
namespace {

// Gives the list types one plain function signature, so that the table can hold them as pointers.
template <class Kind>
engine::Ref<StageList> AddList(engine::Node& node) {
    return node.Add<Kind>();
}

struct ListSetup {
    const char* nodeName;
    engine::Ref<StageList> (*addList)(engine::Node&);
    LanguageId title;
    const char* titlePicture;
};

// An entrance without a row is refused by Serves; the later lookups use at(), which throws for a
// missing key. The real and the simulated entrance of a kind share a list class but use different
// nodes.
const std::map<EntranceType, ListSetup> setups{
    {EntranceType::Cross, {"Cross", AddList<CrossStageMgr>, LanguageId::STAGE_CROSS, "pic_xuanguan_mode2"}},
    {EntranceType::SimCross, {"SimCross", AddList<CrossStageMgr>, LanguageId::STAGE_CROSS, "pic_xg_2"}},
    {EntranceType::Collect,
     {"Collect", AddList<CollectStageMgr>, LanguageId::STAGE_COLLECTION, "pic_xuanguan_mode3"}},
    {EntranceType::SimCollect,
     {"SimCollect", AddList<CollectStageMgr>, LanguageId::STAGE_COLLECTION, "pic_xuanguan_mode3"}},
    {EntranceType::Fight, {"Defend", AddList<DefendStageMgr>, LanguageId::STAGE_FIGHT, "pic_xuanguan_mode1"}},
    {EntranceType::SimFight,
     {"SimFight", AddList<DefendStageMgr>, LanguageId::STAGE_FIGHT, "pic_xuanguan_mode1"}},
};

}  // namespace

bool SelectLevelLogic::Serves(EntranceType eType) {
    return setups.contains(eType);
}

// The order matters: the card has to exist before the list receives it, and the list before
// InitSet asks it to update the tiles.
void SelectLevelLogic::Init(EntranceType eType) {
    entranceType = eType;
    InitElements();
    ShowStagePanel();
    InitData();
    InitSet();
}

void SelectLevelLogic::InitElements() {
    BindClick("ReturnBtn", [] {
        SelectLevelMgr::Clear();
        InitCtrlMgr::Open();
    });
    BindBackKey("ReturnBtn");
    BindClick("SettingsBtn", [] { SettingsMainMenu::Open(); });

    scrollRect = At<MyScrollRect>("StageContent");
    scrollRect->scrolled.Add(
        this, [this](engine::Vec2 position) { ForAllCopies(&SelectLevelLogic::OnSCValueChange, position); });
    // logicType is captured so that the manager learns which eye was dragged.
    scrollRect->SetDraging([copy = logicType] { SelectLevelMgr::OnDrag(copy); });
    BindClick("ScrollTips", [this] { ForAllCopies(&SelectLevelLogic::ScrollPageDown); });

    stageInfoMgr = At("StageInfo")->Add<StageInfoMgr>();
    stageInfoMgr->Init();
    stageInfoMgr->Show(false);
}

void SelectLevelLogic::ShowStagePanel() {
    const ListSetup& setup = setups.at(entranceType);
    const auto listGo = At("StageContent/Content")->At(setup.nodeName);
    listGo->SetActive(true);
    list = setup.addList(*listGo);
    list->Init(stageInfoMgr, entranceType, this);
    EnsureScrollTipsOpen(true);
}

void SelectLevelLogic::InitData() {
    SetText("Title/Text", setups.at(entranceType).title);
    At("Title/Text")->SetActive(false);  // the picture says it
    SetText("Hint", LanguageId::STAGE_SELECT_TITLE);
}

void SelectLevelLogic::InitSet() {
    SetTitlePic(setups.at(entranceType).titlePicture);
    InitStageDataNGetStarsCount();
}

void SelectLevelLogic::InitStageDataNGetStarsCount() {
    list->SetStageInfo();
}

void SelectLevelLogic::RefreshText() {
    InitData();
    RefreshStageText();
}

void SelectLevelLogic::RefreshStageText() {
    stageInfoMgr->RefreshText();
    list->RefreshText();
}

void SelectLevelLogic::SetTitlePic(std::string_view spriteName) {
    GuiHelper::ChangeSprite(At("Title/Image"), AtlasConsts::stageSelectAtlas, spriteName);
}

void SelectLevelLogic::ShowStars(int earned, int possible) {
    SetText("StarCount/Text", fmt::format("{}/{}", earned, possible));
}

void SelectLevelLogic::SetSimTitlePic(SimCrossType tab) {
    SetTitlePic(CrossStageMgr::TitlePictureOf(tab));
}

void SelectLevelLogic::SetTotalStars(int earned) {
    ShowStars(earned, CrossStageMgr::starsInATab);
}

void SelectLevelLogic::OnTitleClick(SimCrossType tab) {
    // Meant for the two race entrances, whose list is a CrossStageMgr.
    list.As<CrossStageMgr>()->OnTitleClick(tab);
}

void SelectLevelLogic::EnsureScrollTipsOpen(bool open) {
    bScrollTipsOpen = open;
    At("ScrollTips")->SetActive(open);
}

void SelectLevelLogic::OnSCValueChange(engine::Vec2 position) {
    // The vertical position runs from 1 at the top to 0 at the bottom, so the hint disappears once
    // nothing lies below.
    if (bScrollTipsOpen) At("ScrollTips")->SetActive(position.y > 0);
}

// The hint is an arrow, which takes the list down by what the view shows.
void SelectLevelLogic::ScrollPageDown() const {
    // Scroll positions are fractions of the hidden length, whole - shown. With 600 shown of 1800,
    // a page is 600 / 1200 = 0.5, so two clicks lead from the top at 1 to the bottom at 0. A list
    // that fits returns early, which also keeps the divisor above zero.
    const float shown = engine::Rect::AreaOf(&scrollRect->GetNode()).Size().y;
    const float whole = engine::Rect::AreaOf(&scrollRect->Content()->GetNode()).Size().y;
    if (whole <= shown) return;
    const float page = shown / (whole - shown);
    scrollRect->SetVerticalNormalizedPosition(std::max(0.f, scrollRect->VerticalNormalizedPosition() - page));
}

void SelectLevelLogic::ScrollLike(const SelectLevelLogic& other) {
    // Leftover inertia would carry the content away from the copied position.
    scrollRect->StopMovement();
    scrollRect->Content()->SetAnchoredPosition(other.scrollRect->Content()->AnchoredPosition());
}

void SelectLevelLogic::SetScrollPos(engine::Vec2 position) {
    scrollRect->SetNormalizedPosition(position);
}

void SelectLevelLogic::ScrollToChosenTile() {
    // At least 1, so that a single tile does not cause a division by zero. With 7 tiles the last
    // index is 6, and index 3 gives 1 - 3 / 6 = 0.5.
    const int lastIndex = std::max(1, scrollRect->Content()->GetNode().ChildCount() - 1);
    SetScrollPos({0, 1 - static_cast<float>(list->GetIndex()) / static_cast<float>(lastIndex)});
}

void SelectLevelLogic::OnShown() {
    if (list) list->Regist();
}

void SelectLevelLogic::OnHidden() {
    if (list) list->UnRegist();
}

}  // namespace game
