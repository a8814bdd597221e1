/*
 * Turns the quads and meshes of one view into GL calls. A clear is only owed at first, and is
 * dropped when an opaque picture is about to hide it. Models go through DrawSmoothly, which draws
 * them with a depth test into a layer, records which pixels they cover and then composites those
 * areas onto the target with a pass of its own. While a sketch is being taken, the same calls note
 * their inputs and draw nothing.
 */
#include "engine/render/render_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/frustum.h"
#include "engine/render/attributes.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/sketch.h"
#include "engine/render/gpu/smooth_layer.h"
#include "engine/render/lighting.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// GL counts rows from the bottom. Drawing upside down gives render textures their top row first, like every
// other picture, and makes the clockwise faces of left-handed space GL's usual anticlockwise ones.
const Mat4 topRowFirst = glm::scale(Mat4(1), Vec3(1, -1, 1));

// The highest index is 4096 * 4 - 1 = 16383, which fits the 16 bits of an index.
constexpr std::size_t quadsPerCall = 4096;

const std::vector<std::uint16_t>& QuadIndices() {
    static const auto indices = [] {
        std::vector<std::uint16_t> list;
        for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
            // Corners run round the quad, and its two triangles share the diagonal from 0 to 2.
            // The second quad gets 4, 5, 6, 4, 6, 7.
            for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) list.push_back(quad * 4 + corner);
        }
        return list;
    }();
    return indices;
}

// Adds the quad that shows `area` of a texture in the same place of a target of the same size.
void AddSamePlace(const PixelArea& area, const Texture& target, std::vector<Vertex>& corners) {
    for (const Vec2& pixel :
         {Vec2(area.min), Vec2(area.max.x, area.min.y), Vec2(area.max), Vec2(area.min.x, area.max.y)}) {
        const Vec2 uv = pixel / Vec2(target.Width(), target.Height());
        // Positions have y upwards while pixel rows count from the top. On a target of 100 by 50,
        // pixel (25, 10) has uv (0.25, 0.2) and position (0.25, 0.8), which the pass's matrix
        // turns back into row 10.
        corners.push_back({{uv.x, 1 - uv.y, 0}, uv});
    }
}

void CoverQuads(Coverage& coverage, std::span<const Vertex> corners, const Mat4& toClip) {
    // Stops as soon as the coverage is full, and leaves out a remainder of fewer than four
    // corners, as DrawQuads does.
    for (; corners.size() >= 4 && !coverage.IsFull(); corners = corners.subspan(4)) {
        const auto corner = [&](std::size_t index) { return toClip * Vec4(corners[index].position, 1); };
        coverage.Add(std::array{corner(0), corner(1), corner(2), corner(3)});
    }
}

void CoverChunk(Coverage& coverage, const Mesh& mesh, const Mesh::Chunk& chunk, const Mat4& toClip) {
    if (coverage.IsFull()) return;
    // A small chunk is recorded by its box, which spares the walk over its triangles.
    if (coverage.IsSmall(chunk.bounds, toClip)) return coverage.Add(chunk.bounds, toClip);
    for (int triangle = chunk.firstTriangle; triangle < chunk.firstTriangle + chunk.triangleCount;
         ++triangle) {
        const auto corner = [&](int index) { return toClip * Vec4(mesh.Position(triangle * 3 + index), 1); };
        coverage.Add(std::array{corner(0), corner(1), corner(2)});
    }
}

// What the layer holds, as a material to draw over its target with the target's texture coordinates.
// A reduced layer is first averaged into a picture of its own size, and then stretched: the picture is
// read between its pixels, so one pixel more is taken all round each area.
Material Shown(SmoothLayer& layer, std::span<const PixelArea> areas) {
    Material samples = layer.Resolve();
    if (!layer.IsReduced() || samples.texture) return samples;
    const RenderTexture& picture = *layer.Picture();
    std::vector<Vertex> corners;
    for (const PixelArea& area : areas) AddSamePlace(layer.ToLayer(area, 1), picture, corners);
    RenderPass(picture).DrawQuads(corners, samples);
    Material stretched = Material::Effect("Copy");
    stretched.texture = layer.Picture();
    return stretched;
}

