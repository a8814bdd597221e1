/*
 * Holds a camera's settings, enters it in the render system while it is shown, and converts points
 * between world, viewport and screen. World and screen meet in viewport coordinates, and each
 * conversion has its inverse. HalfExtent gives the size of the picture at a distance for the point
 * conversions and the orthographic projection. The camera looks along its node's +z, in
 * left-handed space with clip depth from -1 to 1.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/properties.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<Camera> cameraType("Camera");

}  // namespace

void Camera::Load(const Properties& properties) {
    properties.ReadChoice("clear", clear,
                          {{"sky", Clear::Sky}, {"color", Clear::Color}, {"depth", Clear::Depth}});
    properties.Read("background", background);
    // The mask changes only when the attribute is there.
    if (std::string names; properties.Read("layers", names)) layerMask = Layers::Mask(names);
    properties.Read("depth", depth);
    properties.Read("orthographic", orthographic);
    properties.Read("orthographicSize", orthographicSize);
    properties.Read("fieldOfView", fieldOfView);
    properties.Read("near", nearClip);
    properties.Read("far", farClip);
    // "0.5,0,0.5,1" is the right half of the target: origin first, then size.
    if (Vec4 area; properties.Read("viewport", area)) viewport = {{area.x, area.y}, {area.z, area.w}};
}

void Camera::OnShown() {
    World::Get<RenderSystem>().cameras.emplace_back(this);
}

void Camera::OnHidden() {
    std::erase(World::Get<RenderSystem>().cameras, Ref<Camera>(this));
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // Behind a perspective camera local.z is negative and so is the extent, which mirrors x and y.
    const Vec2 half = HalfExtent(local.z);
    // In the plane of a perspective camera's eye the picture has no size; the centre is returned
    // instead of dividing by zero.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + Vec2(local) / (2.0f * half), local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ViewportToScreen(const Vec3& point) const {
    // On a target of 1920 by 1080 with the viewport "0.5,0,0.5,1", the centre (0.5, 0.5) becomes
    // (0.75, 0.5) of the target, which is pixel (1440, 540).
    return {(viewport.origin + Vec2(point) * viewport.size) * TargetSize(), point.z};
}

Vec3 Camera::ScreenToViewport(const Vec3& point) const {
    return {(Vec2(point) / TargetSize() - viewport.origin) / viewport.size, point.z};
}

Vec2 Camera::PixelSize() const {
    return viewport.size * TargetSize();
}

float Camera::Aspect() const {
    return aspect.value_or(PixelSize().x / PixelSize().y);
}

Mat4 Camera::WorldToClip() const {
    // Only the orthographic branch uses this; the perspective one works from the angle.
    const Vec2 half = HalfExtent(nearClip);
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // Moves the world by the negative position first, then turns it back. The node's scale has no
    // part in it.
    return projection *
           glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

const std::shared_ptr<RenderTexture>& Camera::Target() const {
    return targetTexture ? targetTexture : Screen::Target();
}

Vec2 Camera::HalfExtent(float distance) const {
    // The orthographic picture is equally large at every distance. In perspective, 60 degrees at
    // distance 10 give a half height of 10 * tan(30°), about 5.77.
    return Vec2(Aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Vec2 Camera::TargetSize() const {
    return Vec2(Target()->Width(), Target()->Height());
}

}  // namespace engine
