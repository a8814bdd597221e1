#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

// A handle to a value changing over time, or to a sequence of such changes. A tween starts by itself, runs
// whether or not its owner is shown, and ends with its owner; the handle may be dropped or outlive it.
//
//     tween::MoveLocalX(panel, 0, 0.5f).OnRealTime().OnComplete(Bind(this, &Panel::Fill));
//
// Unless told otherwise it plays once, on game time, with Ease::OutQuad (a sequence: Ease::Linear).
class Tween {
public:
    enum class Loop { Restart, BackAndForth };
    static constexpr int forever = -1;

    // Takes the eased progress, 0..1.
    using Apply = std::function<void(float)>;

    Tween() = default;

    // `begin` is called when the tween's time comes, so that it can note where it starts from.
    static Tween Start(Ref<Object> owner, float seconds, std::function<Apply()> begin);

    // Changes any value that can be added and scaled, from what `get` gives when the tween begins.
    template <class T, class Get, class Set>
    static Tween To(const Ref<Object>& owner, Get get, Set set, T end, float seconds) {
        return Start(owner, seconds, [=]() -> Apply {
            return [=, start = T(get())](float t) { set(t == 1 ? end : start + (end - start) * t); };
        });
    }

    // An empty sequence. The tweens put into it no longer run by themselves.
    static Tween Sequence(Ref<Object> owner);
    Tween Append(const Tween& tween);
    Tween Join(const Tween& tween);  // together with the last one appended
    Tween Insert(float atSeconds, const Tween& tween);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> callback);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, Loop loop = Loop::Restart);
    Tween OnRealTime();
    Tween OnComplete(std::function<void()> callback);

    // False for an empty handle.
    explicit operator bool() const { return timeline != nullptr; }
    bool IsPlaying() const;

    // Kill leaves the value where it is. Complete jumps to the end and calls back; an endless tween just
    // ends.
    void Kill();
    void Complete();

    // The same for all tweens of one owner, and for all there are.
    static void KillOf(const Object& owner);
    static void CompleteOf(const Object& owner);
    static void CompleteAll();

    static int PlayingCount();

private:
    Timeline& Edit();

    std::shared_ptr<Timeline> timeline;
};

}  // namespace engine
