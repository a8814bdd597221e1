#pragma once

#include "engine/math/vector.h"

namespace game {

// A flight model without forces or a body. The sticks ask for speeds, each axis approaches its speed with an
// acceleration that grows with what is still missing, and the answer is how far to move or turn in this step.
// Stick values run from -1 to 1.
class CalculateBaseMath {
public:
    // Manual mode flies twice as fast over the ground.
    static void SetManualMode(bool isManual) { isManualMode = isManual; }

    // --- One step

    static engine::Vec3 CalcuteMoveSp(float inputX, float inputY, float inputZ, float inputRot,
                                      float deltaTime);
    static engine::Vec2 CalHonDeltaMove(float inputX, float inputZ, float deltaTime);
    static float CalculateYMv(float inputY, float deltaTime);
    static float CalculateRot(float rotInput, float deltaTime);

    // --- What the sticks ask for

    // The stick kept within the unit circle, with its length as z.
    static engine::Vec3 GetRealInput(float inX, float inY);
    static float GetHonSpeed(float input);
    static float GetRotSp(float input);
    static float GetVertSp(float input);

    // --- The acceleration for a speed that is `delta` off its target

    static float GetHonAddSp(float delta);
    static float GetHonDrag(float delta);
    static float GetRotAddSp(float delta);
    static float GetRotDrag(float delta);
    static float GetVertUpAddSp(float delta);
    static float GetVertUpDragSp(float delta);
    static float GetVertDownAddSp(float delta) { return GetVertUpAddSp(delta); }
    static float GetVertDownDragSp(float delta) { return GetVertUpAddSp(delta); }

private:
    static engine::Vec2 CalHonRealSp(float inputX, float inputZ);
    static float CalculateYMvDis(float target, float deltaTime);
    static float CalSingleDirMv(float& speed, float target, float deltaTime);

    static inline float curXSp = 0;
    static inline float curYSp = 0;
    static inline float curZSp = 0;
    static inline float curRotSp = 0;
    static inline bool isManualMode = false;
};

}  // namespace game
