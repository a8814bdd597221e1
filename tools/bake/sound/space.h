#pragma once

#include "samples.h"

namespace synth {

// Adds repeats of `input` to `output`, bouncing from side to side and duller each time.
void AddEcho(const Signal& input, float delaySeconds, Signal& output);

// Adds the reverberation of `input` to `output`. It falls by 60 dB in `decaySeconds`.
void AddRoom(const Signal& input, float decaySeconds, Signal& output);

}  // namespace synth
