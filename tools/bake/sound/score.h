#pragma once

#include <map>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

// One oscillator with its filters and envelope. Times are seconds; a time or frequency of 0 means "off".
struct Tone {
    Wave wave = Wave::Sine;
    float gain = 0;    // dB
    float pan = 0;     // -1 left to 1 right
    float ratio = 1;   // of the note's frequency
    float detune = 0;  // cents

    float attack = 0.004f;
    float decay = 0;  // time to fall to about a third
    float release = 0.05f;

    float bend = 0;  // semitones off the note at the start
    float bendTime = 0.05f;
    float vibrato = 0;  // cents
    float vibratoRate = 5;

    float fmRatio = 1;  // a sine's modulator, as a ratio of its frequency
    float fmDepth = 0;  // radians
    float fmTime = 0;

    float highPass = 0;      // Hz
    float lowPass = 0;       // Hz
    float resonance = 0.7f;  // of the low-pass
    float sweep = 0;         // octaves off `lowPass` at the start
    float sweepTime = 0.1f;
};

// Tones that sound together, and their place in the mix.
struct Instrument {
    std::vector<Tone> tones;
    float pitch = 440;  // Hz of a note that names none
    float level = 0;    // loudness while it plays, in dB against the other instruments
    float pan = 0;
    float room = 0;  // share sent to the reverberation
    float echo = 0;  // share sent to the echo
};

struct Note {
    double start = 0;  // seconds
    float length = 0;  // seconds until the release
    float hertz = 0;
    float gain = 1;
};

// Everything needed to render one sound or piece of music.
struct Score {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<Note>> notes;  // by instrument

    double seconds = 0;  // what sounds beyond this is faded out or, in a loop, heard at the start
    bool loops = false;
    float loudness = -20;  // about LUFS
    float roomSeconds = 1;
    float echoSeconds = 0.25f;
};

}  // namespace synth
