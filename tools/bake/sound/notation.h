#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "score.h"

namespace synth {

// The frequencies of a chord, from its bass note upward.
using Chord = std::vector<float>;

// The steps of one bar, which share its time equally.
using Bar = std::vector<std::string>;

float ParseNumber(std::string_view text);

// The frequency of "A4", "F#3", "Bb2" or "440hz".
float ParsePitch(std::string_view text);

// A line of music for one instrument. Its steps name either pitches or notes of whichever chord is
// sounding, so one bass line or arpeggio fits every progression.
struct Phrase {
    std::string instrument;
    std::vector<Bar> bars;

    // The notes heard when the phrase is repeated over `chords`, one chord to a bar.
    std::vector<Note> Play(const std::vector<Chord>& chords, double barSeconds, float ownPitch) const;
};

}  // namespace synth