PixelArea Whole(const Texture& texture) {
    return {{0, 0}, {texture.Width(), texture.Height()}};
}

PixelArea ViewportOf(const Camera& camera) {
    const Vec2 low = camera.ViewportToScreen({0, 0, 0});
    const Vec2 high = camera.ViewportToScreen({1, 1, 0});
    // Screen positions count from the bottom and areas from the top, so the upper edge becomes the
    // minimum. On a target 100 high, a view from 60 to 100 becomes rows 0 to 40.
    const auto height = static_cast<float>(camera.Target()->Height());
    return {glm::round(Vec2(low.x, height - high.y)), glm::round(Vec2(high.x, height - low.y))};
}

void Confine(const PixelArea& area) {
    glEnable(GL_SCISSOR_TEST);
    // The rows need no flipping, because the picture is drawn upside down and GL's row 0 is its
    // top row.
    glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

Shader& ShaderOf(const Material& material) {
    static const auto plain = Shader::Load("Model");
    static const auto textured = Shader::Load("TexturedModel");
    // A shader of the material's own comes first; the stock one depends on whether there is a
    // texture to read.
    return material.shader ? *material.shader : material.texture ? *textured : *plain;
}

void SetOwnValues(Shader& shader, const Material& material) {
    shader.Set("tint", material.color.ToVector());
    shader.Set("textureFrame", Vec4(material.textureScale, material.textureOffset));
    // Prepare turns blending on alike for Transparent and Additive, so this value is what tells
    // them apart.
    shader.Set("covering", material.blend == Blend::Additive ? 0.0f : 1.0f);
    for (const auto& [name, value] : material.floats) shader.Set(name, value);
    for (const auto& [name, value] : material.vectors) shader.Set(name, value);

    int unit = 0;
    const auto bind = [&](std::string_view name, const std::shared_ptr<Texture>& texture) {
        // The main texture takes unit 0 and the named ones follow in the order of the map. A
        // sampler without a texture reads white.
        glActiveTexture(GL_TEXTURE0 + unit);
        (texture ? texture : Texture::White())->Bind();
        shader.Set(name, unit++);
    };
    bind(Material::mainTextureName, material.texture);
    for (const auto& [name, texture] : material.textures) bind(name, texture);
}

// What a sketch notes first for each step, so that different steps with like inputs tell apart.
enum class Step : std::uint8_t { Clear, Quads, Mesh, Models };

void NoteText(std::string_view text) {
    Sketch::Note(std::span(text.data(), text.size()));
}

void NoteTexture(const std::shared_ptr<Texture>& texture) {
    Sketch::Note(texture ? texture->Revision() : 0);
    // A render texture can be drawn anew and still be the same texture, so its content is noted as
    // well.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture.get())) Sketch::Note(drawn->Content());
}

// Everything of a material that affects drawing has to be noted here. A field that is left out
// could change the picture without changing the sketch.
void NoteMaterial(const Material& material, Shader& shader) {
    Sketch::Note(&shader);
    // Noted only for shaders that read it, as otherwise no two sketches at different times would
    // be alike.
    if (shader.Reads("seconds")) Sketch::Note(Clock::GameTime());
    Sketch::Note(material.color);
    NoteTexture(material.texture);
    Sketch::Note(material.textureScale);
    Sketch::Note(material.textureOffset);
    Sketch::Note(std::array{static_cast<int>(material.blend), int{material.lit}, int{material.fog},
                            int{material.twoSided}, int{material.writesDepth}});
    for (const auto& [name, value] : material.floats) {
        NoteText(name);
        Sketch::Note(value);
    }
    for (const auto& [name, value] : material.vectors) {
        NoteText(name);
        Sketch::Note(value);
    }
    for (const auto& [name, texture] : material.textures) {
        NoteText(name);
        NoteTexture(texture);
    }
}

}  // namespace

