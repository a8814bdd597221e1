/*
 * Turns real time into game time and cuts it into fixed physics steps. Each frame calls BeginFrame
 * once, then NextPhysicsStep until it returns false; that last call also sets GameTime and
 * DeltaTime back to the frame's values. The state belongs to the thread that runs the frames, with
 * game time mirrored in an atomic for other readers.
 */
#include "engine/scene/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace engine {
namespace {

constexpr double stepSeconds = 0.02;  // Clock::physicsStep without its rounding, which would add up
constexpr double tolerance = 1e-6;    // a frame that ends on a step's boundary gets that step

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct State {
    std::function<double()> source = SteadySeconds;
    double origin = SteadySeconds();
    double frameRealTime = 0;
    double frameGameTime = 0;
    float realDelta = 0;
    float gameDelta = 0;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;

    double Now() const { return source() - origin; }
    // Multiplied from a count rather than summed, so rounding does not build up.
    double StepTime() const { return static_cast<double>(steps) * stepSeconds; }
};

State state;
std::atomic<float> gameTime;

}  // namespace

void Clock::Reset(std::function<double()> source) {
    state = {};
    if (source) state.source = std::move(source);
    // Read again because the default origin came from the steady clock, not from the new source.
    state.origin = state.source();
    gameTime = 0;
}

float Clock::RealTime() {
    return static_cast<float>(state.Now());
}

float Clock::GameTime() {
    return gameTime;
}

float Clock::DeltaTime() {
    return state.inStep ? physicsStep : state.gameDelta;
}

float Clock::RealDeltaTime() {
    return state.realDelta;
}

std::int64_t Clock::FrameCount() {
    return state.frames;
}

float Clock::StepFraction() {
    // Steps may run ahead of the frame by the tolerance, which would give a slightly negative
    // fraction.
    return static_cast<float>(std::clamp((state.frameGameTime - state.StepTime()) / stepSeconds, 0.0, 1.0));
}

void Clock::BeginFrame() {
    const double now = state.Now();
    const double passed = now - state.frameRealTime;
    // After a stall of 1 second the real delta is 1 but game time gains 0.25, enough for 12 steps.
    const double counted = std::min<double>(passed, longestFrame);
    state.frameRealTime = now;
    state.frameGameTime += counted;
    state.realDelta = static_cast<float>(passed);
    state.gameDelta = static_cast<float>(counted);
    ++state.frames;
    gameTime = static_cast<float>(state.frameGameTime);
}

bool Clock::NextPhysicsStep() {
    state.inStep = state.StepTime() + stepSeconds <= state.frameGameTime + tolerance;
    // Counted first, so a step reads the time at its end. A frame at 0.05 gets steps at 0.02 and
    // 0.04, leaving a fraction of 0.5.
    if (state.inStep) ++state.steps;
    gameTime = static_cast<float>(state.inStep ? state.StepTime() : state.frameGameTime);
    return state.inStep;
}

}  // namespace engine
