/*
 * Builds and animates one copy of the main menu from a single table of groups. The table gives the
 * node paths, click targets and labels, so a new entrance needs a row there and a node of that
 * name in the template. A click on an entrance goes to Entrances::Enter; a click on a mode button
 * goes to all copies, and each one switches its content, background and buttons by itself. Two
 * flags guard the animations: contentShowing holds off clicks and further switches, bShowBging a
 * second background change. Init has to run before the rest, as it sets the first background.
 */
#include "game/menus/main_menu/init_ctrl_logic.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/characters.h"
#include "game/core/helpers/logger.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/texts/language_data.h"
#include "game/menus/info/settings_about_panel.h"
#include "game/menus/main_menu/entrances.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/records/player_record_panel.h"
#include "game/menus/settings/settings_main_menu.h"

namespace game {
namespace {

namespace tween = engine::tween;
using NodeRef = engine::Ref<engine::Node>;

// One entrance: its node's name, what a click enters and its label. With slidesIn false it is
// bound and labelled like the others but keeps the place the template gives it.
struct EntranceButton {
    const char* name;
    EntranceType type;
    LanguageId label;
    bool slidesIn = true;
};

// A group's nodes are "ContentList/<name>Content", "BgList/<name>Bg" and "ButtonList/<name>Mode".
struct ContentGroup {
    InitContentType type;
    std::string name;
    LanguageId label;
    std::vector<EntranceButton> buttons;

