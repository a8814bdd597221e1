#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace engine {
class Template;
}

namespace game {

class MainRole;
class Npc;
struct RoleDataItem;
struct WeaponDataItem;

// The two guns of an enemy drone. They fire at where the craft is, so a craft that keeps moving is missed.
class NpcAttackMgr : public engine::Component {
public:
    void Init(Npc& npc, MainRole& craft);
    void OnUpdate();

private:
    static constexpr float fireAngle = 30;  // degrees off the drone's nose

    bool CanFire() const;
    void Fire();
    void CreateBullet(const engine::Vec3& muzzle);

    engine::Ref<Npc> myNpc;
    engine::Ref<MainRole> mainRole;
    engine::Ref<engine::Node> firePosTr0;
    engine::Ref<engine::Node> firePosTr1;
    Row<WeaponDataItem> weaponData;
    Row<RoleDataItem> bulletData;
    std::shared_ptr<engine::Template> bulletGo;
    int bulletIdx = 0;
    float startFireTime = 0;  // game time of the last volley
};

}  // namespace game
