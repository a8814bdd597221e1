/*
 * Maps a fraction of time to a fraction of progress by choosing one of GLM's easing curves, with
 * both ends pinned outside the curves.
 */
#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float time) {
    // Times outside the range are clamped, -0.2 to 0 and 1.3 to 1, so a finished tween lands
    // exactly on its end value whatever the curve; OutBack passes 1 only in between.
    if (time <= 0 || time >= 1) return time <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::InQuad:
            return glm::quadraticEaseIn(time);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(time);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(time);
        case Ease::OutSine:
            return glm::sineEaseOut(time);
        case Ease::InOutSine:
            return glm::sineEaseInOut(time);
        case Ease::InCubic:
            return glm::cubicEaseIn(time);
        case Ease::OutCubic:
            return glm::cubicEaseOut(time);
        case Ease::OutCirc:
            return glm::circularEaseOut(time);
        case Ease::OutBack:
            return glm::backEaseOut(time);
        case Ease::OutBounce:
            return glm::bounceEaseOut(time);
        case Ease::InOutBounce:
            return glm::bounceEaseInOut(time);
    }
    return time;
}

}  // namespace engine
