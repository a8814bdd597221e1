#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/actors/role_data.h"
#include "game/data/actors/weapon_data.h"

namespace game {

class Npc;

// What the craft's two weapons share: a pool of bullets that is made once, a safety catch, and a repeating
// search for a target while they hold none. The search goes by real time, so it runs on through a pause.
class WeaponBase : public engine::Component {
public:
    virtual void Init(const Row<WeaponDataItem>& wData);
    // Back to how it was built, but for the target.
    virtual void Reset();

    void SetCanFire(bool value) { canFire = value; }
    void OnPause(bool pause) { isPause = pause; }

    // A hidden bullet; an empty pool is logged.
    engine::Ref<engine::Node> GetBulletFromPool();
    void RecyleBulletGo(const engine::Ref<engine::Node>& usedBullet);
    bool HasBulletInPool() const { return !bulletPool.empty(); }

    void OnDestroyed() override { StopSearch(); }

    Row<WeaponDataItem> weaponData;
    Row<RoleDataItem> bulletData;

protected:
    bool MayFire() const { return canFire && !isPause; }
    void StartSearch(float intervalSeconds);
    virtual void SearchTarget() = 0;
    void PlayFireSound() const;

    engine::Ref<Npc> lastNpcTarget;
    int bulletIdx = 0;  // counts the shots

private:
    void InitBulletPool();
    void StopSearch();

    std::deque<engine::Ref<engine::Node>> bulletPool;
    std::vector<std::string> soundPool;
    bool canFire = false;
    bool isPause = false;
    int checkTaskId = 0;
};

}  // namespace game
