#include "engine/render/render_system.h"

#include <algorithm>
#include <span>

#include "engine/math/frustum.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/sketch.h"
#include "engine/render/gpu/smooth_layer.h"
#include "engine/render/render_pass.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Cameras = std::span<const Ref<Camera>>;

// Whether what the camera draws does not depend on what its target held before.
bool PaintsOverAll(const Camera& camera) {
    return camera.clear != Camera::Clear::Depth && camera.viewport == Camera::Viewport{};
}

// Whether one of the cameras paints over all that `target` held.
bool IsPaintedOver(const std::shared_ptr<RenderTexture>& target, Cameras cameras) {
    return std::ranges::any_of(cameras, [&](const Ref<Camera>& camera) {
        return camera && camera->Target() == target && PaintsOverAll(*camera);
    });
}

void ClearUncoveredScreen(Cameras cameras) {
    if (!IsPaintedOver(Screen::Target(), cameras)) RenderPass(*Screen::Target()).Clear(colors::black);
}

std::uint64_t Mixed(std::uint64_t first, std::uint64_t second) {
    return (first ^ (second + 0x9e3779b97f4a7c15 + (first << 6) + (first >> 2))) * 0xff51afd7ed558ccd;
}

// A view is kept while it has repeated within about a second of frames.
constexpr std::uint64_t framesKeptWithoutRepeat = 80;

// A second after a scene change the loading screen has gone, and what it alone drew is let go: what no frame
// of the last half second drew. Its pictures are 3 MiB of a flight's memory.
constexpr std::uint64_t framesToSettle = 80;
constexpr std::uint64_t framesSettled = 40;

void SortForDrawing(std::vector<Renderer*>& seen, const Camera& camera) {
    const Vec3 eye = camera.GetNode().Position();
    std::vector<std::pair<std::tuple<int, Renderer::Kind, float>, Renderer*>> keyed;
    for (Renderer* renderer : seen) {
        const Renderer::Kind kind = renderer->GetKind();
        const Bounds bounds = renderer->WorldBounds();
        const float rank =
            kind == Renderer::Kind::Solid ? bounds.DistanceTo(eye) : -glm::distance(bounds.Center(), eye);
        keyed.push_back({{renderer->sortOrder, kind, rank}, renderer});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::transform(keyed, seen.begin(), [](const auto& entry) { return entry.second; });
}

void DrawView(const Camera& camera, std::vector<Renderer*> seen) {
    std::erase_if(seen,
                  [](const Renderer* renderer) { return !renderer->IsRunning() || renderer->drawnByOwner; });
    SortForDrawing(seen, camera);

    RenderPass pass(camera);
    if (camera.clear != Camera::Clear::Depth) pass.Clear(camera.background);
    const auto isFlat = [](const Renderer* renderer) { return renderer->GetKind() == Renderer::Kind::Flat; };
    for (auto next = seen.begin(); next != seen.end();) {
        const auto flat = std::find_if(next, seen.end(), isFlat);
        pass.DrawModels({next, flat});
        if (flat == seen.end()) break;
        Guard([&] { (*flat)->Draw(pass); });
        pass.ClearClip();
        next = flat + 1;
    }
}

// An effect may throw new noise each time, so a picture with one counts as new each frame. A sketch leaves
// the effects out, as they would use up random numbers.
void ApplyImageEffects(const Camera& camera) {
    if (Sketch::IsTaking()) {
        camera.GetNode().Notify([](Component& component) {
            if (dynamic_cast<ImageEffect*>(&component)) Sketch::MarkRestless();
        });
        return;
    }
    auto source = camera.Target();
    std::shared_ptr<RenderTexture> destination;
    camera.GetNode().Notify([&](Component& component) {
        auto* effect = dynamic_cast<ImageEffect*>(&component);
        if (!effect) return;
        if (!destination) destination = SmoothLayer::For(*source)->Scratch();
        effect->Apply(source, *destination);
        std::swap(source, destination);
    });
    if (source != camera.Target()) RenderPass::Blit(source, *camera.Target());
}

}  // namespace

// While the next scene loads, the last one is hidden behind the loading screen: what the last frame did
// not draw belonged to it, and its room goes to the next one.
void RenderSystem::SceneChanged() {
    kept.clear();
    Graphics::ReleaseUndrawn(Graphics::FrameNumber());
    settlesIn = Graphics::FrameNumber() + framesToSettle;
}

