/*
 * Fills one copy of the panel that lists the runs of a stage, with columns chosen by the family of
 * the save. ColumnsOf is the source for the rest: the cells, the titles and most of the alignment
 * follow from its list and its length. Init builds the rows first and then the titles, and the
 * friend titles reuse the value titles kept in strs. Tabs and exit pass through the shared panel's
 * events, to which each copy listens, while row choices and drags are reported to the panel with
 * the copy they came from.
 */
#include "game/menus/records/player_rank_logic.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/texts/language_data.h"
#include "game/menus/level_select/my_scroll_rect.h"
#include "game/menus/records/player_rank_panel.h"
#include "game/menus/records/record_window.h"

namespace game {
namespace {

using engine::Text;
using engine::Toggle;
using enum SaveGameType;

constexpr int maxRows = 10;
constexpr size_t mostColumns = 3;

constexpr auto myContent = "Panel/ScrollRect/MyContent";
constexpr auto friendContent = "Panel/ScrollRect/FriContent";
constexpr auto selfTab = "Panel/BtnList/Mine";
constexpr auto friendTab = "Panel/BtnList/Friends";

const engine::Vec2 middleLeft{0, 0.5f};
const engine::Vec2 middleCentre{0.5f, 0.5f};
const engine::Vec2 middleRight{1, 0.5f};

// A family's columns, each known by its title.
std::vector<LanguageId> ColumnsOf(SaveGameType type) {
    using enum LanguageId;
    switch (type) {
        case SimCrossGround:
            return {RANK_SCORE, RANK_LAPBEST, RANK_TOTALTIME};
        case Cross:
        case SimCrossSky:
            return {RANK_SCORE, RANK_TOTALTIME};
        case FightEndless:
        case FightNormal:
        case Collect:
        case SimFight:
        case SimCollect:
            return {RANK_SCORE, RANK_SCORES, RANK_TOTALTIME};
        default:
            // A family not listed has no columns: FillRow then hides its cells.
            return {};
    }
}

// RANK_SCORE is the column of the rank, not of the score, which is RANK_SCORES. It falls to the
// default here, where rank 3 becomes "03".
std::string CellOf(LanguageId column, const StagePassInfoItem& run, int rank) {
    switch (column) {
        case LanguageId::RANK_SCORES:
            return std::to_string(run.score());
        case LanguageId::RANK_LAPBEST:
            return TimeHelper::FormatTime(run.besttime());
        case LanguageId::RANK_TOTALTIME:
            return TimeHelper::FormatTime(run.totaltime());
        default:
            return fmt::format("{:02}", rank);
    }
}

std::vector<std::string> GetCurArray(SaveGameType type, const StagePassInfoItem& run, int rank) {
    std::vector<std::string> cells;
    for (const LanguageId column : ColumnsOf(type)) cells.push_back(CellOf(column, run, rank));
    return cells;
}

// A row's first child is its selection mark; the cells "Item1", "Item2" ... follow.
void FillRow(const engine::Node& row, const std::vector<std::string>& columns) {
    // Child 0 is the mark, so a row of four children holds Item1 to Item3. A family with two
    // columns fills two of them and hides Item3.
    for (size_t number = 1; number < static_cast<size_t>(row.ChildCount()); ++number) {
        const auto cell = row.At<Text>(fmt::format("Item{}", number));
        if (number > columns.size()) {
            cell->GetNode().SetActive(false);
            continue;
        }
        cell->SetText(columns[number - 1]);
        if (number > 1 && columns.size() == mostColumns) cell->SetAlignment(middleRight);
    }
}

}  // namespace

void PlayerRankLogic::Init(const Handle<StagePassInfo>& info, SaveGameType type) {
    curSaveType = type;
    // Set before BindControls, which hangs the drag listener on it.
    scrollRect = At<MyScrollRect>("Panel/ScrollRect");
    for (const auto& title : At("Panel/ContentTitle")->Children()) titles.push_back(title->At<Text>(""));

    BindControls();
    InitData(info);
    InitLan();
    for (const char* unused : {"Panel/MyRank", selfTab, friendTab, "Panel/ShareBtn"}) {
        At(unused)->SetActive(false);
    }
    PanelHelper::PanelOpenEffect(At("Panel"));
}

void PlayerRankLogic::BindControls() {
    At<Toggle>(selfTab)->changed.Add(&PlayerRankPanel::OnSelfClick);
    At<Toggle>(friendTab)->changed.Add(&PlayerRankPanel::OnFriendClick);
    UIEventManager::RegisterClickEvent(At("Panel/ExitBtn"), &PlayerRankPanel::OnExitClick);
    BindBackKey("Panel/ExitBtn");
    UIEventManager::RegisterClickEvent(At("Panel/ShareBtn"), engine::Bind(this, [this] {
                                           record_window::Share(GetNode(), &PlayerRankPanel::Clear);
                                       }));
    scrollRect->SetDraging([copy = logicType] { PlayerRankPanel::OnDrag(copy); });

    // The panel must have its instance by now, since its events are used at once.
    const auto panel = PlayerRankPanel::GetInstance();
    panel->OnExit.Add(this, [this] { record_window::Exit(GetNode(), &PlayerRankPanel::Clear); });
    // The copy follows the panel's events, not its own tab, so a tab switched in one copy can
    // reach the others.
    panel->OnSelf.Add(this, &PlayerRankLogic::OnTabToggle, true);
    panel->OnFriend.Add(this, &PlayerRankLogic::OnTabToggle, false);
}

// --- Rows

void PlayerRankLogic::InitData(const Handle<StagePassInfo>& info) {
    // No data counts as no runs.
    const int runCount = info ? info->passinfoitem_size() : 0;
    At("Panel/NoRuns")->SetActive(runCount == 0);
    if (runCount == 0) return ShowTitlesOfEmptyList();

    ShowFirstTitles(ColumnsOf(curSaveType).size());
    // The runs are ranked as they come, without sorting: index 0 is shown as rank 1. Of 12 runs
    // ten get a row, and the surplus is logged.
    for (int index = 0; index < std::min(runCount, maxRows); ++index) {
        UpdateItemList(index, GetCurArray(curSaveType, info->passinfoitem(index), index + 1), true);
    }
    if (runCount > maxRows) Logger::LogError("stagepassInfo data is wrong!!");
}

void PlayerRankLogic::UpdateItemList(int index, const std::vector<std::string>& columns, bool isMy) {
    const auto content = At(isMy ? myContent : friendContent);
    const auto row =
        SceneHelper::InstantiateToParent(content->At(isMy ? "Item0" : "Item1"), content, "item0");
    row->SetActive(true);
    FillRow(*row, columns);

    const auto toggle = row->At<Toggle>("");
    // The first choice is set before the listener is added, so that it makes no sound and no
    // report.
    toggle->SetOn(index == (isMy ? 0 : myRank));
    toggle->changed.Add(this, &PlayerRankLogic::OnRowToggle, isMy);
    (isMy ? myToggles : friengToggles).push_back(toggle);
}

void PlayerRankLogic::OnRowToggle(bool isMy, bool isOn) const {
    // A row also tells when it loses the choice; dropping that keeps one change from sounding
    // twice.
    if (!isOn) return;
    PlayerRankPanel::OnToggleChange(*this, isMy);
    GameHelper::PlayeUIBtnAudio();
}

size_t PlayerRankLogic::SelectedRow(bool isMy) const {
    const Toggles& rows = TogglesOf(isMy);
    // With no row on, this gives the number of rows, an index that SelectRow ignores.
    return std::ranges::find_if(rows, [](const auto& row) { return row->IsOn(); }) - rows.begin();
}

void PlayerRankLogic::SelectRow(bool isMy, size_t index) const {
    if (index < TogglesOf(isMy).size()) TogglesOf(isMy)[index]->SetOn(true);
}

void PlayerRankLogic::ScrollLike(const PlayerRankLogic& leader) const {
    scrollRect->Content()->SetAnchoredPosition(leader.scrollRect->Content()->AnchoredPosition());
}

// --- Titles and tabs

void PlayerRankLogic::ShowFirstTitles(size_t count) const {
    // Switches the rest off too: with a count of 2, a third title disappears.
    for (size_t index = 0; index < titles.size(); ++index) titles[index]->GetNode().SetActive(index < count);
}

// Without a row to go by, the racing families show two titles and the families with a third column three;
// the others keep what their template shows.
void PlayerRankLogic::ShowTitlesOfEmptyList() const {
    switch (curSaveType) {
        case Cross:
        case SimCrossSky:
            return ShowFirstTitles(2);
        case FightNormal:
        case Collect:
        case SimCrossGround:
            ShowFirstTitles(mostColumns);
            if (titles.size() > 2) titles[2]->SetAlignment(middleRight);
            return;
        default:
            return;
    }
}

void PlayerRankLogic::InitLan() {
    SetButtonText(selfTab, LanguageId::RANK_SELF);
    SetButtonText(friendTab, LanguageId::RANK_FRIENDRANK);
    SetButtonText("Panel/ShareBtn", LanguageId::RANK_SHARE);
    SetText("Panel/Title", LanguageId::RANK_STAGE);
    SetText("Panel/NoRuns", LanguageId::RANK_NONE);
    // The own titles go first, because SetOwnTitles fills strs and SetFriendTitles reads it.
    if (At<Toggle>(selfTab)->IsOn()) SetOwnTitles();
    if (At<Toggle>(friendTab)->IsOn()) SetFriendTitles();
}

void PlayerRankLogic::SetOwnTitles() {
    const std::vector<LanguageId> columns = ColumnsOf(curSaveType);
    if (titles.size() < columns.size()) return;
    strs.clear();
    for (size_t index = 0; index < columns.size(); ++index) {
        titles[index]->SetText(LanguageDataMgr::GetLanguageTxt(columns[index]));
        if (index == 0) continue;
        // Keeps the value titles without the rank's, for the friend list writes its own. For
        // Collect these are the score and the total time.
        strs.push_back(titles[index]->GetText());
        if (columns.size() == mostColumns) titles[index]->SetAlignment(middleCentre);
    }
    // A scoring family's total time shows even over an empty list.
    if (columns.size() == mostColumns && columns[1] == LanguageId::RANK_SCORES) {
        // SimCrossGround has three columns too, but its second is the best lap, so it does not
        // come here.
        titles[2]->GetNode().SetActive(true);
    }
}

// The friend's name comes between the rank and the values.
void PlayerRankLogic::SetFriendTitles() const {
    // There are at most two value titles in strs, so at most 2 + 2 = 4 texts, and the check for
    // more than three titles keeps the index in range.
    if (titles.size() <= mostColumns) return;
    std::vector texts{LanguageDataMgr::GetLanguageTxt(LanguageId::RANK_RANKING),
                      LanguageDataMgr::GetLanguageTxt(LanguageId::RANK_FRIEND)};
    texts.insert(texts.end(), strs.begin(), strs.end());
    ShowFirstTitles(texts.size());
    for (size_t index = 0; index < texts.size(); ++index) {
        titles[index]->SetText(texts[index]);
        // Four texts go to the left; with three, as for Cross, the alignment stays.
        if (index > 0 && texts.size() > mostColumns) titles[index]->SetAlignment(middleLeft);
    }
}

void PlayerRankLogic::OnTabToggle(bool isMy, bool isOn) {
    if (!isOn) return;
    // The event can come from another copy, so this copy's tab is set as well; InitLan below reads
    // it to choose the titles.
    At<Toggle>(isMy ? selfTab : friendTab)->SetOn(true);
    At(myContent)->SetActive(isMy);
    At(friendContent)->SetActive(!isMy);
    scrollRect->SetContent(At<engine::Rect>(isMy ? myContent : friendContent));
    // Comes before InitLan, which may show one more: Collect has three titles on the own tab and
    // four on the friends' one.
    ShowFirstTitles(ColumnsOf(curSaveType).size());
    InitLan();
}

}  // namespace game
