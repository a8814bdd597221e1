#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/hud/minimap/mini_map_model.h"

namespace engine {
class Sprite;
}

namespace game {

class qm_MiniMapItem;

// One object's icon in one view of the minimap. Its node has the image, and a label on the child "Info".
//
//     <qm_IconItem deathIcon="Atlas/sprite" destroyIn="2"/>
class qm_IconItem : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    void SetModel(MiniMapModel value) { model = value; }
    void SetMiniMapItem(engine::Ref<qm_MiniMapItem> owner) { qm_miniMapItem = std::move(owner); }
    const engine::Ref<qm_MiniMapItem>& GetMinimaoItem() const { return qm_miniMapItem; }

    // Unless it goes at once, the icon shows its own death sprite for a while, if it has one.
    void DestroyIcon(bool inmediate);
    // The same with the given sprite, which pulses.
    void DestroyIcon(bool inmediate, const SpritePtr& death);

    // Sets the label, and opens or closes it.
    void GetInfoItem(std::string info);
    void InfoItem();

    void Load(const engine::Properties& properties) override;
    void OnShown() override;

private:
    void LingerAs(const SpritePtr& death);

    SpritePtr DeathIcon;
    float DestroyIn = 2;  // seconds
    engine::Ref<qm_MiniMapItem> qm_miniMapItem;
    MiniMapModel model = MiniMapModel::Normal;
    bool open = false;
};

}  // namespace game