    std::string ContentPath() const { return "ContentList/" + name + "Content"; }
    std::string BackgroundPath() const { return "BgList/" + name + "Bg"; }
    std::string ModeButtonPath() const { return "ButtonList/" + name + "Mode"; }
    // "Cross" in the "Real" group gives "ContentList/RealContent/Cross".
    std::string PathOf(const EntranceButton& button) const { return ContentPath() + "/" + button.name; }
};

// In the order of InitContentType.
const ContentGroup groups[] = {
    {InitContentType::TypeRealModeContent,
     "Real",
     LanguageId::STAGE_REALMODE,
     {{"Cross", EntranceType::Cross, LanguageId::STAGE_SHORT_CROSS},
      {"Collect", EntranceType::Collect, LanguageId::STAGE_SHORT_COLLECT},
      {"Fight", EntranceType::Fight, LanguageId::STAGE_SHORT_FIGHT},
      {"Free", EntranceType::Free, LanguageId::STAGE_REALFREE}}},
    {InitContentType::TypeSimModeContent,
     "Sim",
     LanguageId::STAGE_SIMMODE,
     {{"Cross", EntranceType::SimCross, LanguageId::STAGE_SHORT_CROSS},
      {"Collect", EntranceType::SimCollect, LanguageId::STAGE_SHORT_COLLECT},
      {"Fight", EntranceType::SimFight, LanguageId::STAGE_SHORT_FIGHT},
      {"DIY", EntranceType::Sim_DIY, LanguageId::SIM_DIY},
      {"Dubai", EntranceType::SimDubai, LanguageId::STAGE_DIBAI},
      {"AirplaneOption", EntranceType::SimDroneOpt, LanguageId::SETTING_COPTEROPT, false}}},
    {InitContentType::TypeTeachingModeContent,
     "Teaching",
     LanguageId::STAGE_SHORT_TEACHING,
     {{"Connect", EntranceType::Connect, LanguageId::CONNECT_DEVICES, false},
      {"TakeOff", EntranceType::TakeOnOff, LanguageId::STAGE_SHORT_TAKEOFF},
      {"Move", EntranceType::MoveRotate, LanguageId::STAGE_SHORT_MOVE},
      {"K140Intro", EntranceType::K140Intro, LanguageId::STAGE_K140},
      {"T330Intro", EntranceType::T330Intro, LanguageId::STAGE_T330}}},
};

// An entrance appears to the right of its place, slides part of the way, and settles as the next one comes.
constexpr float appearX = 280;
constexpr float appearSeconds = 0.02f;
constexpr float waypointX = 200;
constexpr float waypointSeconds = 0.03f;
constexpr float settleSeconds = 0.07f;
constexpr float totalShowTime = 0.15f;  // the last one's whole slide, in seconds

// At 0.14 s the fade ends before the shortest slide, one button at 0.02 + 0.15 = 0.17 s, so the
// background is free again when contentShowing lets the next switch through.
constexpr float bgFadeSeconds = totalShowTime - 0.01f;
constexpr float bgEnterDistance = 10;
constexpr float bgLeaveDistance = 100;

constexpr float foldSeconds = 0.2f;
constexpr int longestNickName = 5;  // characters

void ShiftX(engine::Node& node, float distance) {
    node.SetLocalPosition(node.LocalPosition() + engine::Vec3(distance, 0, 0));
}

void OpenRecords() {
    PlayerRecordPanel::Open();
    InitCtrlMgr::OnShowSecondPage();
}

}  // namespace

void InitCtrlLogic::Init() {
    InitCornerControls();
    InitSetBtnContNClick();
    // Set before ShowContent, because ShowBg compares with it and fades it out. The first group's
    // background is already the current one, so the menu starts without a fade.
    nowBgGo = At("BgList/RealBg");
    ShowContent(InitContentType::TypeRealModeContent);
    RefreshLanguage();
}

void InitCtrlLogic::InitCornerControls() {
    BindClick("LoginBtn/TouchRect", &InitCtrlLogic::OnLoginBtnClick);
    BindClick("LoginBtn/DropList/Center", &InitCtrlLogic::FoldDropList);
    BindClick("LoginBtn/DropList/Exit", &InitCtrlLogic::FoldDropList);
    BindClick("LoginBtn/DropList/Record", [this] {
        FoldDropList();
        OpenRecords();
    });
    BindClick("SettingsBtn/TouchRect", [] { SettingsMainMenu::Open(); });
    BindClick("ButtonList/LanMode", [] { SettingsAboutPanel::Open(); });
    BindClick("QuitBtn", &InitCtrlMgr::AskToQuit);
    At("ButtonList/LanMode")->SetActive(false);
    At("QuitBtn")->SetActive(false);
}

void InitCtrlLogic::InitSetBtnContNClick() {
    for (const ContentGroup& group : groups) {
        for (const EntranceButton& button : group.buttons) {
            BindClick(group.PathOf(button), &InitCtrlLogic::OnEntranceBtnClick, button.type);
        }
        BindClick(group.ModeButtonPath(), &InitCtrlLogic::OnContentBtnClick, group.type);
        At(group.ModeButtonPath())->SetActive(false);
    }
}

void InitCtrlLogic::RefreshLanguage() {
    for (const ContentGroup& group : groups) {
        SetButtonText(group.ModeButtonPath(), group.label);
        for (const EntranceButton& button : group.buttons) SetButtonText(group.PathOf(button), button.label);
    }
    SetButtonText("ButtonList/LanMode", LanguageId::SETTING_ABOUT);
    SetButtonText("LoginBtn/DropList/Center", LanguageId::LOGIN_CENTER);
    SetButtonText("LoginBtn/DropList/Exit", LanguageId::LOGIN_CHANGE);
    SetButtonText("LoginBtn/DropList/Record", LanguageId::LOGIN_RECORD);
    // Once isLogined is set, the control may carry a nickname from changeLoginNickName, and a
    // change of language must not write over it.
    if (!InitCtrlMgr::isLogined) SetButtonText("LoginBtn", LanguageId::LOGIN_RECORD);
    SetButtonText("SettingsBtn", LanguageId::SETTING_TITLE);
    SetButtonText("QuitBtn", LanguageId::GAME_QUIT);
}

void InitCtrlLogic::OnEntranceBtnClick(EntranceType type) {
    if (contentShowing) return;
    // A missing row ends up in the log instead of leaving the click handler as an exception.
    try {
        Entrances::Enter(type, initContentType == InitContentType::TypeTeachingModeContent);
    } catch (const std::exception& failure) {
        Logger::LogException(failure);
    }
}

// --- Switching groups

void InitCtrlLogic::OnContentBtnClick(InitContentType type) {
    ForAllCopies(&InitCtrlLogic::DoContentBtnClick, type);
}

void InitCtrlLogic::DoContentBtnClick(InitContentType type) {
    // Each copy checks its own state. A choice made during a slide is dropped, not kept for later.
    if (type != initContentType && !contentShowing) ShowContent(type);
}

void InitCtrlLogic::ShowContent(InitContentType type) {
    // The enum value is the index: TypeSimModeContent, 1, finds the "Sim" row, so a table in
    // another order would show the wrong group.
    const ContentGroup& group = groups[static_cast<int>(type)];
    initContentType = type;
    GetContentGoNShow(type);
    ShowBg(At(group.BackgroundPath()));

    std::vector<NodeRef> contentObjList;
    for (const EntranceButton& button : group.buttons) {
        if (button.slidesIn) contentObjList.push_back(At(group.PathOf(button)));
    }
    SlideIn(contentObjList);
}

void InitCtrlLogic::GetContentGoNShow(InitContentType type) {
    for (const ContentGroup& group : groups) {
        const bool isShown = group.type == type;
        At(group.ContentPath())->SetActive(isShown);
        GuiHelper::ChangeSprite(
            At(group.ModeButtonPath() + "/BG"), AtlasConsts::commonAtlas,
            isShown ? AtlasConsts::common_btn_zhu_bq_1 : AtlasConsts::common_btn_zhu_bq_2);
    }
}

void InitCtrlLogic::SlideIn(const std::vector<NodeRef>& buttons) {
    contentShowing = true;
    // The steps run one after another. With the four buttons of "Real", three take 0.02 + 0.03 +
    // 0.07 = 0.12 s each and the last 0.02 + 0.15 = 0.17 s, 0.53 s in all.
    engine::Tween sequence = engine::Tween::Sequence(this);
    for (const NodeRef& button : buttons) {
        const auto group = button->At<engine::CanvasGroup>("");
        // The listed buttons turn transparent together, before the sequence runs, and each is
        // shown by its own callback once it stands at appearX, so the jump there is not seen.
        group->SetAlpha(0);
        sequence.Append(tween::MoveLocalX(*button, appearX, appearSeconds));
        sequence.AppendCallback([group] { group->SetAlpha(1); });
        if (button == buttons.back()) {
            sequence.Append(tween::MoveLocalX(*button, 0, totalShowTime).SetEase(engine::Ease::OutSine));
        } else {
            sequence.Append(
                tween::MoveLocalX(*button, waypointX, waypointSeconds).SetEase(engine::Ease::OutSine));
            sequence.Append(tween::MoveLocalX(*button, 0, settleSeconds));
        }
    }
    sequence.OnComplete(engine::Bind(this, [this] { contentShowing = false; }));
}

void InitCtrlLogic::ShowBg(const NodeRef& bg) {
    // nowBgGo stays the old background until its fade is over, so a second change in between would
    // start from the wrong node.
    if (bg == nowBgGo || bShowBging) return;
    bShowBging = true;
    const auto image = bg->At<engine::Image>("");
    bg->SetActive(true);
    ShiftX(*bg, bgEnterDistance);
    image->SetColor({1, 1, 1, 0});
    tween::Fade(*image, 1, bgFadeSeconds);
    // The target is measured from the shifted place and so is the node's home: from x = 0 it is
    // put at 10 and moves back to 0.
    tween::MoveLocalX(*bg, bg->LocalPosition().x - bgEnterDistance, bgFadeSeconds);

    tween::Fade(*nowBgGo->At<engine::Image>(""), 0, bgFadeSeconds);
    tween::MoveLocalX(*nowBgGo, nowBgGo->LocalPosition().x - bgLeaveDistance, bgFadeSeconds)
        .OnComplete(engine::Bind(this, [this, bg] {
            // The old background is put back home for its next turn: from 0 it went to -100, and
            // now returns to 0. This has to come before the exchange, while nowBgGo still names
            // the old one.
            ShiftX(*nowBgGo, bgLeaveDistance);
            std::exchange(nowBgGo, bg)->SetActive(false);
            bShowBging = false;
        }));
}

// --- The records control

void InitCtrlLogic::OnLoginBtnClick() {
    bLoginContentShow = !bLoginContentShow;
    OpenRecords();
}

void InitCtrlLogic::FoldDropList() {
    bLoginContentShow = false;
    LoginContentShow(false);
}

void InitCtrlLogic::LoginContentShow(bool show) {
    const auto dropList = At<engine::Image>("LoginBtn/DropList");
    // The fill starts at the opposite end, so the movement is the full one whatever the list
    // showed before.
    dropList->SetFillAmount(show ? 0 : 1);
    dropList->GetNode().SetActive(true);
    tween::Fill(*dropList, show ? 1 : 0, foldSeconds);
}

void InitCtrlLogic::changeLoginNickName(std::string_view nickName) {
    const std::string shown(FirstCharacters(nickName, longestNickName));
    // A cut shows as a difference from the whole name: "Propeller" becomes "Prope...", while
    // "Rotor" stays as it is.
    SetButtonText("LoginBtn", shown == nickName ? shown : shown + "...");
}

}  // namespace game
