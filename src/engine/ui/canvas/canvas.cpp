/*
 * Ties a tree of UI nodes to an orthographic camera and converts between node units, the world and
 * screen pixels. Attaching finds the camera, makes sure of a Rect, fits both to the picture and
 * registers with the pointer system; the fit is repeated on each frame to follow the window.
 * Drawing and hit testing share one WorldToScreen matrix, so what is seen and what is hit agree.
 */
#include "engine/ui/canvas/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/properties.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/canvas/hit_test.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/events/pointer_system.h"

namespace engine {
namespace {

const ComponentType<Canvas> canvasType("Canvas");

}  // namespace

void Canvas::Load(const Properties& properties) {
    Renderer::Load(properties);
    if (properties.Has("camera")) cameraPath = properties.Get<std::string>("camera");
    properties.Read("design", designSize);
}

void Canvas::OnAttached() {
    Node& node = GetNode();
    camera = cameraPath ? node.At<Camera>(*cameraPath) : node.GetInParents<Camera>();
    if (!camera) camera = node.GetInChildren<Camera>();
    if (!camera) throw MissingObject("the canvas " + node.Path() + " has no camera");

    // FitToCamera uses the Rect without a check, so it must exist first.
    node.GetOrAdd<Rect>();
    FitToCamera();
    World::Get<PointerSystem>().Add(*this);
}

void Canvas::SetDesignSize(Vec2 size) {
    designSize = size;
    FitToCamera();
}

float Canvas::PixelsPerUnit() const {
    // The tighter direction decides, so the whole design fits: 1920x1080 pixels for 1136x640 units
    // give min(1.690, 1.6875) = 1.6875. The floor of one pixel keeps the result above zero, as
    // FitToCamera divides by it.
    const Vec2 room = glm::max(camera->PixelSize(), 1.0f) / designSize;
    return std::min(room.x, room.y);
}

void Canvas::FitToCamera() {
    // The design size may be set before a camera is found; OnAttached then does the fitting.
    if (!camera) return;
    const Vec2 size = glm::max(camera->PixelSize(), 1.0f) / PixelsPerUnit();
    camera->orthographic = true;
    // The orthographic size is half the height in world units, hence the half and the node's
    // scale.
    camera->orthographicSize = size.y / 2 * GetNode().Scale().y;
    GetNode().Get<Rect>()->SetSizeDelta(size);
}

// The depth halfway between the camera's clipping planes becomes z = 0.
Mat4 Canvas::WorldToScreen() const {
    const Node& eye = camera->GetNode();
    const float pixelsPerWorldUnit = camera->PixelSize().y / (2 * camera->orthographicSize);
    const Vec2 centre = camera->ViewportToScreen({0.5f, 0.5f, 0});

    Mat4 matrix = glm::translate(Mat4(1), Vec3(centre, -(camera->nearClip + camera->farClip) / 2));
    matrix = glm::scale(matrix, Vec3(pixelsPerWorldUnit, pixelsPerWorldUnit, 1));
    return glm::translate(matrix * glm::mat4_cast(glm::inverse(eye.Rotation())), -eye.Position());
}

Placement Canvas::ToScreen(const Node& node) const {
    return Placement::Flatten(WorldToScreen() * node.WorldMatrix());
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) const {
    const Placement toScreen = ToScreen(node);
    // A flattened node has no inverse, so no local point can be given.
    if (toScreen.IsFlat()) return std::nullopt;
    return toScreen.Inverse().Apply(screenPoint);
}

Ref<Node> Canvas::NodeAt(Vec2 screenPoint) const {
    if (!IsRunning() || !camera || !camera->IsRunning()) return {};
    return HitTest(GetNode(), WorldToScreen(), screenPoint);
}

void Canvas::Draw(RenderPass& pass) {
    drawCalls = CanvasPainter(pass, drawList, WorldToScreen(), PixelsPerUnit()).Paint(GetNode());
}

}  // namespace engine
