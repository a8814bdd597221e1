/*
 * Shows a tween or sequence at any time within its length. Advance adds up frame time, Seek maps
 * it to before the start, a round or the end, ShowRound handles loops and direction, and Show
 * applies the eased progress and then seeks the steps, which is how sequences nest.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/log.h"

namespace engine {

float Timeline::TotalSeconds() const {
    if (loops == Tween::forever) return std::numeric_limits<float>::infinity();
    return delay + seconds * static_cast<float>(loops);
}

void Timeline::Advance(float passedSeconds) {
    elapsed += passedSeconds;
    Seek(elapsed);
}

void Timeline::Complete() {
    if (loops != Tween::forever) Seek(TotalSeconds());
    ended = true;
}

void Timeline::Seek(double time) {
    constexpr double tolerance = 1e-5;  // frame times that add up to the length do reach the end
    const double total = TotalSeconds();
    // Every moment before the start becomes one value, so the test below drops repeats and nothing
    // shows until the delay is over.
    time = time < delay ? beforeStart : time + tolerance >= total ? total : time;
    const double previous = std::exchange(soughtTime, time);
    if (!IsPlaying() || time == previous) return;

    if (time == beforeStart) {
        round = 0;
        Show(beforeStart);
    } else if (time == total) {
        // The end is its own case: three rounds of 2 seconds end at 6, and 6 / 2 would name a
        // fourth round.
        ShowRound(loops - 1, seconds);
        if (!IsPlaying()) return;
        // A step stays open, because a looping sequence may rewind and show it again.
        ended = !inSequence;
        if (onComplete) Guard(std::function(onComplete));
    } else if (seconds > 0) {
        const double played = time - delay;
        ShowRound(static_cast<int>(played / seconds), static_cast<float>(std::fmod(played, seconds)));
    }
}

void Timeline::ShowRound(int index, float time) {
    const auto runsBackward = [this] { return loop == Tween::Loop::BackAndForth && round % 2 == 1; };
    if (index > round) {
        // Finish the round that was under way, so that none of its steps is skipped.
        Show(runsBackward() ? 0 : seconds);
        // Steps go back to before their start, so they can complete again in the new round.
        if (loop == Tween::Loop::Restart) Show(beforeStart);
    }
    round = index;
    // Running backward, 0.5 into a 2-second round shows 1.5.
    Show(runsBackward() ? seconds - time : time);
}

void Timeline::Show(float time) {
    if (!IsPlaying()) return;
    const bool isRewinding = time < std::exchange(shownTime, time);
    const float progress = time < 0 ? 0 : Eased(ease, seconds > 0 ? time / seconds : 1);
    if (begin) {
        if (!apply) apply = begin();
        apply(progress);
    }

    // Going back, later steps are undone before earlier ones.
    const float at = time < 0 ? time : progress * seconds;
    for (std::size_t i = 0; i < entries.size() && IsPlaying(); ++i) {
        // Copied, since a callback may add entries and move the vector's storage.
        const Entry entry = entries[isRewinding ? entries.size() - 1 - i : i];
        entry.timeline->Seek(at - entry.start);
    }
}

}  // namespace engine
