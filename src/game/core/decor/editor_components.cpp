#include "game/core/decor/editor_components.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "game/stage/props/effect_player.h"

namespace game {

const engine::ComponentType<EffectTest> effectTestType("EffectTest");
const engine::ComponentType<Gizmo> gizmoType("Gizmo");
const engine::ComponentType<PrintPosRot> printPosRotType("PrintPosRot");
const engine::ComponentType<ResetSprite> resetSpriteType("ResetSprite");
const engine::ComponentType<MyPlayer> myPlayerType("MyPlayer");

void EffectTest::Load(const engine::Properties& properties) {
    properties.Read("effectId", effectId);
    properties.Read("rootTr", rootPath);
    properties.Read("playPos", playPos);
    properties.ReadChoice("curType", curType,
                          {{"Pos", EffectPlayType::Pos}, {"Trans", EffectPlayType::Trans}});
}

void EffectTest::OnAttached() {
    if (!rootPath.empty()) rootTr = GetNode().At(rootPath);
}

void EffectTest::Play() const {
    if (effectId.empty()) return;
    if (curType == EffectPlayType::Trans) EffectPlayer::CreateNew(effectId, rootTr);
    if (curType == EffectPlayType::Pos) EffectPlayer::CreateNew(effectId, playPos);
}

void MyPlayer::Load(const engine::Properties& properties) {
    properties.Read("damage", damage);
    properties.Read("armor", armor);
}

}  // namespace game
