/*
 * Turns clip descriptions into keyframe tracks and plays one clip at a time. Load builds the
 * clips, Trigger points `playing` at one and applies it at time 0, and OnFrame advances the time,
 * applies the tracks and then loops, stops or moves to the next clip. A track's node is looked up
 * by path at each application, and a track whose node is not found is passed over.
 */
#include "engine/tween/animator.h"

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<Animator> animatorType("Animator");

}  // namespace

Animator::Track Animator::Track::From(const Properties& properties) {
    Track track;
    properties.Read("path", track.path);
    track.property = properties.Require<std::string>("property");
    track.times = properties.Require<std::vector<float>>("times");
    properties.ReadChoice("ease", track.ease,
                          {{"linear", Ease::Linear},
                           {"smooth", Ease::InOutSine},
                           {"in", Ease::InQuad},
                           {"out", Ease::OutQuad}});

    if (track.property == "color") {
        for (const Color& color : properties.Require<std::vector<Color>>("values")) {
            track.values.push_back(color.ToVector());
        }
    } else {
        for (const Vec3& value : properties.Require<std::vector<Vec3>>("values")) {
            track.values.emplace_back(value, 1);
        }
    }
    // ValueAt relies on this: it searches the times in order, uses the same index for the values,
    // and reads the first value without a check.
    if (track.times.empty() || track.times.size() != track.values.size() ||
        !std::ranges::is_sorted(track.times)) {
        properties.Fail("needs rising times and one value for each");
    }
    return track;
}

Vec4 Animator::Track::ValueAt(float at) const {
    // `next` is the first key later than `at`. With times 0, 0.1, 0.6 and `at` 0.35 it is 2,
    // halfway from values[1] to values[2] before easing. The key before it is never later than
    // `at`, so the two times differ even where a time is repeated.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, at) - times.begin());
    if (next == 0) return values.front();
    // "active" is a switch, so it holds its last key's value rather than blending.
    if (next == times.size() || property == "active") return values[next - 1];
    return Lerp(values[next - 1], values[next], Eased(ease, InverseLerp(times[next - 1], times[next], at)));
}

void Animator::Track::ApplyTo(Node& target, float at) const {
    const Vec4 value = ValueAt(at);
    if (property == "position") {
        target.SetLocalPosition(value);
    } else if (property == "rotation") {
        target.SetLocalEuler(value);
    } else if (property == "scale") {
        target.SetLocalScale(value);
    } else if (property == "active") {
        target.SetActive(value.x != 0);
    } else {
        for (const auto& component : target.ComponentList()) component->SetAnimated(property, value);
    }
}

void Animator::Load(const Properties& properties) {
    properties.Read("play", firstClip);
    properties.Read("speed", speed);
    std::vector<Clip> loaded;
    for (const Properties& element : properties.Children()) {
        Clip& clip = loaded.emplace_back();
        clip.name = element.Require<std::string>("name");
        element.Read("next", clip.next);
        element.Read("loop", clip.loop);
        for (const Properties& track : element.Children()) {
            clip.tracks.push_back(Track::From(track));
            // The clip is as long as its latest key; shorter tracks hold their last value until
            // then.
            clip.seconds = std::max(clip.seconds, clip.tracks.back().times.back());
        }
    }
    clips = std::make_shared<const std::vector<Clip>>(std::move(loaded));
}

void Animator::Trigger(std::string_view clipName) {
    const auto found = std::ranges::find(*clips, clipName, &Clip::name);
    if (found == clips->end()) {
        // The clip that was playing goes on.
        Log::Error(fmt::format("{} has no clip named \"{}\"", GetNode().Path(), clipName));
        return;
    }
    playing = &*found;
    time = 0;
    Apply();
}

void Animator::OnShown() {
    if (!playing && !firstClip.empty()) Trigger(firstClip);
}

void Animator::OnHidden() {
    Stop();
}

void Animator::OnFrame() {
    if (!playing) return;
    const Clip& clip = *playing;
    time += Clock::DeltaTime() * speed;
    // In a 2-second clip, 2.1 wraps to 0.1. A clip whose only keys are at 0 has no length, and
    // fmod by 0 would give NaN.
    if (clip.loop && clip.seconds > 0) time = std::fmod(time, clip.seconds);
    Apply();
    // Apply has already run with the time at or past the end, so the last keys are shown before
    // the clip stops.
    if (clip.loop || time < clip.seconds) return;
    Stop();
    if (!clip.next.empty()) Trigger(clip.next);
}

void Animator::Apply() {
    for (const Track& track : playing->tracks) {
        if (const Ref<Node> target = GetNode().Find(track.path)) track.ApplyTo(*target, time);
    }
}

}  // namespace engine
