#pragma once

#include "game/flight/sim/shadow_player.h"

namespace game {

// Records each lap of a ground race, and at the start of a new lap sends off a ghost for every earlier one.
// The records live in memory only, until the next reset.
class ShadowFly : public engine::Component {
public:
    void Init();
    void CircleStart();
    void CircleEnd();
    void PlayShadow(bool play);
    void OnPause(bool pause);
    void Reset();

    void OnPhysicsStep() override;

private:
    void PauseAllShadowPlayers(bool pause);
    void ClearAllShadows();

    std::vector<std::shared_ptr<ShadowRecord>> shadowRecords;  // the last is the lap being flown
    std::vector<engine::Ref<ShadowPlayer>> shadowPlayers;
    bool isFlying = false;
    bool isPause = false;
};

}  // namespace game
