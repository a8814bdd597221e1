/*
 * Creates and edits tweens through a handle that shares a Timeline, and plays them from a system
 * in the world's Animate phase. Sequence makes each new timeline and gives it to TweenRunner;
 * inserting one into another marks it inSequence, after which the parent's Seek drives it and the
 * runner lets it go. Ending only sets a flag, and the runner drops the timeline in its next
 * Animate.
 */
#include "engine/tween/tween.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

class TweenRunner : public System {
public:
    void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }

    void Animate() override {
        ForPlaying([](Timeline& timeline) {
            timeline.Advance(timeline.onRealTime ? Clock::RealDeltaTime() : Clock::DeltaTime());
        });
        std::erase_if(timelines, [](const auto& timeline) { return !RunsByItself(*timeline); });
    }

    // Tweens that `visit` starts are left out. One that throws ends, or it would fail every frame.
    template <class Visit>
    void ForPlaying(Visit visit) {
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            // The reference outlives growth of the vector, as the timeline is on the heap and
            // entries are removed only after Animate's own visit.
            Timeline& timeline = *timelines[i];
            if (!RunsByItself(timeline)) continue;
            try {
                visit(timeline);
            } catch (const std::exception& exception) {
                Log::Exception(exception);
                timeline.ended = true;
            }
        }
    }

private:
    static bool RunsByItself(const Timeline& timeline) {
        return timeline.IsPlaying() && !timeline.inSequence;
    }

    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace

Tween Tween::Start(Ref<Object> owner, float seconds, std::function<Apply()> begin) {
    Tween tween = Sequence(std::move(owner));
    tween.timeline->seconds = std::max(seconds, 0.0f);
    tween.timeline->begin = std::move(begin);
    // A single change eases out by default, while a bare sequence keeps Timeline's Linear, so its
    // steps run at their own pace.
    return tween.SetEase(Ease::OutQuad);
}

Tween Tween::Sequence(Ref<Object> owner) {
    Tween tween;
    tween.timeline = std::make_shared<Timeline>();
    tween.timeline->owner = std::move(owner);
    World::Get<TweenRunner>().Add(tween.timeline);
    return tween;
}

Tween Tween::Append(const Tween& tween) {
    // Append 1 second, then 2, then Join 3: they start at 0, 1 and 1, and the sequence is 4
    // seconds long.
    Edit().lastAppendStart = Edit().seconds;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) {
    return Insert(Edit().lastAppendStart, tween);
}

Tween Tween::Insert(float atSeconds, const Tween& tween) {
    if (!tween) return *this;
    Timeline& step = *tween.timeline;
    step.inSequence = true;
    if (step.loops == forever) step.loops = 1;  // a sequence needs an end
    Edit().entries.push_back({atSeconds, tween.timeline});
    // The step's delay and loops are counted now, so set them before inserting; later changes do
    // not lengthen the sequence.
    Edit().seconds = std::max(Edit().seconds, atSeconds + step.TotalSeconds());
    return *this;
}

Tween Tween::AppendInterval(float seconds) {
    // A Join after the interval starts where the interval does, an Append where it ends.
    Edit().lastAppendStart = Edit().seconds;
    Edit().seconds += seconds;
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) {
    // An empty sequence has no length, so it completes as soon as its parent reaches it.
    return Append(Sequence(Edit().owner).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) {
    Edit().ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    Edit().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) {
    Edit().loops = count == forever ? forever : std::max(count, 1);
    Edit().loop = loop;
    return *this;
}

Tween Tween::OnRealTime() {
    Edit().onRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    Edit().onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return timeline && timeline->IsPlaying();
}

void Tween::Kill() {
    // No final value is shown and onComplete is not run.
    if (timeline) timeline->ended = true;
}

void Tween::Complete() {
    // The callback may assign another tween to this very handle.
    if (const auto kept = timeline) kept->Complete();
}

void Tween::KillOf(const Object& owner) {
    World::Get<TweenRunner>().ForPlaying([&](Timeline& timeline) {
        // Steps are not visited, so a sequence is matched by its own owner, not theirs.
        if (timeline.owner.Get() == &owner) timeline.ended = true;
    });
}

void Tween::CompleteOf(const Object& owner) {
    World::Get<TweenRunner>().ForPlaying([&](Timeline& timeline) {
        // An endless tween has no end to show: it just stops, without its callback.
        if (timeline.owner.Get() == &owner) timeline.Complete();
    });
}

void Tween::CompleteAll() {
    World::Get<TweenRunner>().ForPlaying([](Timeline& timeline) { timeline.Complete(); });
}

int Tween::PlayingCount() {
    int count = 0;
    World::Get<TweenRunner>().ForPlaying([&count](Timeline&) { ++count; });
    return count;
}

Timeline& Tween::Edit() {
    if (!timeline) throw MissingObject("use of an empty Tween");
    return *timeline;
}

}  // namespace engine
