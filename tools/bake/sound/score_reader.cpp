/*
 * Reads a score file line by line into a Score. Settings, chords, progressions and phrases are
 * kept by name as they are met, and a `play` line turns them into timed notes at the current end
 * of the piece. A line therefore sees only what stands above it, including what a `use` line
 * brought in. Any mistake throws, and gains the file name and line number on its way out.
 */
#include "score_reader.h"

#include <deque>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "notation.h"
#include "samples.h"

namespace synth {
namespace {

// Maps a name in the file to the field it sets, so that one TakeSettings serves tones, instruments
// and notes.
template <class Owner>
using Settings = std::map<std::string, float Owner::*>;

const std::map<std::string, Wave> waves{
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},       {"string", Wave::String},
};

// The wave is missing here because the first word of the line chooses it.
const Settings<Tone> toneSettings{
    {"gain", &Tone::gain},
    {"pan", &Tone::pan},
    {"ratio", &Tone::ratio},
    {"detune", &Tone::detune},
    {"attack", &Tone::attack},
    {"decay", &Tone::decay},
    {"release", &Tone::release},
    {"bend", &Tone::bend},
    {"bendTime", &Tone::bendTime},
    {"vibrato", &Tone::vibrato},
    {"vibratoRate", &Tone::vibratoRate},
    {"fmRatio", &Tone::fmRatio},
    {"fmDepth", &Tone::fmDepth},
    {"fmTime", &Tone::fmTime},
    {"highPass", &Tone::highPass},
    {"lowPass", &Tone::lowPass},
    {"resonance", &Tone::resonance},
    {"sweep", &Tone::sweep},
    {"sweepTime", &Tone::sweepTime},
};

const Settings<Instrument> instrumentSettings{
    {"pitch", &Instrument::pitch}, {"level", &Instrument::level}, {"pan", &Instrument::pan},
    {"room", &Instrument::room},   {"echo", &Instrument::echo},
};

// Start and pitch are missing because they are given by position, ahead of the settings.
const Settings<Note> noteSettings{{"length", &Note::length}, {"gain", &Note::gain}};

// Throws on an unknown name, where operator[] would quietly add an empty entry. The result refers
// into the map, so the map has to outlive it.
template <class Map>
const auto& Find(const Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} '{}'", kind, name));
    return found->second;
}

// The words of one line, up to its comment.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // Only a word that begins with '#' starts a comment, so the sharp in "F#3" survives.
        for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    }

    bool Any() const { return !words.empty(); }

    std::string Take() {
        // The message carries no place, since ReadFile puts the file and line in front of it.
        if (words.empty()) throw std::runtime_error("the line ends too early");
        std::string word = std::move(words.front());
        words.pop_front();
        return word;
    }

    float TakePositive() {
        const float number = ParseNumber(Take());
        if (number <= 0) throw std::runtime_error("the number must be above 0");
        return number;
    }

    // Applies the rest of the line, written as name=value pairs.
    template <class Owner>
    void TakeSettings(const Settings<Owner>& settings, Owner& owner) {
        while (Any()) {
            const std::string word = Take();
            const size_t equals = word.find('=');
            // Without an '=' the find gives npos, and npos + 1 wraps to 0. The whole word then
            // goes to ParseNumber, so a bare "gain" is reported as not being a number.
            owner.*Find(settings, word.substr(0, equals), "setting") = ParseNumber(word.substr(equals + 1));
        }
    }

private:
    std::deque<std::string> words;
};

// Builds a score line by line. The first word of a line says what the line does.
class ScoreReader {
public:
    void ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        int lineNumber = 1;
        for (std::string line; std::getline(stream, line); ++lineNumber) {
            try {
                // Blank lines and pure comments do nothing. The folder passed on makes a `use`
                // path relative to the file that contains it.
                if (Words words(line); words.Any()) ReadLine(words, file.parent_path());
            } catch (const std::exception& mistake) {
                // For a file read through `use` this happens at each level, so the message lists
                // the outer file and line and then the inner one.
                throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, mistake.what()));
            }
        }
    }

    Score score;

