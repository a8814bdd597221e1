/*
 * Puts a mask and a background sprite on its node by name, for the small or the large map. The
 * names are read in Load and looked up again at each change. Starting sets just the small mask, so
 * the background stays as it was until OnChange runs.
 */
#include "game/hud/minimap/qm_mask_helper.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/graphics/image.h"

namespace game {

namespace {

const engine::ComponentType<qm_MaskHelper> maskHelperType("qm_MaskHelper");

}  // namespace

void qm_MaskHelper::Load(const engine::Properties& properties) {
    properties.Read("miniMask", MiniMapMask);
    properties.Read("miniBackground", miniBackground);
    properties.Read("fullMask", fullMask);
    properties.Read("fullBackground", fullBackground);
}

void qm_MaskHelper::OnChange(bool isFullMap) {
    SetMask(isFullMap ? fullMask : MiniMapMask);
    GetNode().Get<engine::Image>()->SetSprite(
        engine::Sprite::Find(isFullMap ? fullBackground : miniBackground));
}

void qm_MaskHelper::SetMask(const std::string& spriteName) {
    GetNode().Get<engine::Mask>()->SetSprite(engine::Sprite::Find(spriteName));
}

}  // namespace game
