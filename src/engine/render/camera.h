#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

// Draws what lies ahead of its node, on the screen or into a texture. Cameras draw in rising order of
// `depth`, those with a texture before those on the screen.
//
//   <Camera clear="sky|color|depth" background="#rrggbbaa" layers="Default UI" depth="0"
//           fieldOfView="60" near="0.3" far="1000" orthographic="false" orthographicSize="5"
//           viewport="0,0,1,1"/>
class Camera : public Component {
public:
    enum class Clear {
        Sky,  // the node's `Skybox`, over the background colour
        Color,
        Depth,  // keeps what earlier cameras drew
    };

    // A part of the target, as fractions of its size from the bottom left.
    struct Viewport {
        Vec2 origin{0, 0};
        Vec2 size{1, 1};

        bool operator==(const Viewport&) const = default;
    };

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnHidden() override;

    // A viewport point runs from (0, 0) at the bottom left of the picture to (1, 1); a screen point counts
    // pixels of the target. The z of both is the distance ahead of the camera, negative behind it.
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Vec3 ViewportToScreen(const Vec3& point) const;
    Vec3 ScreenToViewport(const Vec3& point) const;

    Vec2 PixelSize() const;
    // Width over height: that of the pixels, until one is set.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }
    Mat4 WorldToClip() const;
    // The texture drawn into: the target texture, or else the screen's.
    const std::shared_ptr<RenderTexture>& Target() const;

    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 1};
    LayerMask layerMask = Layers::all;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the picture, in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Viewport viewport;
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

private:
    // Half the width and height of the picture at a distance ahead.
    Vec2 HalfExtent(float distance) const;
    Vec2 TargetSize() const;

    std::optional<float> aspect;
};

}  // namespace engine
