#include <malloc.h>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/core/app/time_manager.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

// Everything handed out, blocks mapped on their own included: decoded pictures are large enough to be such
// blocks, and the host maps every block above 128 KiB.
std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// One stage of each kind, in both control modes.
constexpr const char* stages[] = {"11003", "12009", "13005", "15001", "16001", "21001", "22003", "24001"};

class Leftovers : public support::GameTest {
protected:
    void VisitEachKind() {
        for (const char* id : stages) {
            support::StartStage(*this, id);
            support::Autopilot(*this).FlyFor(6);
        }
        support::StartStage(*this, "15001");
        FightManager::Quit();
        RunSeconds(6);  // for the last sounds and delays to run out
    }

    // Nodes, tweens, scheduler tasks and sound sources.
    static std::array<std::size_t, 4> Census() {
        std::size_t sources = 0;
        for (const auto& top : engine::World::Current().TopNodes()) {
            sources += top->GetAllInChildren<engine::AudioSource>().size();
        }
        return {static_cast<std::size_t>(engine::World::Current().NodeCount()),
                static_cast<std::size_t>(engine::Tween::PlayingCount()), TimeManager::TaskCount(), sources};
    }
};

// NORVANE_ROUNDS=23 makes this the long trial of some 200 stages. NORVANE_DRAWN=1 draws every frame, so that
// sprite pages and models are decoded and uploaded as in the game.
TEST_F(Leftovers, StagesLeaveNothingBehind) {
    const char* wanted = std::getenv("NORVANE_ROUNDS");
    if (std::getenv("NORVANE_DRAWN")) EnableDrawing();
    VisitEachKind();
    const auto before = Census();
    const std::size_t heapBefore = HeapInUse();

    for (int round = wanted ? std::atoi(wanted) : 1; round > 0; --round) VisitEachKind();
    const auto after = Census();
    EXPECT_EQ(after, before);
    const std::size_t heapAfter = HeapInUse();
    for (const auto* counts : {&before, &after}) {
        std::printf("nodes %zu, tweens %zu, tasks %zu, sound sources %zu\n", (*counts)[0], (*counts)[1],
                    (*counts)[2], (*counts)[3]);
    }
    std::printf("heap in use: %zu KiB before, %zu KiB after\n", heapBefore / 1024, heapAfter / 1024);
    EXPECT_LT(heapAfter, heapBefore + 1024 * 1024);
}

}  // namespace
}  // namespace game
