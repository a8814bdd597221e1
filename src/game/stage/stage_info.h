#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/handle.h"

namespace game {

struct StageDataItem;

// Carries one stage through the menus and back: its row, its conditions in words and, after a flight, the
// result of that one run. Saved progress is not kept here but in the profile.
//
// The lists of flags hold 1 for a condition that was met and 0 for one that was not.
class StageInfo {
public:
    StageInfo() = default;
    explicit StageInfo(Row<StageDataItem> sDataItem);

    // Words the two descriptions again, in the current language.
    void RefreshText();

    void Set(int StarCount, bool locked);
    void Set(bool locked) { bLock = locked; }

    void SetFightModeResult(std::vector<int> DoneList, int score, float time, int hpPercent);
    void SetAwardModeResult(std::vector<int> DoneList, int score, float time, int itemNum);
    void SetCrossModeResult(std::vector<int> DoneList, float time, int hits);
    void SetGroundCrossModeResult(std::vector<int> DoneList, float time, float firstRoundTime,
                                  float SecRoundTime, float thirdRoundTime, int hits);
    void SetDiyResult(float besttime, int hits, std::optional<std::vector<float>> times = {});
    void SetLoseResult(std::vector<int> goals) { passList = std::move(goals); }

    Row<StageDataItem> stageDataItem;
    std::string starDescription;   // a line for each star, separated by commas
    std::string stageDescription;  // a line for each goal, likewise
    int starCount = 0;
    bool bLock = false;

    std::vector<int> doneList{0, 0, 0};  // a flag for each star
    std::vector<int> passList{0};        // of a lost run: a flag for each goal
    std::vector<float> everyCircleTime{0, 0, 0};
    int iFinalScore = -1;   // a race has none
    float iFinalTime = -1;  // seconds
    int colliderCount = 0;
    int leftHp = 0;  // percent
    int getItemNum = 0;

private:
    void SetWon(std::vector<int> DoneList, float time);
};

}  // namespace game
