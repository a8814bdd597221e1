/*
 * Samples the craft's pose each physics step of a lap into the newest record, and replays the
 * finished records through ghosts. CircleStart and CircleEnd bracket the recording.
 */
#include "game/flight/sim/shadow_fly.h"

#include "engine/scene/node.h"
#include "game/core/app/asset_manager.h"

namespace game {

void ShadowFly::Init() {
    shadowRecords.clear();
    shadowPlayers.clear();
    isFlying = false;
}

// Only the lap just finished needs a new ghost, as the older ones are still in the list. The third
// start finds two records, adds number 3 and creates a ghost for record 2 at index 1; then all
// ghosts start together.
void ShadowFly::CircleStart() {
    const int lapsFlown = static_cast<int>(shadowRecords.size());
    isFlying = true;
    shadowRecords.push_back(std::make_shared<ShadowRecord>(lapsFlown + 1));
    if (lapsFlown > 0) {
        const auto ghost = ShadowPlayer::CreateNew(shadowRecords[lapsFlown - 1], lapsFlown - 1);
        if (ghost) shadowPlayers.push_back(ghost);
    }
    PlayShadow(true);
}

void ShadowFly::CircleEnd() {
    isFlying = false;
    PlayShadow(false);
}

void ShadowFly::PlayShadow(bool play) {
    for (const auto& ghost : shadowPlayers) play ? ghost->StartPlay() : ghost->StopPlay();
}

void ShadowFly::OnPause(bool pause) {
    isPause = pause;
    PauseAllShadowPlayers(pause);
}

void ShadowFly::PauseAllShadowPlayers(bool pause) {
    for (const auto& ghost : shadowPlayers) ghost->OnPause(pause);
}

void ShadowFly::Reset() {
    // Must precede Init, which empties the list without destroying the ghosts' nodes.
    ClearAllShadows();
    Init();
    AssetManager::ClearAssetCache();
}

void ShadowFly::ClearAllShadows() {
    for (; !shadowPlayers.empty(); shadowPlayers.pop_back()) shadowPlayers.back()->GetNode().Destroy();
}

void ShadowFly::OnPhysicsStep() {
    if (isPause || !isFlying) return;
    shadowRecords.back()->posPool.push_back(GetNode().Position());
    shadowRecords.back()->rotPool.push_back(GetNode().LocalEuler());
}

}  // namespace game