// The camera must have a target, as it is dereferenced here. Clip starts as the whole viewport
// until SetClip narrows it.
RenderPass::RenderPass(const Camera& camera)
    : camera(&camera),
      target(*camera.Target()),
      lighting(Lighting::For(&camera)),
      worldToClip(topRowFirst * camera.WorldToClip()),
      viewport(ViewportOf(camera)),
      clip(viewport) {
    // A view in depth will see a model sooner or later, and making the layer then would hold up a frame.
    if (Graphics::IsOn() && !camera.orthographic) SmoothLayer::For(target)->Framebuffer();
}

// Without a camera, x and y run from 0 to 1 across the whole target, with y upwards, and the light
// is the neutral daylight.
RenderPass::RenderPass(const RenderTexture& target)
    : target(target),
      lighting(Lighting::For(nullptr)),
      worldToClip(topRowFirst * glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f)),
      viewport(Whole(target)),
      clip(viewport) {}

RenderPass::~RenderPass() {
    // A pass that was cleared but never drawn to still owes its clear.
    FinishClear();
}

void RenderPass::Blit(std::shared_ptr<Texture> source, const RenderTexture& destination, Material material) {
    material.texture = std::move(source);
    std::vector<Vertex> quad;
    AddSamePlace(Whole(destination), destination, quad);
    RenderPass(destination).DrawQuads(quad, material);
}

void RenderPass::Copy(const RenderTexture& source, std::shared_ptr<const RenderTexture> destination) {
    if (Graphics::IsOn() && !Sketch::IsTaking()) source.CopyLater(std::move(destination));
}

void RenderPass::Rehearse(const std::function<void(RenderPass&)>& drawModels) {
    const RenderTexture stage(12, 12);  // no power of two, like the real targets
    RenderPass pass(stage);
    const auto draw = [&] { drawModels(pass); };
    // The first DrawSmoothly takes over this owed clear and the second finds none, so each goes
    // through a different way of compositing.
    pass.Clear(colors::black);
    pass.DrawSmoothly(draw);  // over a plain colour
    pass.DrawSmoothly(draw);  // over a picture
}

Vec2 RenderPass::ModelScale() const {
    return smoothLayer ? smoothLayer->Scale() : Vec2(1);
}

void RenderPass::Clear(const Color& color) {
    if (!Graphics::IsOn()) return;
    if (!Sketch::IsTaking()) {
        // A later clear replaces one that is still owed, so only the last colour reaches the
        // target.
        owedClear = color;
        return;
    }
    Sketch::Note(Step::Clear);
    NoteTarget();
    Sketch::Note(color);
}

void RenderPass::FinishClear() {
    if (!owedClear) return;
    // A picture that holds nothing but a few areas needs only those cleared to clear.
    const auto* painted = target.Painted();
    const bool wholeView = viewport == Whole(target);
    Graphics::Clear(target.Framebuffer(),
                    owedClear->a == 0 && painted && wholeView ? FewRectanglesAround(*painted, viewport)
                                                              : std::vector<PixelArea>{viewport},
                    *owedClear, GL_COLOR_BUFFER_BIT);
    // A visible colour marks the whole target as painted, even if the view is only a part of it. A
    // transparent one empties the record only if it cleared the whole target; in a smaller view
    // the record stays as it was.
    if (owedClear->a > 0) {
        target.NotePaintedAll();
    } else if (wholeView) {
        target.NoteCleared();
    }
    owedClear.reset();
}

void RenderPass::DrawQuads(std::span<const Vertex> corners, const Material& material, const Mat4& model) {
    if (!Graphics::IsOn() || corners.size() < 4) return;
    if (Sketched(material, model)) {
        Sketch::Note(Step::Quads);
        return Sketch::Note(corners);
    }
    // What a clear would leave of the view, a picture drawn over all of it would not.
    if (owedClear && material.blend == Blend::Opaque && !smoothLayer && clip == viewport &&
        CoversAll(corners.first(4), worldToClip * model))
        owedClear.reset();
    // Prepare carries out any clear still owed, so a needless one has to be dropped before this
    // call.
    Prepare(material, model);
    if (coverage) CoverQuads(*coverage, corners, worldToClip * model);
    // With no buffer bound, GL reads the attributes straight from the caller's memory. Mesh::Bind
    // leaves its own buffer bound, which would turn these pointers into offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    while (corners.size() >= 4) {
        const Vertex& first = corners.front();
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv2);
        // The attribute pointers move on with each batch, so its indices start at 0 again. 5000
        // quads are drawn as 4096 and then 904.
        const std::size_t quads = std::min(corners.size() / 4, quadsPerCall);
        glDrawRangeElements(GL_TRIANGLES, 0, quads * 4 - 1, static_cast<GLsizei>(quads * 6),
                            GL_UNSIGNED_SHORT, QuadIndices().data());
        corners = corners.subspan(quads * 4);
    }
}

