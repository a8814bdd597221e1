#pragma once

#include "engine/render/dice.h"
#include "engine/render/effects/image_effect.h"

namespace engine {

class Texture;

// Flickering snow over a camera's picture.
//
//   <FilmGrain intensity="0.25" blackIntensity="0.15" whiteIntensity="0.05" midGrey="0.3" grainSize="1.5"
//              monochrome="true"/>
class FilmGrain : public ImageEffect {
public:
    struct Settings {
        float intensity = 0.25f;
        float blackIntensity = 0.15f;  // added where the picture is darker than `midGrey`
        float whiteIntensity = 0.05f;  // added where it is brighter
        float midGrey = 0.3f;
        float grainSize = 1.5f;  // pixels; larger grains are softer too
        bool monochrome = true;
        std::shared_ptr<Texture> noise;  // none: the stock noise
    };

    void Load(const Properties& properties) override;
    void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture& destination) override;

    Settings settings;

private:
    Dice dice{1};
};

}  // namespace engine
