#pragma once

namespace game {

// The numbers of these enumerations are written in tables and saved profiles, so they never change.

enum class PlayMode {
    None = 0,
    FightEndless = 1,
    FightNormal = 2,
    CrossingMode = 3,  // racing through checkpoints
    CollectionMode = 4,
    TakeOnOffTeachingMode = 5,
    MoveRotateTeachingMode = 6,
    ConnectDeviceTeachingMode = 7,
    FreeFlyMode = 8,
};

// What drives the craft: a real drone's telemetry, or one of the two flight models.
enum class CtrlMode { Real = 1, SimulationByMath = 2, SimulationByPhysic = 3 };

// The kind of a DIY stage.
enum class SimCrossType { Sky = 8, Ground = 9, Free = 10, None = 11 };

// The families of stages. Each has its own list of stages and its own slots in the profile.
enum class SaveGameType {
    None = -1,
    FightEndless = 1,
    FightNormal = 2,
    Cross = 3,
    Collect = 4,
    CrossFree = 5,
    SimCrossFree = 6,
    SimFight = 7,
    SimCollect = 8,
    SimCrossSky = 9,
    SimCrossGround = 10,  // the only family that keeps lap times
    Max = 11,
};

inline constexpr SaveGameType saveFamilies[] = {
    SaveGameType::FightEndless,   SaveGameType::FightNormal, SaveGameType::Cross,
    SaveGameType::Collect,        SaveGameType::CrossFree,   SaveGameType::SimCrossFree,
    SaveGameType::SimFight,       SaveGameType::SimCollect,  SaveGameType::SimCrossSky,
    SaveGameType::SimCrossGround,
};

}  // namespace game
