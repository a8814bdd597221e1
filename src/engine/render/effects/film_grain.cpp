/*
 * Draws a camera's picture through the "FilmGrain" material together with a repeating noise
 * texture. Load fills the settings, and Apply turns them into shader values afresh each time, with
 * new random numbers for the noise. The dice start from the same seed in each instance, so the
 * sequence repeats from run to run.
 */
#include "engine/render/effects/film_grain.h"

#include "engine/assets/properties.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/render_pass.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<FilmGrain> filmGrainType("FilmGrain");

}  // namespace

void FilmGrain::Load(const Properties& properties) {
    properties.Read("intensity", settings.intensity);
    properties.Read("blackIntensity", settings.blackIntensity);
    properties.Read("whiteIntensity", settings.whiteIntensity);
    properties.Read("midGrey", settings.midGrey);
    properties.Read("grainSize", settings.grainSize);
    properties.Read("monochrome", settings.monochrome);
}

void FilmGrain::Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture& destination) {
    const auto& noise = settings.noise ? settings.noise : Texture::Noise();
    // A picture 1920 wide, noise 64 wide and a grain size of 1.5 give 1920 / 64 / 1.5 = 20
    // repeats, so one noise pixel covers 1.5 of the picture.
    const Vec2 repeats =
        Vec2(source->Width(), source->Height()) / Vec2(noise->Width(), noise->Height()) / settings.grainSize;

    Material material = Material::Effect("FilmGrain");
    material.SetTexture("_NoiseTex", noise);
    // Two of the three numbers thrown are kept, each between -1 and 1.
    material.SetVector("noiseFrame", Vec4(repeats, Vec2(dice.InCube())));
    material.SetVector("intensity", {settings.intensity, settings.blackIntensity, settings.whiteIntensity,
                                     settings.midGrey});
    material.SetFloat("monochrome", settings.monochrome ? 1 : 0);
    RenderPass::Blit(source, destination, std::move(material));
}

}  // namespace engine
