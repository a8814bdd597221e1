/*
 * Shows a lost run's missed goals and then the ways out. Opening stores the result in a static
 * field, makes room on the HUD and opens the panel. When the first opening effect ends, each
 * layout copy starts to bring in its rows, fills them from the result, and offers its buttons once
 * the rows have arrived. Both buttons clear the panel and lift the pause, one to quit and one to
 * start over.
 */
#include "game/hud/panels/lose_panel.h"

#include "engine/tween/node_tweens.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/characters.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/texts/language_id.h"
#include "game/hud/panels/sim_ready_panel.h"
#include "game/hud/panels/stage_panels.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

constexpr std::array rowNames{"effectInfo/Done1", "effectInfo/Done2", "effectInfo/Done3"};
constexpr std::array<StagePanels::RowPath, 3> rowPaths{
    {{450, 200, 700, 32}, {450, 200, 700, -10}, {450, 200, 700, -52}}};
constexpr float goggleRowScale = 2;  // as it starts to fall

// A goal begins with two characters such as "1.".
std::string_view WithoutNumber(std::string_view goal) {
    // The length of the prefix is in bytes, so the cut also falls rightly after characters of
    // several bytes. "1.Land" becomes "Land".
    return goal.substr(FirstCharacters(goal, 2).size());
}

void OnExit() {
    LosePanel::Clear();
    FightManager::Quit();
    FightManager::DoPause(false);
}

void OnPlayAgain() {
    SimReadyPanel::Closed();
    LosePanel::Clear();
    FightManager::DoPause(false);
    FightManager::PlayAgain();
}

}  // namespace

void LoseLogic::Init() {
    BindClick("btn/exit", OnExit);
    BindClick("btn/playAG", OnPlayAgain);
    SetText("content", LanguageId::TIPS_LOSE);
    SetButtonText("btn/exit", LanguageId::GAME_BACKBTN);
    SetButtonText("btn/playAG", LanguageId::GAME_AGAIN);
}

void LoseLogic::OnTweenEnd(const StageInfo& result) {
    InitTween();
    ShowButtons(false);
    At("effectInfo")->SetActive(true);
    SetDesContent(result);
}

void LoseLogic::InitTween() {
    auto sequence = engine::Tween::Sequence(this);
    for (size_t i = 0; i < rowNames.size(); ++i) {
        engine::Node& row = *At(rowNames[i]);
        // Rows that SetDesContent hides still take their turn in the sequence, so the buttons wait
        // for the time of all three.
        sequence.Append(StagePanels::BringInRow(row, rowPaths[i]));
        if (!Layouts::IsGoggleMode()) continue;
        row.SetLocalScale(engine::Vec3(goggleRowScale));
        // Joined to the slide just appended, the shrinking runs along with it and not after it.
        sequence.Join(engine::tween::Scale(row, engine::Vec3(1), StagePanels::rowSeconds));
    }
    sequence.OnComplete(engine::Bind(this, &LoseLogic::ShowButtons, true));
}

void LoseLogic::SetDesContent(const StageInfo& result) {
    const auto goals = StringHelper::GetInfoList(result.stageDescription);
    for (size_t i = 0; i < rowNames.size(); ++i) {
        const auto row = At(rowNames[i]);
        const bool isGoal = i < result.passList.size();
        // A zero marks a missed goal. With a pass list of 1, 0 only the second row shows: the
        // first goal was met and the third does not exist. The description needs an entry for each
        // listed goal that has a row, as at() throws otherwise.
        row->SetActive(isGoal && result.passList[i] == 0);
        if (!isGoal) continue;
        GuiHelper::SetGUILabel(row->At("content"), WithoutNumber(goals.at(i)));
        GuiHelper::ChangeSprite(row, AtlasConsts::fightingAtlas, AtlasConsts::fighting_ico_jiesuan_weiwanc);
    }
}

void LoseLogic::ShowButtons(bool show) {
    At("btn/exit")->SetActive(show);
    At("btn/playAG")->SetActive(show);
}

void LosePanel::Open(const StageInfo& result) {
    // ShowResult reads this copy only when the opening effect has ended, by which time the
    // caller's result may be gone.
    stageInfo = result;
    StagePanels::MakeRoomForResult();
    Panel::Open();
}

void LosePanel::Closed() {
    if (instance) StagePanels::ShowHudMarks(true);
    Panel::Closed();
}

void LosePanel::Clear() {
    // Closed must come first, since it brings back the HUD marks only while there is an instance.
    Closed();
    Panel::Clear();
}

void LosePanel::OnInit() {
    copies.Attach(GetNode());
    StagePanels::PlayOpenEffect(copies).OnComplete(engine::Bind(this, &LosePanel::ShowResult));
}

void LosePanel::OnReopen() {
    StagePanels::PlayOpenEffect(copies);
}

}  // namespace game
