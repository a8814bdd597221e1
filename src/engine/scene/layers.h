#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every node is on one layer; cameras and physics choose nodes by a mask of layers.
using Layer = std::uint8_t;
using LayerMask = std::uint32_t;

// The names of the layers. "Default" always exists; content files and the game define the others.
class Layers {
public:
    static constexpr Layer standard = 0;  // "Default"
    static constexpr Layer limit = 32;
    static constexpr LayerMask all = ~LayerMask{0};

    // The layer of that name, which is new if need be. Throws when there is no room for another.
    static Layer Define(std::string_view name);
    static std::optional<Layer> Find(std::string_view name);
    static std::string Name(Layer layer);

    static constexpr LayerMask Bit(Layer layer) { return LayerMask{1} << layer; }

    // Reads a list of names such as "Default Npc" or "all -UI -Map", defining the layers it names.
    static LayerMask Mask(std::string_view names);
};

}  // namespace engine
