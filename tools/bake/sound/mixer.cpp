/*
 * Renders a score into one stereo signal. Each instrument gets a track of its own, which is
 * measured, scaled to its level and added to the mix and, by its shares, to the inputs of the echo
 * and the room. Those two run once over the sum of all instruments. Loudness is set last, because
 * removing rumble and folding or fading the end all change what would be measured.
 */
#include "mixer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "space.h"
#include "voice.h"

namespace synth {
namespace {

constexpr double loopTailSeconds = 8;  // enough for the last notes and their reverberation to die away
constexpr float peakLimitDecibels = -3;

// Weights a channel as the ear does: deep bass counts for little, treble for 4 dB more.
class Ear {
public:
    // The filters remember earlier samples, so one Ear must be fed a single channel in order.
    float Power(float sample) {
        const float heard = bass.HighPass(sample);
        const float weighted = heard + 0.7f * treble.HighPass(heard);
        return weighted * weighted;
    }

private:
    OnePole bass{60};
    OnePole treble{1500};
};

// The loudness of a signal while it sounds, close to LUFS. Pauses do not count.
float Loudness(const Signal& signal) {
    // Blocks of 0.4 seconds, which is 12800 frames.
    constexpr size_t blockFrames = sampleRate * 2 / 5;
    constexpr double pauseShare = 0.1;  // of the loudest block's power

    // The extra block takes the remainder, and gives max something to look at when the signal is
    // empty.
    std::vector<double> blocks(signal.size() / blockFrames + 1);
    Ear left;
    Ear right;
    for (size_t i = 0; i < signal.size(); ++i) {
        blocks[i / blockFrames] += left.Power(signal[i].left) + right.Power(signal[i].right);
    }
    const double loudest = std::ranges::max(blocks);
    if (!(loudest > 0)) throw std::runtime_error("an instrument or the whole score is silent");
    // Drops blocks more than 10 dB below the loudest. The loudest stays, so the division below
    // never meets an empty list.
    std::erase_if(blocks, [&](double energy) { return energy < loudest * pauseShare; });

    double energy = 0;
    for (const double block : blocks) energy += block;
    return static_cast<float>(10 * std::log10(energy / (blocks.size() * blockFrames)) - 0.7);
}

void Add(const Signal& input, Frame gains, Signal& output, size_t offset = 0) {
    for (size_t i = 0; i < input.size() && offset + i < output.size(); ++i)
        output[offset + i] += input[i] * gains;
}

Signal RenderTrack(const Instrument& instrument, const std::vector<Note>& notes, size_t frames) {
    Signal track(frames);
    // Gain is not part of the key: it is applied on adding, so loud and soft versions of a note
    // share one rendering.
    std::map<std::pair<float, float>, Signal> rendered;  // music repeats most of its notes
    for (const Note& note : notes) {
        Signal& sound = rendered[{note.hertz, note.length}];
        if (sound.empty()) sound = RenderNote(instrument, note.hertz, note.length);
        Add(sound, Panned(instrument.pan) * note.gain, track, FramesIn(note.start));
    }
    return track;
}

void RemoveRumble(Signal& signal) {
    OnePole left(25);
    OnePole right(25);
    for (Frame& frame : signal) frame = {left.HighPass(frame.left), right.HighPass(frame.right)};
}

// What rings on past the end is heard over the start, just as if the loop had been played before.
void WrapAround(Signal& signal, size_t frames) {
    // With a loop of 128000 frames, frame 300000 lands on 44000. A loop shorter than the tail is
    // wrapped over several times.
    for (size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

void FadeOut(Signal& signal) {
    const size_t frames = signal.size() / 4;
    // Counts back from the end, so the very last frame is multiplied by 0 and the gain rises to 1
    // over the last quarter.
    for (size_t i = 0; i < frames; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = frame * Ease(static_cast<float>(i) / frames);
    }
}

void SetLoudness(Signal& signal, float loudness) {
    const float gain = FromDecibels(loudness - Loudness(signal));
    float peak = 0;
    for (Frame& frame : signal) {
        frame = frame * gain;
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    }
    // A peak of 1 is 0 dB, 3 above the limit, and is refused with "lower the loudness by 3.0".
    const float excess = 20 * std::log10(peak) - peakLimitDecibels;
    if (excess > 0) throw std::runtime_error(fmt::format("too loud: lower the loudness by {:.1f}", excess));
}

}  // namespace

Signal Mix(const Score& score) {
    // Only a loop gets the extra tail, which WrapAround later folds back so that the result has
    // the score's own length.
    const size_t frames = FramesIn(score.seconds + (score.loops ? loopTailSeconds : 0));
    Signal mix(frames);
    Signal toEcho(frames);
    Signal toRoom(frames);
    for (const auto& [name, notes] : score.notes) {
        const Instrument& instrument = score.instruments.at(name);
        const Signal track = RenderTrack(instrument, notes, frames);
        // A track measured at -20 with a level of -6 is raised by 14 dB.
        const Frame gains = Frame{1, 1} * FromDecibels(instrument.level - Loudness(track));
        Add(track, gains, mix);
        Add(track, gains * instrument.echo, toEcho);
        Add(track, gains * instrument.room, toRoom);
    }
    AddEcho(toEcho, score.echoSeconds, mix);
    AddRoom(toRoom, score.roomSeconds, mix);
    RemoveRumble(mix);

    if (score.loops) {
        WrapAround(mix, FramesIn(score.seconds));
    } else {
        FadeOut(mix);
    }
    SetLoudness(mix, score.loudness);
    return mix;
}

}  // namespace synth