// Every camera culls before any draws, so that the components hear what was seen whether or not the
// picture is drawn, once a frame.
void RenderSystem::Draw() {
    auto ordered = cameras;
    std::erase(ordered, Ref<Camera>());
    const auto turn = [](const Ref<Camera>& camera) {
        return std::pair(!camera->targetTexture, camera->depth);
    };
    std::ranges::stable_sort(ordered, {}, turn);

    std::vector<View> views;
    for (auto camera = ordered.begin(); camera != ordered.end(); ++camera) {
        if (!*camera) continue;
        Camera& current = **camera;
        auto seen = Cull(current);
        if (IsPaintedOver(current.Target(), {camera + 1, ordered.end()})) continue;
        views.push_back({&current, std::move(seen), std::nullopt});
    }
    if (Graphics::IsOn() && !IsNewPicture(ordered, views)) return;

    Graphics::CountFrame();
    if (!Graphics::IsOn()) return;
    DrawViews(ordered, views);
    if (settlesIn && Graphics::FrameNumber() >= *settlesIn) {
        Graphics::ReleaseUndrawn(*settlesIn - framesSettled);
        settlesIn.reset();
    }
}

// Takes the frame's sketch, a sketch of each view on its own, and compares it with that of the last frame
// drawn.
bool RenderSystem::IsNewPicture(const std::vector<Ref<Camera>>& ordered, std::vector<View>& views) {
    std::vector<std::uint64_t> digests;
    bool restless = false;
    {
        const Sketch sketch;
        ClearUncoveredScreen(ordered);
        digests.push_back(sketch.Digest());
    }
    for (const View& view : views) view.camera->Target()->NoteContent(0);
    for (View& view : views) {
        const Sketch sketch;
        DrawView(*view.camera, view.seen);
        ApplyImageEffects(*view.camera);
        // What a restless picture holds is not all in its digest, so it matches none.
        view.digest = sketch.IsRestless() ? std::nullopt : std::optional(sketch.Digest());
        restless = restless || sketch.IsRestless();
        digests.push_back(sketch.Digest());
        // For the views after it that show the target.
        const RenderTexture& target = *view.camera->Target();
        const std::uint64_t content = view.digest.value_or(Sketch::FreshRevision());
        target.NoteContent(PaintsOverAll(*view.camera) ? content : Mixed(target.Content(), content));
    }
    const Sketch whole;
    Sketch::Note(std::span<const std::uint64_t>(digests));
    const bool redraw = Screen::TakeRedraw();
    const std::optional<std::uint64_t> digest = restless ? std::nullopt : std::optional(whole.Digest());
    if (digest && digest == drawnDigest && !redraw) return false;
    drawnDigest = digest;
    return true;
}

void RenderSystem::DrawViews(const std::vector<Ref<Camera>>& ordered, const std::vector<View>& views) {
    ClearUncoveredScreen(ordered);
    for (const View& view : views) {
        if (ShowKept(view)) continue;
        DrawView(*view.camera, view.seen);
        ApplyImageEffects(*view.camera);
        Keep(view);
        // A software driver's threads then draw the view while the next one is worked out.
        Graphics::Flush();
    }
    std::erase_if(kept, [&](const auto& entry) {
        return std::ranges::none_of(views, [&](const View& view) { return view.camera == entry.first; });
    });
}

// Copies the view's kept picture into its target, if it is the one that the view would draw now. Notes
// whether the view repeats.
bool RenderSystem::ShowKept(const View& view) {
    if (!view.digest || !PaintsOverAll(*view.camera)) return false;
    Kept& entry = kept[view.camera];
    if (*view.digest == entry.lastDigest) entry.repeatedIn = Graphics::FrameNumber();
    entry.lastDigest = *view.digest;
    if (!entry.picture || entry.digest != *view.digest) return false;
    RenderPass::Copy(*entry.picture, view.camera->Target());
    return true;
}

// After the view was drawn: keeps what it drew while it repeats, and lets go of it once it has not for a
// while, as most views change every frame.
void RenderSystem::Keep(const View& view) {
    const auto found = kept.find(view.camera);
    if (found == kept.end()) return;
    Kept& entry = found->second;
    if (!entry.repeatedIn || Graphics::FrameNumber() > *entry.repeatedIn + framesKeptWithoutRepeat)
        return entry.picture.reset();
    const RenderTexture& target = *view.camera->Target();
    if (!entry.picture || entry.picture->Width() != target.Width() ||
        entry.picture->Height() != target.Height())
        entry.picture = std::make_shared<RenderTexture>(target.Width(), target.Height());
    target.CopyLater(entry.picture);
    entry.digest = *view.digest;
}

// Plain pointers will do until the frame is over, as nothing is freed before that.
std::vector<Renderer*> RenderSystem::Cull(Camera& camera) const {
    const Frustum frustum(camera.WorldToClip());
    std::vector<Renderer*> seen;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer && renderer->IsMeantFor(camera) && frustum.Touches(renderer->WorldBounds())) {
            seen.push_back(renderer.Get());
        }
    }
    for (const Renderer* renderer : seen) {
        renderer->GetNode().Notify([&](Component& component) { component.OnWillDraw(camera); });
    }
    return seen;
}

}  // namespace engine
