#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// What a Tween handle points at. A single change and a sequence are the same thing here: something with a
// length that can be shown at any time within it.
class Timeline {
public:
    struct Entry {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    // With delay and loops; infinite for an endless one.
    float TotalSeconds() const;

    bool IsPlaying() const { return owner && !ended; }

    void Advance(float passedSeconds);
    void Complete();

    Ref<Object> owner;
    std::function<Tween::Apply()> begin;
    std::vector<Entry> entries;
    std::function<void()> onComplete;
    float seconds = 0;
    float delay = 0;
    float lastAppendStart = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool onRealTime = false;
    bool inSequence = false;
    bool ended = false;

private:
    static constexpr double beforeStart = -1;

    void Seek(double time);
    void ShowRound(int index, float time);
    void Show(float time);

    Tween::Apply apply;
    double elapsed = 0;
    double soughtTime = beforeStart;
    float shownTime = beforeStart;
    int round = 0;
};

}  // namespace engine
