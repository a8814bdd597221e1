#pragma once

#include <array>
#include <vector>

namespace game {

struct StageDataItem;

// What was measured in one run of a stage. Each kind of stage reads only some of it.
struct RunFigures {
    int score = 0;   // the final score, bonuses included
    float time = 0;  // seconds on the stage clock
    int leftHp = 0;  // percent
    int gifts = 0;
    int hits = 0;           // collisions and crashed checkpoints
    bool finished = false;  // the whole course was flown
    std::array<float, 3> laps{};
    float bestLap = 0;

    float LapTotal() const { return laps[0] + laps[1] + laps[2]; }
};

// How a run is judged. Flags are 1 for a condition that was met and 0 for one that was not.
struct Verdict {
    bool won = false;
    std::vector<int> stars;  // one flag for each of the three stars; they count only in a won run
    std::vector<int>
        goals;  // one flag for each line of the stage's goal; the lose panel lists the failed ones
};

// The rules that turn a run into a score, a win and stars. They depend on nothing but their arguments.
class ResultRules {
public:
    // The points gathered, raised by up to half for time left and by up to half for hit points left.
    static int FightScore(int points, float leftTimeFraction, int hp, int maxHp);
    // The same, with up to a quarter for the hit points.
    static int CollectScore(int points, float leftTimeFraction, int hp, int maxHp);
    // In whole percent, rounded down.
    static int LeftHp(int hp, int maxHp);

    static Verdict JudgeFight(const StageDataItem& stage, const RunFigures& run);
    static Verdict JudgeCollection(const StageDataItem& stage, const RunFigures& run);
    static Verdict JudgeSkyRace(const StageDataItem& stage, const RunFigures& run);
    static Verdict JudgeGroundRace(const StageDataItem& stage, const RunFigures& run);

    static int ConvertBoolToInt(bool met) { return met ? 1 : 0; }
};

}  // namespace game
