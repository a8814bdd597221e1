/*
 * Loads the sprites of the listed atlases into memory and finds them again by atlas name and
 * sprite name. LoadAllSprite has to run first, since look-ups search only what it stored.
 * AtlasManager::GetSprite picks the atlas and leaves the rest to UIAtlas::GetSprite, so the logged
 * message tells whether the atlas or the sprite was missing.
 */
#include "game/core/app/atlas_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/gpu/texture.h"
#include "engine/ui/graphics/sprite.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/ui_consts.h"
#include "game/core/helpers/logger.h"

namespace game {

std::shared_ptr<engine::Sprite> UIAtlas::GetSprite(std::string_view spriteName) const {
    const auto sprite = std::ranges::find(spriteList, spriteName, &engine::Sprite::Name);
    if (sprite != spriteList.end()) {
        (*sprite)->texture->Prefetch();
        return *sprite;
    }
    Logger::LogError(fmt::format("can not get Sprite = {} in atlas = {}", spriteName, name));
    return nullptr;
}

void AtlasManager::LoadAllSprite() {
    // Makes a second call rebuild the list; without it each atlas would be stored twice.
    allAtlas.clear();
    for (const std::string name : allAtlasName) {
        const std::string folder = UIConsts::uiAtlasesPath + name + UIConsts::uiPathSplit;
        allAtlas.push_back({name, AssetManager::GetAllAssetsSync<engine::Sprite>(folder)});
    }
}

std::shared_ptr<engine::Sprite> AtlasManager::GetSprite(std::string_view atlasName,
                                                        std::string_view spriteName) const {
    const auto atlas = std::ranges::find(allAtlas, atlasName, &UIAtlas::name);
    if (atlas != allAtlas.end()) return atlas->GetSprite(spriteName);
    Logger::LogError(fmt::format("can not get sprite = {} in atlas = {}", spriteName, atlasName));
    return nullptr;
}

}  // namespace game
