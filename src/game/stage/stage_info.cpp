/*
 * Fills a StageInfo with the texts of its row and then with the figures of one run. The four mode
 * setters go through SetWon, which stores the star flags and derives the star count from them.
 * Each then writes just the figures that its kind of stage has, and the remaining fields keep
 * their values. SetDiyResult goes round SetWon and leaves flags and stars alone.
 */
#include "game/stage/stage_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/stages/stage_data.h"
#include "game/data/texts/description_data.h"

namespace game {

StageInfo::StageInfo(Row<StageDataItem> sDataItem) : stageDataItem(std::move(sDataItem)) {
    RefreshText();
}

// Needs stageDataItem to be set, which the default constructor does not do.
void StageInfo::RefreshText() {
    const StageDataItem& row = *stageDataItem;
    const std::string goals = DescriptionDataMgr::GetDescritionById(row.stageDescription);
    const std::string stars = DescriptionDataMgr::GetDescritionById(row.starDescription);
    // The pattern comes from a table, so it is checked at run time: "Over {}" with 500 becomes
    // "Over 500", and a placeholder without an argument throws.
    stageDescription = fmt::format(fmt::runtime(goals), row.passCondition);
    starDescription =
        fmt::format(fmt::runtime(stars), row.overCondition1, row.overCondition2, row.overCondition3);
}

void StageInfo::Set(int StarCount, bool locked) {
    starCount = StarCount;
    bLock = locked;
}

void StageInfo::SetWon(std::vector<int> DoneList, float time) {
    doneList = std::move(DoneList);
    // Flags of {1, 0, 1} give two stars.
    starCount = static_cast<int>(std::ranges::count(doneList, 1));
    iFinalTime = time;
}

void StageInfo::SetFightModeResult(std::vector<int> DoneList, int score, float time, int hpPercent) {
    SetWon(std::move(DoneList), time);
    iFinalScore = score;
    leftHp = hpPercent;
}

void StageInfo::SetAwardModeResult(std::vector<int> DoneList, int score, float time, int itemNum) {
    SetWon(std::move(DoneList), time);
    iFinalScore = score;
    getItemNum = itemNum;
}

void StageInfo::SetCrossModeResult(std::vector<int> DoneList, float time, int hits) {
    SetWon(std::move(DoneList), time);
    colliderCount = hits;
}

void StageInfo::SetGroundCrossModeResult(std::vector<int> DoneList, float time, float firstRoundTime,
                                         float SecRoundTime, float thirdRoundTime, int hits) {
    SetCrossModeResult(std::move(DoneList), time, hits);
    everyCircleTime = {firstRoundTime, SecRoundTime, thirdRoundTime};
}

void StageInfo::SetDiyResult(float besttime, int hits, std::optional<std::vector<float>> times) {
    iFinalTime = besttime;
    colliderCount = hits;
    // Without times, the laps already stored stay as they are.
    if (times) everyCircleTime = std::move(*times);
}

}  // namespace game
