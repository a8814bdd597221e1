#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gpu/coverage.h"
#include "engine/render/gpu/vertex.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class Lighting;
class Mesh;
class Renderer;
class RenderTexture;
class SmoothLayer;

// One camera's turn at drawing, or one step of an image effect: what renderers hand their geometry to.
// It does nothing while drawing is off, and only takes notes while a `Sketch` is taken.
class RenderPass {
public:
    explicit RenderPass(const Camera& camera);
    // Draws flat into `target`, whose bottom left is (0, 0) and whose top right is (1, 1).
    explicit RenderPass(const RenderTexture& target);
    ~RenderPass();
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    // Draws `source`, as the main texture of `material`, over the whole of `destination`.
    static void Blit(std::shared_ptr<Texture> source, const RenderTexture& destination,
                     Material material = Material::Effect("Copy"));

    // Copies the pixels of `source` into `destination`, of the same size, as they are: the driver copies
    // memory instead of drawing. The copy is made when either is next drawn into, read or shown, so that
    // what is drawn elsewhere first goes to the driver's threads while it is made.
    static void Copy(const RenderTexture& source, std::shared_ptr<const RenderTexture> destination);

    // Lets `drawModels` draw into a few pixels that nobody sees.
    static void Rehearse(const std::function<void(RenderPass&)>& drawModels);

    // Only in a camera's pass.
    const Camera& GetCamera() const { return *camera; }
    // While models are drawn, the pixels they are drawn in to one of the target, along each side: less
    // than 1 where the target is too large to draw models into at its own size.
    Vec2 ModelScale() const;

    void Clear(const Color& color);
    // Draws quads, four corners each, listed round the edge. `model` takes them into the world.
    void DrawQuads(std::span<const Vertex> corners, const Material& material, const Mat4& model = Mat4(1));
    // Draws the chunks of the mesh that are in view and within `reach` of the camera.
    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& model,
                  float reach = std::numeric_limits<float>::max());
    // Draws models over what is there already, with a fresh depth buffer and smooth edges. A canvas calls
    // this between two of its batches for the models that it has marked `drawnByOwner`.
    void DrawModels(std::span<Renderer* const> models);

    // Confines what is drawn next to the part of the picture between two corners given in the world.
    void SetClip(const Vec3& corner, const Vec3& oppositeCorner);
    void ClearClip() { clip = viewport; }

private:
    // Calls `draw` with the multisampled layer as the target, and lays the result on the real one.
    void DrawSmoothly(const std::function<void()>& draw);
    void FinishClear();
    // While a sketch is taken, these note what a step depends on; `Sketched` then answers true, and the
    // step draws nothing.
    void NoteTarget() const;
    bool Sketched(const Material& material, const Mat4& model) const;
    bool CoversAll(std::span<const Vertex> quad, const Mat4& toClip) const;
    void Prepare(const Material& material, const Mat4& model);
    void SetLight(Shader& shader, const Material& material, const Mat4& model) const;
    void CountTriangles(int count);

    const Camera* camera = nullptr;
    const RenderTexture& target;
    const Lighting& lighting;
    Mat4 worldToClip;
    PixelArea viewport;
    PixelArea clip;
    std::optional<Color> owedClear;  // put off, as models may be about to cover everything anyway
    // Of a pass that lays models on: what its draws may paint, for the target to note.
    std::optional<std::vector<PixelArea>> paintsOnly;

    // Set while models are drawn.
    std::shared_ptr<SmoothLayer> smoothLayer;
    std::optional<Coverage> coverage;
    int trianglesWaiting = 0;
};

}  // namespace engine
