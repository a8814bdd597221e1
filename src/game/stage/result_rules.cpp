/*
 * Computes scores, percentages and verdicts without keeping any state. Both score functions share
 * one formula and differ in the divisor for hit points. The judges compare a run with the
 * conditions of its stage row, whose meaning depends on the kind of stage: passCondition is a
 * score for fights and collections but seconds for races. Some comparisons are strict and others
 * inclusive, which decides a run that lands exactly on a limit.
 */
#include "game/stage/result_rules.h"

#include "game/data/stages/stage_data.h"

namespace game {

namespace {

constexpr float timeBonus = 0.5f;  // for a run that took no time at all
constexpr float fightHpDivisor = 2;
constexpr float collectHpDivisor = 4;

// The two bonuses multiply. For 1000 points, half the time and half the hit points left, a fight
// gives 1000 * 1.25 * 1.25 = 1562 and a collection 1000 * 1.25 * 1.125 = 1406, both with the
// fraction dropped.
int ScoreWithBonuses(int points, float leftTimeFraction, int hp, int maxHp, float hpDivisor) {
    // A stage without a time limit has an undefined fraction, which fails this comparison too.
    const float timeFactor = leftTimeFraction > 0 ? 1 + timeBonus * leftTimeFraction : 1;
    const float hpBonus = maxHp > 0 ? static_cast<float>(hp) / (hpDivisor * static_cast<float>(maxHp)) : 0;
    return static_cast<int>(timeFactor * static_cast<float>(points) * (hpBonus + 1));
}

// The order of the conditions is kept, so a flag's position tells which star or goal it belongs
// to.
std::vector<int> Flags(std::initializer_list<bool> conditions) {
    return {conditions.begin(), conditions.end()};
}

bool HasPassScore(const StageDataItem& stage, const RunFigures& run) {
    // Strict: a score equal to passCondition does not pass.
    return static_cast<float>(run.score) > stage.passCondition;
}

}  // namespace

int ResultRules::FightScore(int points, float leftTimeFraction, int hp, int maxHp) {
    return ScoreWithBonuses(points, leftTimeFraction, hp, maxHp, fightHpDivisor);
}

int ResultRules::CollectScore(int points, float leftTimeFraction, int hp, int maxHp) {
    return ScoreWithBonuses(points, leftTimeFraction, hp, maxHp, collectHpDivisor);
}

int ResultRules::LeftHp(int hp, int maxHp) {
    // Multiplying first keeps the integer division useful: 1 of 3 gives 100 / 3 = 33, where
    // dividing first would give 0.
    return maxHp > 0 ? hp * 100 / maxHp : 0;
}

Verdict ResultRules::JudgeFight(const StageDataItem& stage, const RunFigures& run) {
    const bool scored = HasPassScore(stage, run);
    const bool survived = run.leftHp > 0;
    return {
        .won = scored && survived,
        .stars = Flags({run.score > stage.overCondition1,
                        run.time<stage.overCondition2, static_cast<float>(run.leftHp)> stage.overCondition3}),
        .goals = Flags({scored, survived})};
}

// The gift count is inclusive, unlike the score: 5 gifts meet an overCondition3 of 5.
Verdict ResultRules::JudgeCollection(const StageDataItem& stage, const RunFigures& run) {
    const bool scored = HasPassScore(stage, run);
    return {.won = scored,
            .stars = Flags({run.score > stage.overCondition1, run.time < stage.overCondition2,
                            static_cast<float>(run.gifts) >= stage.overCondition3}),
            .goals = Flags({scored})};
}

// The third star asks for a flight without hits and for its own time limit together.
Verdict ResultRules::JudgeSkyRace(const StageDataItem& stage, const RunFigures& run) {
    const bool inTime = run.time < stage.passCondition;
    return {.won = run.finished && inTime,
            .stars = Flags({run.hits < stage.overCondition1, run.time < stage.overCondition2,
                            run.hits <= 0 && run.time < stage.overCondition3}),
            .goals = Flags({inTime})};
}

// Laps are added up here and run.time is not read. The pass limit is inclusive: laps of 30, 31 and
// 29 seconds meet a limit of 90, which a sky race of 90 seconds would miss.
Verdict ResultRules::JudgeGroundRace(const StageDataItem& stage, const RunFigures& run) {
    const bool won = run.finished && run.LapTotal() <= stage.passCondition;
    return {.won = won,
            .stars = Flags({run.hits < stage.overCondition1, run.LapTotal() < stage.overCondition2,
                            run.bestLap < stage.overCondition3}),
            .goals = Flags({won})};
}

}  // namespace game
