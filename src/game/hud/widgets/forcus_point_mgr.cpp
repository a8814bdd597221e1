/*
 * Keeps an aim mark and a lock mark over their drones in each layout copy. The calls from outside
 * store the drone and set the look of its mark in all copies; OnLateFrame then does the moving,
 * gliding the aim mark and setting the lock mark straight onto its place. Both take their place
 * from PlaceOf, which uses the copy's own logicType.
 */
#include "game/hud/widgets/forcus_point_mgr.h"

#include "engine/scene/clock.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphics/image.h"
#include "game/stage/combat/npc.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float mvSpeed = 10;  // how often in a second the reticle would cover the way that is left
constexpr engine::Color normalColor{139 / 255.0f, 241 / 255.0f, 1, 1};
constexpr engine::Color aimingColor{1, 0, 0, 1};
constexpr float lockStartScale = 1.5f;
constexpr float lockEndScale = 0.5f;
constexpr float lockSeconds = 0.5f;

}  // namespace

void ForcusPointMgr::Init() {
    aimedTr = At<engine::Rect>("AimedUI");
    aimedImage = At<engine::Image>("AimedUI");
    // Read before anything moves the reticle, because PlaceOf returns this resting place when
    // there is no drone.
    originPos = aimedTr->AnchoredPosition();
    lockedUiTr = At<engine::Rect>("LockedUI");
    lockedUiTr->GetNode().SetActive(false);
    Aim({}, false);
}

void ForcusPointMgr::AimTarget(const engine::Ref<Npc>& npc) {
    ForAllCopies(&ForcusPointMgr::Aim, npc, true);
}

void ForcusPointMgr::OnLostAimedTarget() {
    ForAllCopies(&ForcusPointMgr::Aim, engine::Ref<Npc>(), false);
}

void ForcusPointMgr::Aim(const engine::Ref<Npc>& npc, bool isAiming) {
    aimedNpc = npc;
    aimedImage->SetColor(isAiming ? aimingColor : normalColor);
}

void ForcusPointMgr::Lock(const engine::Ref<Npc>& npc) {
    lockedNpc = npc;
    lockedUiTr->SetAnchoredPosition(PlaceOf(npc));

    engine::Node& mark = lockedUiTr->GetNode();
    mark.SetActive(true);
    mark.SetLocalScale(Vec3(lockStartScale));
    // A tween left from an earlier lock would go on changing the scale against the new one.
    engine::Tween::KillOf(mark);
    engine::tween::Scale(mark, Vec3(lockEndScale), lockSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .OnRealTime();
}

void ForcusPointMgr::OnLateFrame() {
    // At 60 frames a second this covers about a sixth of the way that is left. A frame longer than
    // 0.1 seconds would give more than 1 and carry the reticle past its target, hence the cap.
    const float glide = std::min(engine::Clock::DeltaTime() * mvSpeed, 1.0f);
    aimedTr->SetAnchoredPosition(glm::mix(aimedTr->AnchoredPosition(), PlaceOf(aimedNpc), glide));
    lockedUiTr->SetAnchoredPosition(PlaceOf(lockedNpc));
}

// Both marks are anchored to the middle of their picture, wherever the window's shape puts that.
Vec2 ForcusPointMgr::PlaceOf(const engine::Ref<Npc>& npc) const {
    if (!npc) return originPos;
    // If the reticle has local x 500 and anchored x 20, its anchor lies at 480, and a drone at 600
    // gets the anchored x 120. The result serves the lock mark only while both marks share that
    // anchor.
    const Vec2 anchor = Vec2(aimedTr->GetNode().LocalPosition()) - aimedTr->AnchoredPosition();
    return Vec2(FightManager::GetSplitUIPos(npc->GetNode().Position(), logicType)) - anchor;
}

}  // namespace game
