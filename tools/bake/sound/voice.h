#pragma once

#include "samples.h"
#include "score.h"

namespace synth {

// One note of an instrument, from its attack to the end of its release.
Signal RenderNote(const Instrument& instrument, float hertz, float seconds);

}  // namespace synth
