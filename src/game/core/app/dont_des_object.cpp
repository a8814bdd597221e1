/*
 * Marks its node to survive scene loads as soon as the component is added.
 */
#include "game/core/app/dont_des_object.h"

#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace game {

const engine::ComponentType<DontDesObject> dontDesObjectType("DontDesObject");

void DontDesObject::OnAdded() {
    GetNode().KeepAcrossScenes();
}

}  // namespace game