void RenderPass::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& model, float reach) {
    if (!Graphics::IsOn()) return;
    const Vec3 eye = camera ? camera->GetNode().Position() : Vec3(0);
    if (Sketched(material, model)) {
        Sketch::Note(Step::Mesh);
        Sketch::Note(mesh.Revision());
        Sketch::Note(reach);
        // The eye decides which chunks are within reach and in which order they are drawn.
        return Sketch::Note(eye);
    }
    const Mat4 toClip = worldToClip * model;
    // Made from the model's own matrix, so chunk bounds can be tested in local space. The distance
    // is measured in world space, where the eye is.
    const Frustum frustum(toClip);
    std::vector<std::pair<float, const Mesh::Chunk*>> inView;
    for (const Mesh::Chunk& chunk : mesh.Chunks()) {
        if (!frustum.Touches(chunk.bounds)) continue;
        const float distance = chunk.bounds.Transformed(model).DistanceTo(eye);
        // Opaque chunks go nearest first, so that the depth test can reject what they hide;
        // blended ones go farthest first. Distances 5 and 20 rank as 5, 20 when opaque and as -20,
        // -5 when blended.
        if (distance <= reach)
            inView.emplace_back(material.blend == Blend::Opaque ? distance : -distance, &chunk);
    }
    if (inView.empty()) return;
    // Chunks of equal rank are ordered by address, which is their order in the mesh.
    std::ranges::sort(inView);

    // Comes after the early return, so a mesh that is out of view changes no state and leaves an
    // owed clear owed.
    Prepare(material, model);
    mesh.Bind();
    for (const auto& [rank, chunk] : inView) {
        glDrawArrays(GL_TRIANGLES, chunk->firstTriangle * 3, chunk->triangleCount * 3);
        CountTriangles(chunk->triangleCount);
        if (coverage) CoverChunk(*coverage, mesh, *chunk, toClip);
    }
}

// A software driver sorts triangles into tiles on this thread and fills the tiles on the others, but only
// once it is flushed. Handing over in portions lets the two overlap.
void RenderPass::CountTriangles(int count) {
    constexpr int portion = 2500;
    // Two chunks of 1200 triangles wait at 2400; a third of 200 makes 2600, which flushes and
    // starts again from 0.
    trianglesWaiting += count;
    if (trianglesWaiting < portion) return;
    trianglesWaiting = 0;
    glFlush();
}

void RenderPass::DrawModels(std::span<Renderer* const> models) {
    if (models.empty()) return;
    const auto isBackdrop = [](const Renderer* model) {
        return model->GetKind() == Renderer::Kind::Backdrop;
    };
    DrawSmoothly([&] {
        // A backdrop surrounds the camera, so the whole view is marked before any model draws.
        // Once the coverage is full, CoverChunk returns at once. There is no coverage while a
        // sketch is taken.
        if (coverage && std::ranges::any_of(models, isBackdrop))
            coverage->Add(Bounds::Everywhere(), worldToClip);
        for (Renderer* model : models) Guard([&] { model->Draw(*this); });
    });
}

