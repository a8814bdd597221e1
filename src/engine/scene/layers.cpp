/*
 * Numbers layers by their place in one list of names; names are only ever appended, so a number
 * once given stays valid.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer Layers::Define(std::string_view name) {
    if (const auto known = Find(name)) return *known;
    if (Names().size() == limit) throw std::length_error("no room for the layer " + std::string(name));
    Names().emplace_back(name);
    return static_cast<Layer>(Names().size() - 1);
}

std::optional<Layer> Layers::Find(std::string_view name) {
    const auto found = std::find(Names().begin(), Names().end(), name);
    if (found == Names().end()) return std::nullopt;
    return static_cast<Layer>(found - Names().begin());
}

std::string Layers::Name(Layer layer) {
    return layer < Names().size() ? Names()[layer] : "";
}

// Words apply from left to right, so "all" discards what came before it and exclusions must follow
// it. With Default as 0 and Npc as 1, "Default Npc" gives 3.
LayerMask Layers::Mask(std::string_view names) {
    LayerMask mask = 0;
    std::istringstream words{std::string(names)};
    for (std::string word; words >> word;) {
        if (word == "all") {
            // Sets all 32 bits, so layers defined later are included too.
            mask = all;
        } else if (word.starts_with('-')) {
            mask &= ~Bit(Define(word.substr(1)));
        } else {
            mask |= Bit(Define(word));
        }
    }
    return mask;
}

}  // namespace engine
