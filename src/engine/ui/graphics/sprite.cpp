/*
 * Looks sprites up by path, reading an atlas the first time its folder is asked for. Find splits
 * the path at its last slash into folder and name, LoadAll returns the folder's list from a cache
 * that lasts as long as the program, and ReadAtlas fills that list from atlas.json, with one
 * texture shared by the sprites of a page.
 */
#include "engine/ui/graphics/sprite.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/render/gpu/texture.h"

namespace engine {
namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

std::shared_ptr<Sprite> ReadEntry(const nlohmann::json& entry, std::shared_ptr<Texture> page) {
    const Vec2 pageSize(page->Width(), page->Height());
    const Vec2 topLeft(entry.at("x").get<float>(), entry.at("y").get<float>());
    const Vec2 pixels(entry.at("width").get<float>(), entry.at("height").get<float>());
    const auto slice = entry.at("slice").get<std::array<float, 4>>();

    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.at("name");
    sprite->texture = std::move(page);
    // The index counts y down from the top of the page, so the bottom left corner has the larger
    // y: a 256 by 128 entry at 0,0 on a page of 1024 gets (0, 0.125) and (0.25, 0).
    sprite->uvs = {(topLeft + Vec2(0, pixels.y)) / pageSize, (topLeft + Vec2(pixels.x, 0)) / pageSize};
    sprite->size = pixels / entry.at("scale").get<float>();
    sprite->slice = {slice[0], slice[1], slice[2], slice[3]};
    if (entry.contains("fade")) sprite->fade = entry.at("fade").get<std::array<float, 4>>();
    return sprite;
}

Sprites ReadAtlas(const std::filesystem::path& folder) {
    std::ifstream file(Resources::Folder() / folder / "atlas.json");
    if (!file) return {};
    const auto index = nlohmann::json::parse(file);

    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string name : index.at("pages")) {
        pages.push_back(Texture::Load((folder / name).replace_extension().string()));
    }
    Sprites sprites;
    for (const auto& entry : index.at("sprites"))
        sprites.push_back(ReadEntry(entry, pages.at(entry.at("page"))));
    return sprites;
}

}  // namespace

const Sprites& Sprite::LoadAll(std::string_view folder) {
    static std::map<std::string, Sprites, std::less<>> atlases;
    if (folder.ends_with('/')) folder.remove_suffix(1);
    auto atlas = atlases.find(folder);
    // A folder without an atlas is remembered as an empty list. Map entries stay where they are,
    // so the returned reference survives later loads.
    if (atlas == atlases.end()) atlas = atlases.emplace(folder, ReadAtlas(folder)).first;
    return atlas->second;
}

float Sprite::OpacityAt(Vec2 fraction) const {
    // Needs a sprite with a fade: `value` throws without one.
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = fade.value();
    const float bottom = glm::mix(bottomLeft, bottomRight, fraction.x);
    return glm::mix(bottom, glm::mix(topLeft, topRight, fraction.x), fraction.y);
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return nullptr;
    const Sprites& sprites = LoadAll("Prefabs/Atlas/" + std::string(path.substr(0, slash)));
    const auto found = std::ranges::find(sprites, path.substr(slash + 1), &Sprite::name);
    if (found == sprites.end()) return nullptr;
    (*found)->texture->Prefetch();
    return *found;
}

}  // namespace engine
