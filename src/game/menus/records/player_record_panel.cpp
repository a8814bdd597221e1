/*
 * Builds the records window in each copy of the layout: Init binds the buttons and medals,
 * subscribes to the panel's events and fills in the totals once. A press travels from a button to
 * the panel, and from the panel's event to the handler of every subscribed copy, so a medal held
 * in one copy shows its tip in the others too. Exit and Share leave the closing to the shared
 * window effects, which call the panel's static Clear at their end.
 */
#include "game/menus/records/player_record_panel.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/texts/language_data.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/records/medal_item.h"
#include "game/menus/records/record_window.h"

namespace game {
namespace {

using engine::Bind;

constexpr float tipPadding = 20;  // both sides together

}  // namespace

void PlayerRecordLogic::Init(const engine::Ref<PlayerRecordPanel>& panel) {
    // Found before the InitMedal calls below, which look up their icons under this node.
    medalIcons = At("Panel/Record/MedalBg/Content");
    toolTip = At("Panel/Record/MedalBg/ToolTip");

    for (const auto& [button, handler] :
         {std::pair("Panel/ExitBtn", &PlayerRecordPanel::OnExitClick),
          std::pair("Panel/Record/ShareBtn", &PlayerRecordPanel::OnShareClick),
          std::pair("Panel/Record/ExplainBtn", &PlayerRecordPanel::OnExplain)}) {
        UIEventManager::RegisterClickEvent(At(button), Bind(panel.Get(), handler));
    }
    At("Panel/Record/ShareBtn")->SetActive(false);
    BindBackKey("Panel/ExitBtn");

    // Every copy runs its own effect and then asks for Clear, so Clear can be called more than
    // once for a single click. The check for an open panel there lets the repeats pass without
    // effect.
    panel->OnExit.Add(this, [this] { record_window::Exit(GetNode(), &PlayerRecordPanel::Clear); });
    panel->OnShare.Add(this, [this] { record_window::Share(GetNode(), &PlayerRecordPanel::Clear); });
    panel->OnDown.Add(this, &PlayerRecordLogic::OnDown);
    panel->OnUp.Add(this, &PlayerRecordLogic::OnUp);
    panel->OnDesc.Add(this, &PlayerRecordLogic::OnDesc);

    InitMedal(panel, MedalType::Fight, "Fight");
    InitMedal(panel, MedalType::Fly, "Fly");
    InitMedal(panel, MedalType::Cross, "Cross");
    InitMedal(panel, MedalType::Collect, "Collect");
    InitMedal(panel, MedalType::Route, "Route");
    InitMedal(panel, MedalType::Star, "Star");
    InitData();
    PanelHelper::PanelOpenEffect(At("Panel"));
}

void PlayerRecordLogic::InitMedal(const engine::Ref<PlayerRecordPanel>& panel, MedalType type,
                                  std::string_view iconName) {
    // Medal types are numbered from Fight, which gives "Item0", and a type two above it gives
    // "Item2". The enum's order must therefore match the order of the items on the second page.
    const int index = static_cast<int>(type) - static_cast<int>(MedalType::Fight);
    const engine::Ref<engine::Node> icon = medalIcons->At(iconName);
    const MedalItem medal(type, icon, At(fmt::format("Panel/Medal/Content/Item{}", index)));
    // The release handler goes first and the press handler last, with the empty argument between
    // them. Swapping the two would show the tip on release.
    UIEventManager::RegisterPointerUpDownEvent(icon, Bind(panel.Get(), &PlayerRecordPanel::OnClickUp, medal),
                                               {}, Bind(panel.Get(), &PlayerRecordPanel::OnClickDown, medal));
}

void PlayerRecordLogic::InitData() const {
    using Store = PlayerInfoStore;
    SetText("Panel/Title", LanguageId::LOGIN_RECORD);
    SetText("Panel/Record/Text", LanguageId::LOGIN_MEDALLIST);
    SetButtonText("Panel/Record/ShareBtn", LanguageId::RANK_SHARE);
    SetButtonText("Panel/Record/ExplainBtn", LanguageId::LOGIN_DESC);

    // The cast comes before the division, so that a total of 2500 gives 2.5 rather than losing its
    // fraction.
    const float kilometres = static_cast<float>(Store::TotalDis()) / 1000;
    ShowTotal("Time", LanguageId::LOGIN_TIME, TimeHelper::FormatTime(Store::TotalTime()));
    ShowTotal("Dis", LanguageId::LOGIN_DIS, StringHelper::GetStringFromFloat(kilometres) + " KM");
    ShowTotal("EnemyKillCount", LanguageId::LOGIN_KILL, std::to_string(Store::TotalKillEenmy()));
    ShowTotal("CollectCount", LanguageId::LOGIN_COLLECT, std::to_string(Store::TotalCollectItem()));
    ShowTotal("CrossCount", LanguageId::LOGIN_CROSS, std::to_string(Store::TotalCrossItem()));
    ShowTotal("StarCount", LanguageId::LOGIN_STARS, std::to_string(Store::TotalStarCount()));
}

// The caption goes on the row itself and the value on its child "Content". A row without that
// child shows its caption only.
void PlayerRecordLogic::ShowTotal(std::string_view row, LanguageId name, std::string_view value) const {
    const std::string path = fmt::format("Panel/Record/Content/{}", row);
    SetButtonText(path, name);
    if (const auto content = At(path)->Find("Content")) GuiHelper::SetGUILabel(content, value);
}

void PlayerRecordLogic::OnDown(const MedalItem& medal) const {
    GameHelper::PlayeUIBtnAudio();
    medalIcons->At<engine::Image>(medal.IconName())->SetEnabled(true);
    toolTip->SetActive(true);
    // There is one tip per copy, moved under whichever medal is held. Its position is then set to
    // zero, so that it sits at that medal's origin wherever it was before.
    toolTip->SetParent(medalIcons->At(medal.IconName()), engine::Node::Keep::LocalPose);
    toolTip->SetLocalPosition(engine::Vec3(0));

    const auto tipDesc = toolTip->At<engine::Text>("Desc");
    toolTip->At<engine::Text>("Text")->SetText(medal.LevelName());
    tipDesc->SetText(medal.LevelCondition());

    const auto tipBg = toolTip->At<engine::Rect>("TipBg");
    // The width is measured after the description is set, and it only ever grows. With a
    // background 200 wide, a text of 230 widens it to 250, and a later text of 100 leaves it at
    // 250.
    tipBg->SetSize({std::max(tipBg->Size().x, tipDesc->PreferredWidth() + tipPadding), tipBg->Size().y});
}

// Undoes what OnDown switched on. The tip stays hidden under this medal until the next press moves
// it.
void PlayerRecordLogic::OnUp(const MedalItem& medal) const {
    toolTip->SetActive(false);
    medalIcons->At<engine::Image>(medal.IconName())->SetEnabled(false);
}

// Swaps the first page for the second. The exit button lies outside both, directly under "Panel",
// so it is there on either page.
void PlayerRecordLogic::OnDesc() const {
    GameHelper::PlayeUIBtnAudio();
    At("Panel/Record")->SetActive(false);
    At("Panel/Medal")->SetActive(true);
    SetText("Panel/Title", LanguageId::LOGIN_MEDALDESC);
}

void PlayerRecordPanel::Closed() {
    Panel::Closed();
    InitCtrlMgr::OnHideSecondPage();
}

void PlayerRecordPanel::Clear() {
    // The early return also skips the notice to the main menu, which would otherwise hear again
    // that its second page is gone when there was no panel to clear.
    if (!instance) return;
    Panel::Clear();
    InitCtrlMgr::OnHideSecondPage();
}

}  // namespace game
