#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class GiftMgr;
class GiftTimeItem;
struct GiftDataItem;

enum class GiftMoveType {
    None = 0,
    LineMove = 1,   // to and fro between its start and a second point
    CrossMove = 2,  // round an upright circle in the world's x-y plane
};

// One gift. It turns, may move, and goes in one of two ways: the craft touches it, which scores and may
// release further gifts, or its time limit runs out. It does not stop for a pause.
class GiftObject : public engine::Component {
public:
    void Init(Row<GiftDataItem> data, engine::Ref<GiftMgr> manager);

    const GiftDataItem& Data() const { return *giftData; }
    bool IsCollected() const { return isCollected; }

    void OnFrame() override;
    void OnTriggerStart(engine::Collider& other) override;

private:
    void InitMovement();
    void Move(float seconds);
    void Collect();
    void Vanish();
    void Expire();

    Row<GiftDataItem> giftData;
    engine::Ref<GiftMgr> giftMgr;
    engine::Ref<GiftTimeItem> timeLimitEffect;  // only on a gift with a time limit
    float passTime = 0;                         // seconds in play
    bool isCollected = false;

    GiftMoveType moveType = GiftMoveType::None;
    engine::Vec3 nextPos{};  // the point that it is easing toward
    engine::Vec3 lineMoveStartPos{};
    engine::Vec3 lineMoveEndPos{};
    bool lineFlag = false;  // the next turn leads back to the start
    engine::Vec3 crossCenter{};
    float crossRadius = 0;
    float curCrossAngle = 0;  // radians
};

}  // namespace game
