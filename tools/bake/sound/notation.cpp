/*
 * Turns the words of a score into frequencies and timed notes. ParseNumber and ParsePitch read
 * single words, and Phrase::Play lays a phrase's bars over a row of chords, looking up each step
 * in the chord of its bar. Nothing is remembered between calls, and text that makes no sense
 * throws.
 */
#include "notation.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace synth {
namespace {

// What a mark after a step does to its notes.
struct Mark {
    // Both are factors, so 1 changes nothing and several marks multiply.
    float pitch = 1;
    float gain = 1;
};

// In order: an octave up, an octave down, a fifth up (seven semitones), about 2 dB louder and
// about 5 dB softer.
const std::map<char, Mark> marks{
    {'\'', {.pitch = 2}},  {',', {.pitch = 0.5f}}, {'+', {.pitch = 1.4983f}},
    {'!', {.gain = 1.3f}}, {'?', {.gain = 0.55f}},
};

// Takes the marks off the end of a step and returns what they do together.
Mark TakeMarks(std::string_view& step) {
    // Shortens the caller's view as well, so "3''!" leaves "3" behind and returns pitch 4 and gain
    // 1.3.
    Mark all;
    for (; !step.empty() && marks.contains(step.back()); step.remove_suffix(1)) {
        all.pitch *= marks.at(step.back()).pitch;
        all.gain *= marks.at(step.back()).gain;
    }
    return all;
}

std::vector<float> Pitches(std::string_view step, const Chord& chord, float ownPitch) {
    if (step == ".") return {};
    if (step == "x") return {ownPitch};
    // All but the bass note. The chord must hold at least one note, which the score reader sees
    // to.
    if (step == "*") return {chord.begin() + 1, chord.end()};
    // Steps count from 1. A "4" over a chord of three notes falls through to ParsePitch, which
    // rejects it.
    if (step.size() == 1 && step[0] >= '1' && step[0] < '1' + std::ssize(chord))
        return {chord[step[0] - '1']};
    return {ParsePitch(step)};
}

}  // namespace

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "4x" is refused and not read as 4.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

float ParsePitch(std::string_view text) {
    if (text.ends_with("hz")) return ParseNumber(text.substr(0, text.size() - 2));

    // A letter's place in this string is its distance from C in semitones.
    constexpr std::string_view octave = "C_D_EF_G_A_B";
    const bool sharp = text.size() == 3 && text[1] == '#';
    const bool flat = text.size() == 3 && text[1] == 'b';
    if ((text.size() != 2 && !sharp && !flat) || text[0] < 'A' || text[0] > 'G') {
        throw std::runtime_error(fmt::format("'{}' is not a pitch", text));
    }
    const float octaves = ParseNumber(text.substr(text.size() - 1)) - 4;
    // "F#3" is one octave down, and F is 4 semitones below A with the sharp giving one back: 440 *
    // 2^(-1 - 3/12) is about 185 Hz.
    const int semitones = static_cast<int>(octave.find(text[0]) - octave.find('A')) + int{sharp} - int{flat};
    return 440 * std::exp2(octaves + semitones / 12.0f);
}

std::vector<Note> Phrase::Play(const std::vector<Chord>& chords, double barSeconds, float ownPitch) const {
    // A phrase of 2 bars fits 8 chords by playing four times. One of 3 bars would break off in the
    // middle.
    if (bars.empty() || chords.size() % bars.size() != 0) {
        throw std::runtime_error(
            fmt::format("a phrase of {} bars does not fit {} chords", bars.size(), chords.size()));
    }
    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (size_t barIndex = 0; barIndex < chords.size(); ++barIndex) {
        const Bar& bar = bars[barIndex % bars.size()];
        const double stepSeconds = barSeconds / bar.size();
        for (size_t stepIndex = 0; stepIndex < bar.size(); ++stepIndex) {
            std::string_view step = bar[stepIndex];
            if (step != "-") {
                // A rest adds no notes, so a "-" after it finds nothing to lengthen.
                firstSounding = notes.size();
                const Mark mark = TakeMarks(step);
                const double start = barIndex * barSeconds + stepIndex * stepSeconds;
                for (const float hertz : Pitches(step, chords[barIndex], ownPitch)) {
                    notes.push_back({.start = start, .hertz = hertz * mark.pitch, .gain = mark.gain});
                }
            }
            // Notes start with length 0 and get their first step here too. With steps of 0.5 s, "1
            // - . 3" holds the first note for 1 s. firstSounding outlives the bar, so a "-" at the
            // start of a bar holds on from the one before.
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += stepSeconds;
        }
    }
    return notes;
}

}  // namespace synth