void RenderPass::DrawSmoothly(const std::function<void()>& draw) {
    if (!Graphics::IsOn() || clip.IsEmpty()) return;
    if (Sketch::IsTaking()) {
        Sketch::Note(Step::Models);
        NoteTarget();
        return draw();
    }

    // Over a plain colour the layer starts in that colour and replaces the target; else it is blended on.
    const std::optional<Color> plainBackground = std::exchange(owedClear, std::nullopt);
    const auto layer = SmoothLayer::For(target);
    layer->Begin(plainBackground);
    // Until the reset below, Prepare directs each draw to this layer instead of the target and
    // switches the depth test on.
    smoothLayer = layer;
    coverage.emplace(viewport);
    draw();
    smoothLayer.reset();

    const std::vector<PixelArea> areas = coverage->Areas();
    std::vector<Vertex> corners;
    for (const PixelArea& area : areas) AddSamePlace(area, target, corners);
    // Only the covered areas inside the clip are composited. Unless these make up the whole view,
    // the background still has to be cleared around them; otherwise the layer brings the colour
    // along and the clear is saved.
    if (!coverage->IsFull() || clip.Size() != viewport.Size()) owedClear = plainBackground;
    layer->End(areas);
    // The composite is a separate pass that knows nothing of a clear owed by this one, so the
    // target has to be cleared before it draws.
    FinishClear();
    // Only a target that holds nothing else can tell where the models went.
    std::optional<std::vector<PixelArea>> reach;
    // Asked after FinishClear, which updates this record, and before the coverage is reset.
    if (const auto* painted = target.Painted(); painted && painted->empty()) reach = coverage->Reach();
    coverage.reset();

    Material result = Shown(*layer, areas);
    // A layer that started in the background colour already contains it and can replace the
    // pixels; any other has to let the target show through.
    result.blend = plainBackground ? Blend::Opaque : Blend::Transparent;
    RenderPass composite(target);
    // The corners are laid out over the whole target, as is this pass, so the clip has to be
    // carried over to keep the result inside the view.
    composite.clip = clip;
    composite.paintsOnly = std::move(reach);
    composite.DrawQuads(corners, result);
}

void RenderPass::SetClip(const Vec3& corner, const Vec3& oppositeCorner) {
    const auto toPixel = [&](const Vec3& point) {
        const Vec4 projected = worldToClip * Vec4(point, 1);
        // The lower limit on w avoids a division by zero, and the clamp keeps the clip inside the
        // viewport. A projected x of 0.5 with w = 1 is a share of 0.75, so in a viewport 200 wide
        // that starts at 100 it is pixel 250.
        const Vec2 share =
            glm::clamp(Vec2(projected) / std::max(projected.w, 1e-6f) / 2.0f + 0.5f, 0.0f, 1.0f);
        return viewport.min + glm::ivec2(glm::round(share * Vec2(viewport.Size())));
    };
    const glm::ivec2 first = toPixel(corner);
    const glm::ivec2 second = toPixel(oppositeCorner);
    // The corners may come in either order, and a turned or flipped matrix may swap them, hence
    // the minimum and maximum.
    clip = {glm::min(first, second), glm::max(first, second)};
}

void RenderPass::NoteTarget() const {
    Sketch::Note(target.Revision());
    Sketch::Note(viewport);
    Sketch::Note(clip);
}

// Whether the quad is upright on the target and holds the whole viewport.
bool RenderPass::CoversAll(std::span<const Vertex> quad, const Mat4& toClip) const {
    std::array<Vec2, 4> pixels;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec4 point = toClip * Vec4(quad[corner].position, 1);
        // A corner at or behind the eye has no usable place on the target, so the quad doesn't
        // count as covering.
        if (point.w <= 0) return false;
        pixels[corner] = Vec2(viewport.min) + (Vec2(point) / point.w * 0.5f + 0.5f) * Vec2(viewport.Size());
    }
    // Forgives rounding in the matrices when edges are tested for being straight. The extent below
    // gets no such slack; a false answer only means that the clear is carried out.
    constexpr float slackPixels = 0.01f;
    const auto level = [&](std::size_t one, std::size_t other, int axis) {
        return std::abs(pixels[one][axis] - pixels[other][axis]) <= slackPixels;
    };
    // The edge from corner 0 to 1 may be vertical or horizontal, so a quad turned by a quarter
    // counts too. For an upright quad the box around the corners is the quad itself, which makes
    // the comparison below sufficient.
    const bool upright = (level(0, 1, 0) && level(2, 3, 0) && level(1, 2, 1) && level(3, 0, 1)) ||
                         (level(0, 1, 1) && level(2, 3, 1) && level(1, 2, 0) && level(3, 0, 0));
    const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
    const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
    return upright && glm::all(glm::lessThanEqual(low, Vec2(viewport.min))) &&
           glm::all(glm::greaterThanEqual(high, Vec2(viewport.max)));
}

