/*
 * Turns template attributes into the anchors, insets and sprites that UI components share. Each
 * reader returns false and leaves its output alone when the attribute is absent, so a component's
 * default stays. Malformed values go to Properties::Fail with a message. A spot is read as anchors
 * and then reduced to their middle, so both accept the same words.
 */
#include "engine/ui/canvas/attributes.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {
namespace {

Area Spot(float x, float y) {
    return {{x, y}, {x, y}};
}

const std::map<std::string, Area>& NamedAnchors() {
    static const std::map<std::string, Area> anchors{
        {"top-left", Spot(0, 1)},           {"top", Spot(0.5f, 1)},
        {"top-right", Spot(1, 1)},          {"left", Spot(0, 0.5f)},
        {"center", Spot(0.5f, 0.5f)},       {"right", Spot(1, 0.5f)},
        {"bottom-left", Spot(0, 0)},        {"bottom", Spot(0.5f, 0)},
        {"bottom-right", Spot(1, 0)},       {"fill", {{0, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},     {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},
    };
    return anchors;
}

}  // namespace

bool ReadInsets(const Properties& properties, std::string_view name, Insets& insets) {
    std::vector<float> sides;
    if (!properties.Read(name, sides)) return false;
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) {
        properties.Fail(fmt::format("\"{}\" takes one, two or four numbers", name));
    }
    // The index wraps around the count: "8,4" gives right = sides[2 % 2] = 8 and bottom = sides[3
    // % 2] = 4, and a single number lands on all four sides.
    insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
    return true;
}

bool ReadSpot(const Properties& properties, std::string_view name, Vec2& spot) {
    Area anchors;
    if (!ReadAnchors(properties, name, anchors)) return false;
    // A single point is its own middle, while a span gives its centre: "fill-top" becomes (0.5,
    // 1).
    spot = anchors.At(Vec2(0.5f));
    return true;
}

bool ReadAnchors(const Properties& properties, std::string_view name, Area& anchors) {
    std::string word;
    if (!properties.Read(name, word)) return false;
    if (const auto named = NamedAnchors().find(word); named != NamedAnchors().end()) {
        anchors = named->second;
        return true;
    }
    const auto numbers = properties.Get<std::vector<float>>(name);
    const size_t count = numbers.size();
    if (count != 2 && count != 4) {
        properties.Fail(
            fmt::format("\"{}\" takes a word such as \"top-left\", or two or four numbers", name));
    }
    // With two numbers the second corner repeats the first, so "0.5,1" gives min = max = (0.5, 1),
    // a point.
    anchors = {{numbers[0], numbers[1]}, {numbers[2 % count], numbers[3 % count]}};
    return true;
}

bool ReadSprite(const Properties& properties, std::string_view name, std::shared_ptr<Sprite>& sprite) {
    std::string path;
    if (!properties.Read(name, path)) return false;
    sprite = Sprite::Find(path);
    // Only a path with text in it has to name a sprite.
    if (!sprite && !path.empty()) properties.Fail(fmt::format("there is no sprite \"{}\"", path));
    return true;
}

}  // namespace engine
