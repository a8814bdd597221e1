#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

// A shape that has come in a straight line, by `travel`, to where it now stands. Turning on the way is
// left out: nothing turns far enough in one step to miss a trigger by it.
struct Sweep {
    const btCollisionShape* shape;
    btTransform pose;
    btVector3 travel;
};

// Whether the two overlap where they stand. Two hollow surfaces never touch.
bool TouchNow(const Sweep& a, const Sweep& b);
// Whether they overlapped anywhere along the way.
bool TouchOnTheWay(const Sweep& a, const Sweep& b);
// For two that did: how far along the way they first met, from 0 to 1.
float MomentOfTouch(const Sweep& a, const Sweep& b);

}  // namespace engine