// Returns true while a sketch is taken, after noting the inputs that quads and meshes have in
// common. The caller then adds its own and returns without drawing.
bool RenderPass::Sketched(const Material& material, const Mat4& model) const {
    if (!Sketch::IsTaking()) return false;
    NoteTarget();
    Sketch::Note(worldToClip);
    Sketch::Note(model);
    NoteMaterial(material, ShaderOf(material));
    Sketch::Note(std::array{lighting.sunColor, lighting.skyColor, lighting.groundColor, lighting.fogColor});
    Sketch::Note(std::array{lighting.sun, lighting.fogRange});
    return true;
}

void RenderPass::Prepare(const Material& material, const Mat4& model) {
    // Has to come first: a clear carried out later would wipe what is about to be drawn.
    FinishClear();
    const PixelArea shownViewport = smoothLayer ? smoothLayer->ToLayer(viewport) : viewport;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smoothLayer ? smoothLayer->Framebuffer() : target.Framebuffer());
    // Drawing into the layer leaves the target untouched; the composite is what records the
    // painted areas there.
    if (!smoothLayer) paintsOnly ? target.NotePainted(*paintsOnly) : target.NotePaintedAll();
    glViewport(shownViewport.min.x, shownViewport.min.y, shownViewport.Size().x, shownViewport.Size().y);
    Confine(smoothLayer ? smoothLayer->ToLayer(clip) : clip);
    Switch(GL_DEPTH_TEST, smoothLayer != nullptr);
    // A blended model is tested against the depth but writes none, so it can't hide what is drawn
    // after it.
    glDepthMask(material.blend == Blend::Opaque && material.writesDepth);
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    Switch(GL_CULL_FACE, !material.twoSided);
    // A mirroring model matrix reverses the winding of its faces. A scale of (-1, 1, 1) has
    // determinant -1, so clockwise faces become the front ones.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);

    Shader& shader = ShaderOf(material);
    shader.Use();
    shader.Set("modelToClip", worldToClip * model);
    shader.Set("seconds", Clock::GameTime());
    SetLight(shader, material, model);
    SetOwnValues(shader, material);
}

void RenderPass::SetLight(Shader& shader, const Material& material, const Mat4& model) const {
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened model too.
    const glm::mat3 axes(model);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    // Cofactors are the inverse transpose times the determinant, so a mirrored model would get its
    // normals reversed without the sign. A scale of (2, 1, 1) gives (1, 2, 2), which is twice
    // (0.5, 1, 1): the direction is right, the length is not kept.
    shader.Set("normalToWorld", glm::determinant(axes) < 0 ? -cofactors : cofactors);
    shader.Set("lit", material.lit ? 1.0f : 0.0f);
    shader.Set("towardSun", Vec4(CompassDirection(lighting.sun), 0));
    shader.Set("sunLight", lighting.sunColor.ToVector());
    shader.Set("skyLight", lighting.skyColor.ToVector());
    shader.Set("groundLight", lighting.groundColor.ToVector());

    const float fogDepth = lighting.fogRange.y - lighting.fogRange.x;
    // A ramp of x * distance + y. The range 100 to 300 gives 0.005 and -0.5, which is 0 at 100,
    // 0.5 at 200 and 1 at 300. An empty or reversed range gives zeros, without dividing by its
    // depth.
    shader.Set("fogRamp",
               material.fog && fogDepth > 0 ? Vec4(1, -lighting.fogRange.x, 0, 0) / fogDepth : Vec4(0));
    shader.Set("fogColor", lighting.fogColor.ToVector());
}

}  // namespace engine
