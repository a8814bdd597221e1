#pragma once

namespace game {

// The entries of the main menu. Each starts a road: to a list of stages, a flight, a lesson or a panel.
enum class EntranceType {
    None = -1,
    Connect = 1,
    TakeOnOff = 2,
    MoveRotate = 3,
    SimCross = 4,
    SimCollect = 5,
    SimFight = 6,
    Sim_DIY = 7,
    SimParaSet = 8,
    Cross = 9,
    Collect = 10,
    Fight = 11,
    SimDroneOpt = 12,
    K140Intro = 13,
    T330Intro = 14,
    Free = 15,
    SimDubai = 16,
};

// Whether the entrance leads to a list of simulated stages.
constexpr bool IsSimulatedList(EntranceType type) {
    return type == EntranceType::SimCross || type == EntranceType::SimCollect ||
           type == EntranceType::SimFight;
}

}  // namespace game
