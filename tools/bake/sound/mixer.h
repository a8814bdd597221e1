#pragma once

#include "samples.h"
#include "score.h"

namespace synth {

// Renders a score. Each instrument is measured and set to its level, and the whole to the score's
// loudness, so changing how something sounds never changes how loud it is. Throws if it would clip.
Signal Mix(const Score& score);

}  // namespace synth
