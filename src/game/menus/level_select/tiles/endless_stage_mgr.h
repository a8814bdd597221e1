#pragma once

#include "game/menus/level_select/tiles/stage_tile.h"

namespace game {

// The tile of the endless fight, at the end of the real fights. It takes no clicks while it is chosen.
class EndlessStageMgr : public StageTile {
public:
    void Init(engine::Ref<StageInfoMgr> siMgr);

    void SetLock(bool locked) override;
    void ResetListeners() override;
    void OnBGBtnClick() override { OnUnlockBtnClick(true); }
    void OnUnlockBtnClick(bool isOn);

private:
    void InitFace() override {}
    engine::Ref<engine::Node> Face() const override { return At("UnLock"); }
    std::string LockTip() const override;

    void UpdateClickable();
};

}  // namespace game
