/*
 * Puts an effect from the effect table into the scene, removes it after its play time and tells
 * the caller when it is gone. Both forms of CreateNew look up the row, make a node from its
 * template and add an EffectPlayer to it. Init notes the start time that OnFrame measures against,
 * and OnDestroyed runs the caller's callback.
 */
#include "game/stage/props/effect_player.h"

#include "engine/assets/template.h"
#include "engine/scene/clock.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/callback.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/data/actors/effect_data.h"

namespace game {

using engine::Node;
using engine::Ref;

namespace {

Ref<Node> Instantiate(const EffectDataItem& row, const Ref<Node>& parentTr) {
    const auto mould = AssetManager::GetAssetSync<engine::Template>(row.resPath);
    if (!mould) {
        Logger::LogError(
            fmt::format("can not get prefab for efectId = {} prefabPath = {}", row.effectId, row.resPath));
        return {};
    }
    // The layer is set on the template itself before the copy is made, so the copy already carries
    // it.
    SceneHelper::ChangeLayer(mould->Root(), LayerConsts::effectLayer);

    const std::string name = "effect_" + row.effectId;
    Ref<Node> effect = parentTr ? SceneHelper::InstantiateToParent(mould, parentTr, name)
                                : SceneHelper::InstantiateToRoot(mould, name);
    if (!effect) {
        Logger::LogError(fmt::format("can not load effect for effectId = {}  , prefabPath = {} ",
                                     row.effectId, row.resPath));
    }
    return effect;
}

}  // namespace

Ref<EffectPlayer> EffectPlayer::CreateNew(std::string_view effectId, const engine::Vec3& worldPos,
                                          std::function<void()> onDestroy) {
    // The typed empty Ref selects the overload that takes a parent, and the position is set on the
    // finished node.
    Ref<EffectPlayer> player = CreateNew(effectId, Ref<Node>(), std::move(onDestroy));
    if (player) player->GetNode().SetPosition(worldPos);
    return player;
}

Ref<EffectPlayer> EffectPlayer::CreateNew(std::string_view effectId, const Ref<Node>& parentTr,
                                          std::function<void()> onDestroy) {
    const Row<EffectDataItem> row = EffectDataMgr::GetDataItemById(effectId);
    if (!row) {
        Logger::LogError(fmt::format("can not get EffectDataItem for effectis = {}", effectId));
        return {};
    }
    const Ref<Node> effect = Instantiate(*row, parentTr);
    if (!effect) return {};

    Ref<EffectPlayer> player = effect->Add<EffectPlayer>();
    // Init must come before the first OnFrame, which reads effectData without a check.
    player->Init(row);
    player->onDestroy = std::move(onDestroy);
    return player;
}

void EffectPlayer::Init(Row<EffectDataItem> data) {
    effectData = std::move(data);
    timeStartPlay = engine::Clock::GameTime();
}

void EffectPlayer::OnFrame() {
    // An effect with a playTime of 2 that started at 10 goes on the first frame at 12 or later;
    // with 0 it goes on its first frame.
    if (engine::Clock::GameTime() - timeStartPlay >= effectData->playTime) GetNode().Destroy();
}

void EffectPlayer::OnDestroyed() {
    // onDestroy is empty when the caller gave none, and calling an empty std::function directly
    // would throw.
    CallGuarded(onDestroy);
}

}  // namespace game
