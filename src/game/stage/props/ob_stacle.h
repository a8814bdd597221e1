#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

struct ObStacleDataItem;
struct RoleDataItem;

// An obstacle that costs the craft hit points and breaks when it is touched. Its node needs a trigger.
class ObStacle : public engine::Component {
public:
    void Init(Row<ObStacleDataItem> obData);

    void OnTriggerStart(engine::Collider& other) override;

    Row<ObStacleDataItem> myObData;

private:
    void PlayEffect(const std::string& effectId) const;

    Row<RoleDataItem> myRoleData;
};

}  // namespace game
