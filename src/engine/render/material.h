#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Properties;
class Shader;
class Texture;

enum class Blend {
    Opaque,
    Transparent,
    Additive,  // only ever brightens
};

// How something is painted. A material is a value: each renderer has its own, so changing one changes
// nothing else.
//
// Attributes, read from the element of the renderer:
//   color="#rrggbbaa"        multiplies the vertex colours
//   blend="opaque|transparent|additive"
//   lit, fog, twoSided       true or false
//   texture="Textures/name"  tiled; textureScale="1,1" and textureOffset="0,0" place it
//   shader="Name"            a file in Shaders/, instead of the stock one
// and, for the named values of a shader, children such as <Float name="_Progress" value="1"/>.
struct Material {
    // Unlit, transparent and two-sided: for sprites, glyphs and other flat art.
    static Material Flat(std::shared_ptr<Texture> texture = nullptr);
    // Replaces every pixel it covers: for the passes of an image effect.
    static Material Effect(std::string_view shaderName);

    // Overrides what `properties` mentions and keeps the rest.
    void Load(const Properties& properties);

    // Named values reach the shader's uniforms of the same names. A float that was never set is 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    static constexpr std::string_view mainTextureName = "_MainTex";

    std::shared_ptr<Shader> shader;  // none: the stock shader for models
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;  // the main one
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fog = true;
    bool twoSided = false;
    bool writesDepth = true;  // only an opaque material ever does

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

}  // namespace engine
