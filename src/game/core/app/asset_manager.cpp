/*
 * Loads resources by path, with a cache held by the manager's instance. GetAssetAsync answers from
 * the cache or starts a routine that fills it, while the untyped GetAssetSync reads it but adds
 * nothing.
 */
#include "game/core/app/asset_manager.h"

#include "engine/ui/graphics/sprite.h"
#include "game/core/app/atlas_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"

namespace game {

void AssetManager::OnStart() {
    atlasMgr = GetNode().Add<AtlasManager>();
    atlasMgr->LoadAllSprite();
    BecomeReady();
    UILoading::UpdateUI(0.3f);
}

void AssetManager::GetAssetAsync(std::string_view assetPath, OnGetAsset onGetAsset) {
    if (!ExpectPath(assetPath)) return;
    if (!onGetAsset) return Logger::LogError("AssetManager GetAssets onGetAsset is null!");
    if (const Asset cached = FindCached(assetPath)) {
        engine::Guard([&] { onGetAsset(cached); });
    } else if (instance) {
        // The routine outlives this call, so it gets its own copy of the path instead of a view
        // that could dangle. A second request made before the first is done also misses the cache
        // and runs its own load.
        instance->StartRoutine(instance->DoGetAsset(std::string(assetPath), std::move(onGetAsset)));
    }
}

engine::Routine AssetManager::DoGetAsset(std::string assetPath, OnGetAsset onGetAsset) {
    const auto request = engine::Resources::LoadAsync(assetPath);
    co_await engine::Finished(request);
    if (const Asset asset = request->Result()) {
        // Stored before the callback, so that a request for the same path from inside it is
        // answered at once. A failed load stores nothing, and a later request tries again.
        pathAssetsTab[assetPath] = asset;
        engine::Guard([&] { onGetAsset(asset); });
    } else {
        Logger::LogError("AssetManager  DoGetAsset can not get asset for path = " + assetPath);
    }
}

AssetManager::Asset AssetManager::GetAssetSync(std::string_view assetPath) {
    if (!ExpectPath(assetPath)) return nullptr;
    const Asset cached = FindCached(assetPath);
    return cached ? cached : engine::Resources::TryLoadAny(assetPath);
}

std::vector<std::shared_ptr<engine::Sprite>> AssetManager::GetAllSprites(std::string_view assetDir) {
    if (!assetDir.empty()) return engine::Sprite::LoadAll(assetDir);
    Logger::LogError("AssetManager GetAllAssets  assetDir is null!");
    return {};
}

engine::Ref<AtlasManager> AssetManager::GetAtlasManager() {
    return instance ? instance->atlasMgr : nullptr;
}

void AssetManager::ClearAssetCache() {
    // The cache's shared pointers would keep its assets in use, so they go before the unloading.
    if (instance) instance->pathAssetsTab.clear();
    engine::Resources::UnloadUnused();
}

void AssetManager::Clear() {
    // Finds the cache through the instance, so it must run before that is cleared.
    ClearAssetCache();
    isInited = false;
    instance = nullptr;
}

bool AssetManager::ExpectPath(std::string_view assetPath) {
    if (assetPath.empty()) Logger::LogError("AssetManager GetAssets  assetPath is null!");
    return !assetPath.empty();
}

AssetManager::Asset AssetManager::FindCached(std::string_view assetPath) {
    if (!instance) return nullptr;
    // The map's std::less<> allows a search by string_view without building a string.
    const auto cached = instance->pathAssetsTab.find(assetPath);
    return cached == instance->pathAssetsTab.end() ? nullptr : cached->second;
}

}  // namespace game
