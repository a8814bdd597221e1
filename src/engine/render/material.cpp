/*
 * Builds materials, either from the presets for flat art and image effects or from the attributes
 * of an element. Values that have no field of their own go into maps by name, from which a render
 * pass hands them to the shader. A value that is not mentioned keeps what the material already
 * held.
 */
#include "engine/render/material.h"

#include "engine/assets/properties.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"

namespace engine {

Material Material::Flat(std::shared_ptr<Texture> texture) {
    return {.shader = Shader::Load("Sprite"),
            .texture = std::move(texture),
            .blend = Blend::Transparent,
            .lit = false,
            .fog = false,
            .twoSided = true};
}

Material Material::Effect(std::string_view shaderName) {
    return {.shader = Shader::Load(shaderName), .lit = false, .fog = false, .twoSided = true};
}

void Material::Load(const Properties& properties) {
    properties.Read("color", color);
    properties.ReadChoice(
        "blend", blend,
        {{"opaque", Blend::Opaque}, {"transparent", Blend::Transparent}, {"additive", Blend::Additive}});
    properties.Read("lit", lit);
    properties.Read("fog", fog);
    properties.Read("twoSided", twoSided);
    properties.Read("textureScale", textureScale);
    properties.Read("textureOffset", textureOffset);
    // A texture that fails to load skips the shader as well, as both stand in one try block; the
    // error is reported against the element.
    try {
        if (std::string path; properties.Read("texture", path)) texture = Texture::Load(path, modelSampling);
        if (std::string name; properties.Read("shader", name)) shader = Shader::Load(name);
    } catch (const std::runtime_error& missing) {
        properties.Fail(missing.what());
    }
    for (const Properties& child : properties.Children()) {
        if (child.Element() == "Float")
            SetFloat(child.Require<std::string>("name"), child.Require<float>("value"));
    }
}

float Material::GetFloat(std::string_view name) const {
    // The lookup must not insert: MaterialRenderer takes a name's presence in this map as leave to
    // animate it.
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    vectors[std::string(name)] = value;
}

// The main texture has its own field. An entry of the same name in the map would be bound after it
// and take over its uniform.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    (name == mainTextureName ? texture : textures[std::string(name)]) = std::move(value);
}

}  // namespace engine
