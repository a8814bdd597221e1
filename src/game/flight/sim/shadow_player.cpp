/*
 * Replays a recorded lap on a model of its own. CreateNew builds the ghost hidden, StartPlay shows
 * it at the first sample, each physics step moves the index on, and each late frame writes that
 * sample's pose to the node. Recording and replay both run at one sample a step, so the ghost
 * keeps the lap's original pace.
 */
#include "game/flight/sim/shadow_player.h"

#include "engine/assets/template.h"
#include "game/core/app/asset_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/data/actors/player_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/play/player_info.h"
#include "game/flight/sim/airscrew.h"

namespace game {
namespace {

constexpr std::size_t usualSamples = 5000;  // a lap of 100 seconds
constexpr float ghostScrewSp = 6;

std::shared_ptr<engine::Template> LoadGhostModel() {
    const auto role = RoleDataMgr::GetDataItemById(PlayerInfo::GetPlayerData()->shadowRoleId);
    return role ? AssetManager::GetAssetSync<engine::Template>(role->modelPath) : nullptr;
}

}  // namespace

ShadowRecord::ShadowRecord(int circleIdx) : circleIdx(circleIdx) {
    posPool.reserve(usualSamples);
    rotPool.reserve(usualSamples);
}

engine::Ref<ShadowPlayer> ShadowPlayer::CreateNew(std::shared_ptr<const ShadowRecord> record, int idx) {
    // The model is shared by all ghosts and loaded once; after a failure the next call tries
    // again.
    if (!shadowMould) shadowMould = LoadGhostModel();
    if (!shadowMould) {
        Logger::LogError("Please config shadow role id!");
        return {};
    }
    const std::string name = fmt::format("ShadowPlayer_{}", record->circleIdx);
    engine::Ref<ShadowPlayer> ghost = SceneHelper::InstantiateToRoot(shadowMould, name)->Add<ShadowPlayer>();
    ghost->Init(std::move(record), idx);
    return ghost;
}

void ShadowPlayer::Init(std::shared_ptr<const ShadowRecord> record, int idx) {
    myRecord = std::move(record);
    for (const auto& airscrew : Airscrew::AddToFour(GetNode())) airscrew->UpdateSpeed(ghostScrewSp);
    // Shows the one trail whose place among its siblings equals idx; an idx beyond the last trail
    // leaves them all hidden.
    for (const auto& trail : GetNode().At("Trails")->Children())
        trail->SetActive(trail->SiblingIndex() == idx);
    StopPlay();
}

// Placed before it is shown, or its trail would be drawn from where it last was.
void ShadowPlayer::StartPlay() {
    canPlay = true;
    frameIdx = 0;
    ShowSample();
    GetNode().SetActive(!IsAtEnd());
    // Set even for an empty record, so the index can exceed the sample count, and IsAtEnd has to
    // compare with >= rather than ==.
    frameIdx = 1;
}

void ShadowPlayer::StopPlay() {
    canPlay = false;
    GetNode().SetActive(false);
    frameIdx = 0;
}

void ShadowPlayer::OnPhysicsStep() {
    if (canPlay && !IsAtEnd()) ++frameIdx;
}

// Frames that fall between two physics steps show the same sample again.
void ShadowPlayer::OnLateFrame() {
    if (canPlay) ShowSample();
}

void ShadowPlayer::ShowSample() {
    if (IsAtEnd()) return GetNode().SetActive(false);
    GetNode().SetPosition(myRecord->posPool[frameIdx]);
    GetNode().SetEuler(myRecord->rotPool[frameIdx]);
}

}  // namespace game
