#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace engine {
class Image;
}

namespace game {

// The heavy weapon's fire button, with a ring that fills while the weapon cools down. For a pilot who has no
// remote button for it, it also fires by itself at every locked target.
class BulletInfoMgr : public HudWidget<BulletInfoMgr> {
public:
    void Init();

    void StartFire() { ForAllCopies(&BulletInfoMgr::AllowFire, true); }
    void StopFire() { ForAllCopies(&BulletInfoMgr::AllowFire, false); }
    void OnFireBtnClick();

    void OnFrame() override;

private:
    void AllowFire(bool allow) { canFire = allow; }
    void DoFireAction(bool trigger);
    void ShowFill(float amount) const;
    float SecondsSinceFire() const;

    engine::Ref<engine::Image> maskImageLeft;
    engine::Ref<engine::Image> maskImageRight;
    float lastFireTime = 0;  // game time
    float fireInterval = 0;  // seconds
    bool canFire = false;
};

}  // namespace game
