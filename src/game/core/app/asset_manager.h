#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "game/core/app/manager.h"

namespace engine {
class Sprite;
}

namespace game {

class AtlasManager;

// The door to the packaged resources, which go by their path without extension. What is loaded
// asynchronously is cached, so that a panel opens at once the second time. A synchronous load that finds
// nothing answers null and leaves the complaint to its caller.
//
//     const auto mould = AssetManager::GetAssetSync<engine::Template>(row->resPath);
class AssetManager : public Manager<AssetManager> {
public:
    using Asset = std::shared_ptr<engine::Resource>;
    using OnGetAsset = std::function<void(const Asset&)>;

    // Calls back at once for a cached path, else in a later frame, and never if nothing is there.
    static void GetAssetAsync(std::string_view assetPath, OnGetAsset onGetAsset);

    static Asset GetAssetSync(std::string_view assetPath);
    template <class T>
    static std::shared_ptr<T> GetAssetSync(std::string_view assetPath) {
        return ExpectPath(assetPath) ? engine::Resources::TryLoad<T>(assetPath) : nullptr;
    }

    // Everything of one type in a folder. Sprites are the only resources that come by the folder.
    template <std::same_as<engine::Sprite> T>
    static std::vector<std::shared_ptr<T>> GetAllAssetsSync(std::string_view assetDir) {
        return GetAllSprites(assetDir);
    }

    static engine::Ref<AtlasManager> GetAtlasManager();

    static void ClearAssetCache();
    static void Clear();

    void OnStart() override;

private:
    static bool ExpectPath(std::string_view assetPath);
    static Asset FindCached(std::string_view assetPath);
    static std::vector<std::shared_ptr<engine::Sprite>> GetAllSprites(std::string_view assetDir);

    engine::Routine DoGetAsset(std::string assetPath, OnGetAsset onGetAsset);

    engine::Ref<AtlasManager> atlasMgr;
    std::map<std::string, Asset, std::less<>> pathAssetsTab;
};

}  // namespace game
