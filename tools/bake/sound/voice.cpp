/*
 * Renders a note as the sum of its instrument's tones, each mixed by AddTone into one shared
 * Signal that grows to fit the longest. A sample passes from the Oscillator through the low-pass,
 * the high-pass, the Envelope and the panned gain. Pitch, modulation depth and the low-pass
 * cut-off change once per control block, the envelope with each sample. Oscillator and Filter
 * carry state from sample to sample, so each tone has its own and runs its frames in order.
 */
#include "voice.h"

#include <algorithm>
#include <random>

namespace synth {
namespace {

// Pitch and cut-off move slowly, so they are worked out only this often.
constexpr size_t controlFrames = 8;

// What is left of something that dies away over `lifetime`, or lasts when that is 0.
float Remaining(float time, float lifetime) {
    return lifetime > 0 ? std::exp(-time / lifetime) : 1;
}

// A resonant state-variable filter, 12 dB to the octave, stable while its cut-off moves.
class Filter {
public:
    // Must run before the first sample: until then `scale` is 0 and the filter gives silence. The
    // cut-off is held at 0.45 of the sample rate, as the tangent grows without bound towards half
    // of it.
    void Tune(float hertz, float resonance) {
        slope = std::tan(pi * std::min(hertz / sampleRate, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    // Both of these advance the filter's state, so a Filter serves only one of them; AddTone
    // therefore keeps two.
    float HighPass(float input) { return Step(input).high; }
    float LowPass(float input) { return Step(input).low; }

private:
    struct Bands {
        float low;
        float high;
    };

    Bands Step(float input) {
        // The bands depend on each other, so `high` is solved for first, using `scale` from Tune,
        // and the others follow from it. Each state then moves by twice the step, which is the
        // trapezoidal rule.
        const float high = (input - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return {low, high};
    }

    float slope = 0;
    float damping = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

// Makes a tone's raw wave, one sample at a time.
class Oscillator {
public:
    Oscillator(Wave wave, float hertz, unsigned seed) : wave(wave), chance(seed) {
        if (wave == Wave::String) Pluck(hertz);
    }

    // Both phases wrap to stay between 0 and 1. Only Sine uses the modulation. String ignores
    // `hertz` too, since Pluck has fixed its pitch, so bend and vibrato leave it alone.
    float Next(float hertz, float fmRatio, float fmDepth) {
        const float step = hertz / sampleRate;
        phase += step;
        phase -= std::floor(phase);
        modulatorPhase += step * fmRatio;
        modulatorPhase -= std::floor(modulatorPhase);

        const auto at = static_cast<float>(phase);
        switch (wave) {
            case Wave::Sine:
                return std::sin(2 * pi * at + Modulation(fmDepth));
            case Wave::Triangle:
                return 4 * std::abs(at - 0.5f) - 1;
            case Wave::Saw:
                return Saw(at, step);
            case Wave::Square:
                // Two saws half a period apart add up to a flat level: at 0.25 this is -0.5 - 0.5
                // = -1, at 0.75 it is 0.5 + 0.5 = 1.
                return Saw(at, step) - Saw(at < 0.5f ? at + 0.5f : at - 0.5f, step);
            case Wave::Noise:
                return Noise();
            case Wave::String:
                return Ring();
        }
        return 0;
    }

private:
    float Noise() {
        return 2.0f * static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }

    float Modulation(float depth) const {
        return depth > 0 ? depth * std::sin(2 * pi * static_cast<float>(modulatorPhase)) : 0;
    }

    // The jump is rounded over two samples, which keeps it from aliasing.
    static float Saw(float at, float step) {
        const float after = std::max(0.0f, 1 - at / step);
        const float before = std::max(0.0f, 1 - (1 - at) / step);
        return 2 * at - 1 + after * after - before * before;
    }

    // A string is a delay line one period long. It starts drawn aside near one end, and a little rough.
    void Pluck(float hertz) {
        constexpr float pluckedAt = 0.17f;
        constexpr float roughness = 0.12f;
        const float period = sampleRate / hertz - 0.5f;  // the averaging in Ring adds half a sample
        // A period of 100.3 samples becomes 100 cells and a fraction of 0.3, which Ring makes up
        // by interpolating. At least two cells are kept, so Ring never takes a remainder by 0.
        string.resize(static_cast<size_t>(std::max(period, 2.0f)));
        fraction = period - std::floor(period);
        for (size_t i = 0; i < string.size(); ++i) {
            const float along = static_cast<float>(i) / string.size();
            string[i] =
                2 * std::min(along / pluckedAt, (1 - along) / (1 - pluckedAt)) - 1 + roughness * Noise();
        }
    }

    float Ring() {
        const float sample = string[position];
        const float delayed = std::lerp(sample, lastSample, fraction);
        string[position] = (delayed + lastDelayed) / 2;
        lastSample = sample;
        lastDelayed = delayed;
        position = (position + 1) % string.size();
        return sample;
    }

    Wave wave;
    std::minstd_rand chance;
    double phase = 0;
    double modulatorPhase = 0;

    std::vector<float> string;
    size_t position = 0;
    float fraction = 0;
    float lastSample = 0;
    float lastDelayed = 0;
};

float Envelope(const Tone& tone, float time, float length) {
    const float released = time > length ? Ease((time - length) / tone.release) : 0;
    return Ease(time / tone.attack) * Remaining(time, tone.decay) * (1 - released);
}

float PitchFactor(const Tone& tone, float time) {
    constexpr float ratioPerCent = std::numbers::ln2_v<float> / 1200;
    const float wobble = tone.vibrato * ratioPerCent * std::sin(2 * pi * tone.vibratoRate * time);
    // `bend` is in semitones and `vibrato` in cents. A bend of 12 starts at twice the pitch and
    // settles to the plain pitch, or holds the octave when `bendTime` is 0.
    return std::exp2(tone.bend * Remaining(time, tone.bendTime) / 12) * (1 + wobble);
}

void AddTone(const Tone& tone, float noteHertz, float length, unsigned seed, Signal& output) {
    constexpr float audibleDecays = 12;  // after these the tone is 100 dB down
    float seconds = length + tone.release;
    if (tone.decay > 0) seconds = std::min(seconds, tone.decay * audibleDecays);
    const size_t frames = FramesIn(seconds);
    output.resize(std::max(output.size(), frames));

    const float restingHertz = noteHertz * tone.ratio * std::exp2(tone.detune / 1200);
    const Frame gains = Panned(tone.pan) * FromDecibels(tone.gain);
    Oscillator oscillator(tone.wave, restingHertz, seed);
    Filter lowPass;
    Filter highPass;
    highPass.Tune(tone.highPass, Tone().resonance);

    float hertz = 0;
    float fmDepth = 0;
    for (size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        if (i % controlFrames == 0) {
            hertz = restingHertz * PitchFactor(tone, time);
            fmDepth = tone.fmDepth * Remaining(time, tone.fmTime);
            // `sweep` is in octaves: 2 over a low-pass of 500 Hz starts at 2000 Hz and falls
            // towards 500. Frame 0 begins a block, so the filter is tuned before its first use.
            lowPass.Tune(tone.lowPass * std::exp2(tone.sweep * Remaining(time, tone.sweepTime)),
                         tone.resonance);
        }
        float sample = oscillator.Next(hertz, tone.fmRatio, fmDepth);
        if (tone.lowPass > 0) sample = lowPass.LowPass(sample);
        if (tone.highPass > 0) sample = highPass.HighPass(sample);
        output[i] += gains * (sample * Envelope(tone, time, length));
    }
}

}  // namespace

Signal RenderNote(const Instrument& instrument, float hertz, float seconds) {
    Signal note;
    // The seed comes from the pitch, so the same note renders the same each time, while the step
    // sets the tones apart: at 440 Hz the first gets 447919 and the second 455838.
    auto seed = static_cast<unsigned>(hertz * 1000);
    for (const Tone& tone : instrument.tones) AddTone(tone, hertz, seconds, seed += 7919, note);
    return note;
}

}  // namespace synth
