#pragma once

namespace engine {

// How a tween's progress follows its time: "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    OutCirc,
    OutBack,
    OutBounce,
    InOutBounce
};

// The progress after `time`, both as fractions of the whole.
float Eased(Ease ease, float time);

}  // namespace engine
