/*
 * Keeps a weapon's bullets in a queue and runs its repeating search for a target. Init looks up
 * the data and fills the queue; after that, bullets leave at the front and come back at the back,
 * so the one that has rested longest goes out next. If the bullet's row or model is missing, the
 * queue stays empty.
 */
#include "game/stage/combat/weapon_base.h"

#include <utility>

#include "engine/assets/template.h"
#include "engine/math/random.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/audio_manager.h"
#include "game/core/app/time_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"

namespace game {

using engine::Node;
using engine::Ref;

void WeaponBase::Init(const Row<WeaponDataItem>& wData) {
    weaponData = wData;
    soundPool = StringHelper::GetInfoList(wData->atkSound);
    bulletData = RoleDataMgr::GetDataItemById(wData->bulletRoleId);
    if (!bulletData) return Logger::LogError("Weapon init bulletData is null ...!");
    InitBulletPool();
}

void WeaponBase::InitBulletPool() {
    const auto bulletGo = AssetManager::GetAssetSync<engine::Template>(bulletData->modelPath);
    if (!bulletGo) return;
    // Set on the template before the loop, so that the copies start out hidden, tagged and on the
    // player's layer.
    bulletGo->Root().SetActive(false);
    bulletGo->Root().SetTag(TagConsts::playerBulletTag);
    SceneHelper::ChangeLayer(bulletGo->Root(), LayerConsts::playerLayer);
    for (int i = 0; i < weaponData->bulletCount; ++i) {
        const std::string name = fmt::format("{}_{}", weaponData->weaponId, i);
        bulletPool.push_back(SceneHelper::InstantiateToParent(bulletGo, GetNode(), name));
    }
}

Ref<Node> WeaponBase::GetBulletFromPool() {
    if (bulletPool.empty()) {
        Logger::LogError("Bullet pool is null!");
        return {};
    }
    Ref<Node> bullet = bulletPool.front();
    bulletPool.pop_front();
    return bullet;
}

// Hand a bullet back once only: the queue isn't searched for it, and a second entry would let two
// shots share one node.
void WeaponBase::RecyleBulletGo(const Ref<Node>& usedBullet) {
    if (!usedBullet) return Logger::LogError("usedBullet is null!");
    usedBullet->SetActive(false);
    SceneHelper::SetGoToParent(usedBullet, GetNode());
    bulletPool.push_back(usedBullet);
}

void WeaponBase::Reset() {
    isPause = false;
    canFire = false;
    bulletIdx = 0;
    StopSearch();
}

void WeaponBase::StartSearch(float intervalSeconds) {
    // At most one search task runs. Without this, a second start would overwrite the first task's
    // id, and that task could no longer be removed.
    StopSearch();
    const auto searchIfIdle = [this] {
        // The task keeps ticking while a target is held and merely skips the search, so searching
        // resumes by itself once lastNpcTarget is empty.
        if (!lastNpcTarget) SearchTarget();
    };
    checkTaskId = TimeManager::RunEveryTime(intervalSeconds, engine::Bind(this, searchIfIdle));
}

void WeaponBase::StopSearch() {
    // An id of 0 means no task. The exchange clears the id as it is passed on, so a repeated stop
    // does nothing.
    if (checkTaskId != 0) TimeManager::RemoveTimeTask(std::exchange(checkTaskId, 0));
}

void WeaponBase::PlayFireSound() const {
    if (soundPool.empty()) return;
    AudioManager::PlayAudioOnce(soundPool[engine::Random::Integer(0, static_cast<int>(soundPool.size()))]);
}

}  // namespace game
