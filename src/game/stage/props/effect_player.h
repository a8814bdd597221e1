#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

struct EffectDataItem;

// Plays one effect of the effect table and removes it after the row's play time, or with its parent. When the
// row or its template is missing, CreateNew logs that and answers nothing, and the callback never runs.
class EffectPlayer : public engine::Component {
public:
    // `onDestroy` runs when the effect goes, however that comes about.
    static engine::Ref<EffectPlayer> CreateNew(std::string_view effectId, const engine::Vec3& worldPos,
                                               std::function<void()> onDestroy = {});
    // Without a parent the effect keeps its template's own pose.
    static engine::Ref<EffectPlayer> CreateNew(std::string_view effectId,
                                               const engine::Ref<engine::Node>& parentTr,
                                               std::function<void()> onDestroy = {});

    void Init(Row<EffectDataItem> data);

    void OnFrame() override;
    void OnDestroyed() override;

private:
    Row<EffectDataItem> effectData;
    float timeStartPlay = 0;
    std::function<void()> onDestroy;
};

}  // namespace game
