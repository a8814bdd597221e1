/*
 * Works out which level of a medal the player has reached and shows it with the way to the next
 * one. A medal starts at level 0; Refresh compares the profile's total with the thresholds and
 * moves up to the last level passed, and the row on the page is then drawn from that level.
 * TallyOf pairs the total with a unit, so that the table's numbers can be compared with it.
 */
#include "game/menus/records/medal_item.h"

#include "engine/ui/graphics/image.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/profile/player_info_store.h"

namespace game {
namespace {

constexpr double secondsPerHour = 3600;
constexpr double metresPerKilometre = 1000;

// A lifetime total, and how much of it makes one unit of a medal's threshold.
struct Tally {
    double total = 0;
    double unit = 1;

    // A level at 2 hours has GetNum 2 and needs more than 2 * 3600 = 7200 seconds.
    double Threshold(const MedalDataItem& level) const { return level.GetNum * unit; }
};

Tally TallyOf(MedalType type) {
    const auto count = [](int total, double unit = 1) { return Tally{static_cast<double>(total), unit}; };
    switch (type) {
        case MedalType::Fight:
            return count(PlayerInfoStore::TotalKillEenmy());
        case MedalType::Fly:
            return {PlayerInfoStore::TotalTime(), secondsPerHour};
        case MedalType::Cross:
            return count(PlayerInfoStore::TotalCrossItem());
        case MedalType::Collect:
            return count(PlayerInfoStore::TotalCollectItem());
        case MedalType::Route:
            return count(PlayerInfoStore::TotalDis(), metresPerKilometre);
        case MedalType::Star:
            return count(PlayerInfoStore::TotalStarCount());
    }
    // A value outside the enumerators counts as a total of 0.
    return {};
}

bool IsChinese() {
    return PlayerInfoStore::Language() == LanguageType::Chinese;
}

std::string NameOf(const MedalDataItem& level) {
    return IsChinese() ? level.MedalNameCh : level.MedalNameEn;
}

std::string ConditionOf(const MedalDataItem& level) {
    // The text is a format string read at run time, so a malformed one throws when it is shown
    // rather than failing to compile.
    return fmt::format(fmt::runtime(IsChinese() ? level.DescCh : level.DescEn), level.GetNum);
}

}  // namespace

void MedalDescItem::Show(const Row<MedalDataItem>& data) const {
    root->SetActive(static_cast<bool>(data));
    if (!data) return;
    const Row<MedalDataItem> next = MedalDataMgr::GetDataItem(data->MedalType, data->MedalLv + 1);
    ShowLevel("Left", *data);
    root->At("Right")->SetActive(static_cast<bool>(next));
    // At the top level there is no next one: the level's own condition is shown, at 100%.
    GuiHelper::SetGUILabel(root->At("Condition"), ConditionOf(next ? *next : *data));
    if (!next) return ShowProgress(1);

    ShowLevel("Right", *next);
    const Tally tally = TallyOf(static_cast<MedalType>(data->MedalType));
    // The 1 matches the rule that a total must pass the threshold: 10 of 10 gives 10 / 11, still
    // short of full. The share counts from zero, not from the level reached.
    ShowProgress(tally.total / (tally.Threshold(*next) + 1));
}

void MedalDescItem::ShowLevel(std::string_view side, const MedalDataItem& level) const {
    GuiHelper::ChangeSprite(root->At(side), AtlasConsts::shareAtlas, level.IconName);
    GuiHelper::SetGUIButtonText(root->At(side), NameOf(level));
}

void MedalDescItem::ShowProgress(double ratio) const {
    // Keeps two decimals: 0.90909 becomes 9091 and then 90.91.
    const auto percent = static_cast<float>(std::round(ratio * 10000) / 100);
    GuiHelper::SetGUILabel(root->At("Percent"), StringHelper::GetStringFromFloat(percent) + "%");
    const engine::Vec2 frame = root->At<engine::Rect>("Progress")->Size();
    root->At<engine::Rect>("Progress/Image")->SetSize({frame.x * percent / 100, frame.y});
}

MedalItem::MedalItem(MedalType type, const engine::Ref<engine::Node>& icon,
                     engine::Ref<engine::Node> description)
    : type(type),
      trans(icon),
      tableData(MedalDataMgr::GetDataItem(static_cast<int>(type), 0)),
      descItem(std::move(description)) {
    trans->At<engine::Image>("")->SetEnabled(false);
    Refresh();
    descItem.Show(tableData);
}

std::string MedalItem::LevelName() const {
    return NameOf(*tableData);
}

std::string MedalItem::LevelCondition() const {
    return ConditionOf(*tableData);
}

void MedalItem::Refresh() {
    const Tally tally = TallyOf(type);
    for (const Row<MedalDataItem>& level : MedalDataMgr::GetDataItemById(static_cast<int>(type))) {
        // There is no early end: the last row that passes wins, so the levels have to come in
        // rising order. With thresholds 10 and 50, a total of 50 stays at the first.
        if (tally.Threshold(*level) < tally.total) tableData = level;
    }
    // An icon is named after its medal's type.
    if (!tableData) return Logger::LogError(fmt::format("MedalData is null! type = {}", IconName()));
    GuiHelper::ChangeSprite(trans->At("Image"), AtlasConsts::shareAtlas, tableData->IconName);
}

}  // namespace game
