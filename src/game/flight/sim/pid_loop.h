#pragma once

#include "engine/math/vector.h"
#include "engine/scene/clock.h"

namespace game {

// One control loop of the flight model, stepped once a physics step. Its form is unusual, and the tuning in
// saved profiles depends on it: the integral takes the previous step's error, and the D term grows with the
// error itself rather than with its change.
class PidLoop {
public:
    static float CalPVal(float p, float error) { return p * error; }
    static float CalIVal(float i, float lastError, float integral) { return integral + i * lastError; }
    static float CalDVal(float d, float error) { return d * error / engine::Clock::physicsStep; }

    // `gains` are (P, I, D).
    float Step(const engine::Vec3& gains, float error) {
        integral = CalIVal(gains.y, lastError, integral);
        lastError = error;
        return CalPVal(gains.x, error) + integral + CalDVal(gains.z, error);
    }

private:
    float lastError = 0;
    float integral = 0;
};

}  // namespace game
