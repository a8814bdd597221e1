#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class Npc;
class WeaponBase;
struct RoleDataItem;
struct WeaponDataItem;

// One flight of a projectile, along its node's nose, until it touches something or its range is used up. The
// craft's projectiles then return to their weapon's pool without this component; a drone's are destroyed.
//
// Its model has a trigger collider on a swept body.
class Bullet : public engine::Component {
public:
    // For the craft's projectiles, and for a drone's.
    virtual void Init(WeaponBase& weapon, const engine::Vec3& dirVec, const engine::Ref<Npc>& npc);
    virtual void Init(const Row<WeaponDataItem>& wData, const Row<RoleDataItem>& bData,
                      const engine::Vec3& dir, const engine::Ref<Npc>& npc);

    void OnFrame() override;
    void OnTriggerStart(engine::Collider& other) final;

protected:
    // Arms it once it is clear of the muzzle, and ends it at its range. An override flies on unless stopped.
    virtual void Move();
    virtual void OnHit(engine::Node& other);
    virtual void DestroySelf();

    bool IsStopped() const { return stop; }
    void FlyAhead(float speed);
    void HurtIfDrone(engine::Node& other) const;

    Row<WeaponDataItem> weaponData;
    Row<RoleDataItem> bulletData;

private:
    engine::Ref<WeaponBase> myWeapon;
    engine::Ref<engine::Collider> mycollider;
    engine::Vec3 moveDir{};
    engine::Vec3 originPos{};
    bool stop = false;
};

}  // namespace game
