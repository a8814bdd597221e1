#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/hud/minimap/mini_map_model.h"

namespace engine {
class Image;
class Rect;
class Sprite;
}  // namespace engine

namespace game {

class qm_IconItem;
class qm_MiniMap;

enum class ItemEffect { Pulsing = 0, Fade = 1, None = 2 };

// Puts its node on the minimap for as long as it is shown: an icon in each view of the display mode, which
// turns into an arrow on the rim while the object is beyond the map. Prefabs/UI/MiniMap/Items has ready ones.
//
//     <qm_MiniMapItem icon="Atlas/sprite" offScreenIcon="..." deathIcon="..." size="20" offScreenSize="10"
//                     graphic="Prefabs/UI/MiniMap/Icon" target="" offset="0,0,0" effect="none|pulsing|fade"
//                     offScreen="true" border="0.01" outline="false" isTarget="false"/>
//
//     offScreen   keeps the icon within the map's rectangle, by the margin `border`
//     isTarget    sets the icon upright again when it stops being an arrow
class qm_MiniMapItem : public engine::Component {
public:
    // Unless they go at once, the icons play their death first.
    void DestroyItem(bool inmediate);

    // These two act on the icon that was made last.
    void HideItem() { ActivateLastIcon(false); }
    void ShowItem() { ActivateLastIcon(true); }

    bool IsOutScreen() const { return outScreen; }

    void Load(const engine::Properties& properties) override;
    void OnShown() override { needsIcons = true; }
    void OnHidden() override { RemoveIcons(); }
    void OnPhysicsStep() override;

private:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    struct ItemInfo {
        engine::Ref<engine::Image> graphic;
        engine::Ref<engine::Rect> rectRoot;
        engine::Ref<qm_IconItem> cacheItem;
        MiniMapModel mode;
        engine::Ref<qm_MiniMap> map;
    };

    bool IsInHiddenLayout() const;
    void RemoveIcons();
    void CreateIcons();
    void CreateIcon(MiniMapModel mode, const engine::Ref<engine::Rect>& rectRoot);
    void UpdatePos(const ItemInfo& info);
    void ShowOnMap(const ItemInfo& info, engine::Vec2 place) const;
    void ShowAsArrow(const ItemInfo& info, engine::Vec2 place) const;
    void ActivateLastIcon(bool active);

    std::string GraphicPrefab = "Prefabs/UI/MiniMap/Icon";
    std::string targetPath;
    engine::Vec3 OffSet{0};
    SpritePtr Icon;
    SpritePtr offScreemIcon;
    SpritePtr DeathIcon;
    float Size = 20;
    float OffScreenSize = 10;
    bool OffScreen = true;
    float BorderOffScreen = 0.01f;
    ItemEffect m_Effect = ItemEffect::None;
    bool outLine = false;
    bool isTarget = false;
    int iconId = 0;

    engine::Ref<engine::Node> Target;
    std::vector<ItemInfo> itemInfos;
    std::vector<MiniMapModel> modelList;
    bool needsIcons = false;
    bool outScreen = false;
    bool bDeath = false;
};

}  // namespace game
