#pragma once

#include "game/data/actors/role_data.h"
#include "game/stage/course/contact_parts.h"

namespace game {

class CheckPointBase;

// Gives a detector to each part that a checkpoint's model has under "Crash", "Enter" and "Exit", and passes
// on to the checkpoint what they report.
class ColliderCollect : public engine::Component {
public:
    void Init(engine::Node& roleTr, float roleRadius, const Row<RoleDataItem>& roleConfig,
              CheckPointBase& cp);
    void InitColliderForRootTr(const engine::Ref<engine::Node>& rootTr, ColliderType type);

    void OnEnter() const;
    void OnExit() const;
    void OnCrash(const engine::Vec3& hitPoint) const;

private:
    engine::Ref<engine::Node> playerTr;
    float roleScale = 0;  // the craft's radius
    Row<RoleDataItem> configData;
    engine::Ref<CheckPointBase> rootLogic;
};

}  // namespace game
