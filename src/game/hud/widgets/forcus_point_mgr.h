#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace game {

class Npc;

// The aim point of a fight: a reticle that turns red and glides onto the drone that the gun aims at, and a
// mark that sits on the drone that the heavy weapon has locked.
class ForcusPointMgr : public HudWidget<ForcusPointMgr> {
public:
    void Init();

    void AimTarget(const engine::Ref<Npc>& npc);
    void OnLostAimedTarget();
    void LockTarget(const engine::Ref<Npc>& npc) { ForAllCopies(&ForcusPointMgr::Lock, npc); }
    void OnLostLockedTarget() { ShowInAllCopies("LockedUI", false); }

    void OnLateFrame() override;

private:
    void Aim(const engine::Ref<Npc>& npc, bool isAiming);
    void Lock(const engine::Ref<Npc>& npc);
    // The anchored position that lies on that drone; the resting place when there is none.
    engine::Vec2 PlaceOf(const engine::Ref<Npc>& npc) const;

    engine::Ref<engine::Rect> aimedTr;
    engine::Ref<engine::Image> aimedImage;
    engine::Ref<engine::Rect> lockedUiTr;
    engine::Ref<Npc> aimedNpc;
    engine::Ref<Npc> lockedNpc;
    engine::Vec2 originPos{0};
};

}  // namespace game
