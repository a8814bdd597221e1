#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The one clock. Real time comes from a source that tests replace; game time follows it frame by frame but
// skips long stalls. All times are seconds since start-up. RealTime and GameTime may be read on any thread.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 0.25f;  // a longer stall does not count as game time

    // Starts again from zero on `source`, or on the system's steady clock when it is empty.
    static void Reset(std::function<double()> source = {});

    // Read afresh on each call.
    static float RealTime();

    // The start of this frame, or inside a physics step that step's time.
    static float GameTime();

    // The game time since the last frame, or inside a physics step its length.
    static float DeltaTime();
    static float RealDeltaTime();

    static std::int64_t FrameCount();

    // How far this frame lies beyond the last physics step, as a fraction of a step.
    static float StepFraction();

private:
    friend class World;

    static void BeginFrame();

    // Enters the next physics step that is due; false when this frame has had them all.
    static bool NextPhysicsStep();
};

}  // namespace engine