private:
    // Picks the reader by the first word. A word that is no command must be a wave, or it is
    // reported as an unknown command. Tempo and beats apply from their line on: after "tempo 120"
    // a beat lasts 0.5 s, so "echo 0.5" gives 0.25 s, while the same echo above the tempo line
    // would use the old beat.
    void ReadLine(Words& words, const std::filesystem::path& folder) {
        const std::string command = words.Take();
        // clang-format off
        if (command == "use") ReadFile(folder / words.Take());
        else if (command == "loop") score.loops = true;
        else if (command == "seconds") score.seconds = words.TakePositive();
        else if (command == "loudness") score.loudness = ParseNumber(words.Take());
        else if (command == "room") score.roomSeconds = words.TakePositive();
        else if (command == "echo") score.echoSeconds = words.TakePositive() * beatSeconds;
        else if (command == "tempo") beatSeconds = 60.0 / words.TakePositive();
        else if (command == "beats") beatsInBar = words.TakePositive();
        else if (command == "instrument") ReadInstrument(words);
        else if (command == "at") ReadNote(words);
        else if (command == "chord") ReadChord(words);
        else if (command == "progression") ReadProgression(words);
        else if (command == "phrase") ReadPhrase(words);
        else if (command == "|") ReadBars(words);
        else if (command == "play") ReadSection(words);
        else ReadTone(Find(waves, command, "command"), words);
        // clang-format on
        if (words.Any()) throw std::runtime_error(fmt::format("unexpected '{}'", words.Take()));
    }

    void ReadInstrument(Words& words) {
        // Naming an instrument again reopens it: new settings replace old ones and further tones
        // are added. A map never moves its entries, so the pointer stays good while others join.
        instrument = &score.instruments[words.Take()];
        words.TakeSettings(instrumentSettings, *instrument);
    }

    void ReadTone(Wave wave, Words& words) {
        if (instrument == nullptr) throw std::runtime_error("a tone needs an instrument above it");
        // The tone is added first and then filled in place, and unnamed settings keep the defaults
        // from Tone.
        words.TakeSettings(toneSettings, instrument->tones.emplace_back(Tone{.wave = wave}));
    }

    void ReadNote(Words& words) {
        // Without a length the note lasts for the seconds known so far, so a `seconds` line has to
        // stand above it. The gain of 0 is in decibels until it is converted below.
        Note note{.start = ParseNumber(words.Take()), .length = static_cast<float>(score.seconds), .gain = 0};
        const std::string name = words.Take();
        // Checking the name here means that Mix will find an instrument for these notes.
        const float ownPitch = Find(score.instruments, name, "instrument").pitch;
        const std::string pitch = words.Take();
        note.hertz = pitch == "x" ? ownPitch : ParsePitch(pitch);
        words.TakeSettings(noteSettings, note);
        // Score holds gains as factors: "gain=-6" becomes about 0.5, and the default of 0 dB
        // becomes 1.
        note.gain = FromDecibels(note.gain);
        score.notes[name].push_back(note);
    }

    void ReadChord(Words& words) {
        Chord& chord = chords[words.Take()];
        // Asks for a pitch before testing for more, so a chord is never empty. The "*" step relies
        // on that.
        do chord.push_back(ParsePitch(words.Take()));
        while (words.Any());
    }

    void ReadProgression(Words& words) {
        // Chords are copied in, so lengthening a chord further down does not alter a progression
        // already written.
        std::vector<Chord>& progression = progressions[words.Take()];
        while (words.Any()) progression.push_back(Find(chords, words.Take(), "chord"));
    }

    void ReadPhrase(Words& words) {
        // Bar lines below go on adding to this phrase until another is named.
        phrase = &phrases[words.Take()];
        phrase->instrument = words.Take();
        ReadBars(words);
    }

    void ReadBars(Words& words) {
        if (phrase == nullptr) throw std::runtime_error("bars need a phrase above them");
        Bar bar;
        while (words.Any()) {
            // A '|' closes the bar before it and is ignored when there is none. "| 1 . | 5 . |"
            // therefore gives two bars of two steps, and no empty bar reaches Phrase::Play, which
            // divides by the number of steps.
            if (std::string step = words.Take(); step != "|") {
                bar.push_back(std::move(step));
            } else if (!bar.empty()) {
                phrase->bars.push_back(std::exchange(bar, {}));
            }
        }
        if (!bar.empty()) throw std::runtime_error("the last bar needs its closing '|'");
    }

    // Appends one pass through a progression, with the named phrases playing over it.
    void ReadSection(Words& words) {
        const std::vector<Chord>& progression = Find(progressions, words.Take(), "progression");
        // At tempo 120 with 4 beats a bar lasts 2 s, so a progression of 4 chords adds 8 s to the
        // piece.
        const double barSeconds = beatSeconds * beatsInBar;
        while (words.Any()) {
            const Phrase& played = Find(phrases, words.Take(), "phrase");
            const float ownPitch = Find(score.instruments, played.instrument, "instrument").pitch;
            for (Note note : played.Play(progression, barSeconds, ownPitch)) {
                // Play counts from 0, so its notes are moved to where this section begins.
                note.start += score.seconds;
                score.notes[played.instrument].push_back(Humanised(note));
            }
        }
        // Moved on only after the last phrase, so that all phrases of the line start together and
        // the next `play` follows them.
        score.seconds += barSeconds * progression.size();
    }

    // No player is exact. Without this the music sounds like a clock.
    Note Humanised(Note note) {
        constexpr float latestSeconds = 0.007f;
        constexpr float softestDecibels = -2;
        const auto share = [this] {
            return static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max());
        };
        // Notes come up to 7 ms late but never early, so none can slip in front of the start of
        // the piece.
        note.start += latestSeconds * share();
        // At most 2 dB softer, a factor of about 0.79, and never louder. Each note draws twice, so
        // adding one in the middle changes the draws of all that follow.
        note.gain *= FromDecibels(softestDecibels * share());
        return note;
    }

    // Stands for tempo 60 until a `tempo` line changes it.
    double beatSeconds = 1;
    float beatsInBar = 4;
    std::map<std::string, Chord> chords;
    std::map<std::string, std::vector<Chord>> progressions;
    std::map<std::string, Phrase> phrases;
    Instrument* instrument = nullptr;  // the one that tone lines add to
    Phrase* phrase = nullptr;          // the one that bar lines add to
    std::minstd_rand chance;           // never seeded, so every build bakes the same sound
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    ScoreReader reader;
    reader.ReadFile(file);
    // Notes placed with `at` do not lengthen the piece, so a file with nothing but those would
    // have no duration to render.
    if (reader.score.seconds <= 0) throw std::runtime_error("a sound needs 'seconds' or a 'play' line");
    // A member of a local object is not moved by itself on return. Without the move the whole
    // score would be copied.
    return std::move(reader.score);
}

}  // namespace synth
