/*
 * Registers the component under the name Mask and fills its sprite from the loaded properties.
 */
#include "engine/ui/canvas/mask.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas/attributes.h"

namespace engine {
namespace {

const ComponentType<Mask> maskType("Mask");

}  // namespace

void Mask::Load(const Properties& properties) {
    ReadSprite(properties, "sprite", sprite);
}

}  // namespace engine
