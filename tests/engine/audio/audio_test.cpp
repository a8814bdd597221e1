/*
 * Checks baked sounds and their playback by looking at the samples. Scores go through the
 * synthesiser program to give WAV files, a source plays one, and the sound device is itself a WAV
 * file that is read back while it grows, so pitch, volume and clicks can be measured. Other cases
 * run without a device, where playing time follows the clock, or feed in broken files and faulty
 * scores.
 */
#include <chrono>
#include <cstring>
#include <span>
#include <sstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Samples = std::vector<std::int16_t>;
using SampleView = std::span<const std::int16_t>;

constexpr int sampleRate = 32000;

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The left channel of a stereo WAV file, which may still be growing.
Samples LeftChannel(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    const size_t header = bytes.find("data");
    Samples samples;
    if (header == std::string::npos) return samples;
    // Eight bytes cover the word data and the chunk size, which is not relied on while the file
    // grows. A frame is two 16-bit samples; copying two bytes takes the left one, and a
    // half-written last frame is left out.
    for (size_t at = header + 8; at + 4 <= bytes.size(); at += 4)
        std::memcpy(&samples.emplace_back(), &bytes[at], 2);
    return samples;
}

int Peak(SampleView samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// A click shows as a sudden bend in the wave.
int SharpestBend(SampleView samples) {
    int bend = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // The second difference is 0 on a straight line and large at a corner: 0, 10, 20 gives 0,
        // while 0, 10, 0 gives 20.
        bend = std::max(bend, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return bend;
}

class AudioTest : public WorldTest {
protected:
    // Runs the synthesiser and gives what it complained of.
    std::string Bake(const std::string& name, std::string_view score) {
        WriteAsset(name + ".sound", score);
        const auto baker = std::filesystem::canonical("/proc/self/exe").replace_filename("bake-sound");
        const std::string command =
            fmt::format("'{0}' '{1}.sound' '{1}.wav' 2>'{1}.txt'", baker.string(), (folder / name).string());
        // Empty means success; otherwise the result is the text that the program sent to stderr.
        return std::system(command.c_str()) == 0 ? "" : ReadFile(folder / (name + ".txt"));
    }

    // A source with a quarter of a second of a 440 Hz tone that loops without a seam.
    Ref<AudioSource> MakeSource() {
        // A quarter of a second holds 110 whole periods of 440 Hz, so the end meets the beginning
        // in phase.
        EXPECT_EQ(Bake("Tone", "loop\nseconds 0.25\ninstrument a\nsine attack=0.05\nat 0 a A4"), "");
        return Build(R"(<Node name="Sound"><AudioSource clip="Tone"/></Node>)")->Get<AudioSource>();
    }

    // Makes a file the sound device. OpenAL reads its settings once in a process, before the first sound.
    void RecordTheDevice() {
        WriteAsset("alsoft.conf",
                   fmt::format("frequency={}\nchannels=stereo\nsample-type=int16\ndither=false\n"
                               "[wave]\nfile={}/Heard.wav\n",
                               sampleRate, folder.string()));
        setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    // The latest second that the device has played, once it is as wanted; nothing if it never is.
    Samples ListenUntil(const std::function<bool(SampleView)>& isWanted) {
        // At most 200 tries 50 ms apart, so about ten seconds.
        for (int tries = 0; tries < 200; ++tries) {
            Samples heard = LeftChannel(folder / "Heard.wav");
            if (heard.size() > sampleRate) {
                heard.erase(heard.begin(), heard.end() - sampleRate);
                if (isWanted(heard)) return heard;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }
};

TEST_F(AudioTest, TheDeviceGetsAnUnbrokenLoopAtItsPitchAndVolumeUntilTheSourceIsDestroyed) {
    RecordTheDevice();
    const Ref<AudioSource> source = MakeSource();
    source->SetLooping(true);
    source->SetPitch(2);
    source->SetVolume(0.5f);
    source->Play();
    const Samples heard = ListenUntil([](SampleView second) { return Peak(second.first(100)) > 0; });
    ASSERT_FALSE(heard.empty());

    // Leaves out the first tenth of the second, where the attack may still be rising.
    const SampleView steady = SampleView(heard).last(sampleRate * 9 / 10);
    int risingCrossings = 0;
    for (size_t i = 1; i < steady.size(); ++i) risingCrossings += steady[i - 1] < 0 && steady[i] >= 0;
    // One rising crossing per period: 440 Hz at pitch 2 is 880 a second, or 792 in this stretch.
    EXPECT_NEAR(risingCrossings / 0.9, 880, 2);
    const int peak = Peak(LeftChannel(folder / "Tone.wav")) / 2;
    EXPECT_NEAR(Peak(steady), peak, peak * 0.05);
    // A pure sine of 880 Hz bends by about 3% of its peak at this rate, so a limit of 5% leaves
    // room for the tone but not for a click.
    EXPECT_LT(SharpestBend(steady), peak / 20);

    source->GetNode().DestroyNow();
    const Samples ending = ListenUntil([](SampleView second) { return Peak(second.last(1000)) == 0; });
    ASSERT_FALSE(ending.empty());
    EXPECT_LT(SharpestBend(ending), peak / 20);
}

TEST_F(AudioTest, WithoutADeviceASourceKeepsTimeByTheClock) {
    setenv("ALSOFT_DRIVERS", "wave", 1);  // with no file to write to, it cannot be opened
    const Ref<AudioSource> source = MakeSource();
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 0.25f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    RunSeconds(0.1);
    source->SetPitch(2);
    RunSeconds(0.05);
    // 0.1 s at pitch 1 and 0.05 s at pitch 2 make 0.2 s; the next 0.05 s passes the end at 0.25.
    EXPECT_NEAR(source->Time(), 0.2, 1e-4);
    RunSeconds(0.05);
    source->SetLooping(true);
    EXPECT_FALSE(source->IsPlaying()) << "looping does not revive a sound that is over";

    source->Play();
    RunSeconds(1.05);
    source->SetLooping(false);
    // 1.05 s at pitch 2 is 2.1 s of sound: eight rounds of 0.25 and 0.1 over.
    EXPECT_NEAR(source->Time(), 0.1, 1e-4) << "it plays out the round it is in";

    EXPECT_FALSE(source->GetNode().Copy()->Get<AudioSource>()->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ABrokenFileIsLoggedAndGivesNoClip) {
    const std::string good = ReadFile(folder / "Audio/Interface/Click.wav");
    const auto changed = [&](size_t at, char byte) { return std::string(good).replace(at, 1, 1, byte); };
    // Offsets follow the usual WAV header: 22 holds the channel count and 34 the bits per sample.
    // The two cuts end the file inside the header and inside the samples.
    for (const std::string& bytes : {std::string(), good.substr(0, 30), good.substr(0, 1000), changed(0, 'X'),
                                     changed(22, 0), changed(22, 6), changed(34, 8)}) {
        WriteAsset("Broken.wav", bytes);
        EXPECT_EQ(Resources::Load<AudioClip>("Broken"), nullptr);
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Broken.wav")));
    }
}

TEST_F(AudioTest, EverySoundOfTheGameHasHeadroomAndNoClickWhereItEndsAndBegins) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "Audio")) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(names.emplace_back(entry.path().stem()));
        Samples samples = LeftChannel(entry.path());
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(2000), testing::Lt(24000)));

        constexpr size_t around = 1000;
        constexpr int roundingError = 2;
        // Brings the last 1000 samples to the front, so the seam between end and beginning lies at
        // index 1000, with ordinary sound on both sides to compare with.
        std::ranges::rotate(samples, samples.end() - around);
        const SampleView view = samples;
        const int nearby =
            std::max(SharpestBend(view.first(around)), SharpestBend(view.subspan(around, around)));
        // These four samples, two on each side, give the two bends that cross the seam.
        EXPECT_LE(SharpestBend(view.subspan(around - 2, 4)), nearby * 1.5 + roundingError);
    }
    // Guards against a loop that found no files and so checked nothing.
    EXPECT_THAT(names, Contains("JetEngine"));
}

TEST_F(AudioTest, TheSynthesiserNamesTheLineOfAMistakeAndRefusesToClip) {
    const std::string start = "seconds 1\ninstrument a\nsine\nchord C C3 E3\nprogression p C C C\n";
    const std::pair<const char*, const char*> mistakes[] = {
        {"sine atack=1", "Bad.sound:6: unknown setting 'atack'"},
        {"at 0 b A4", "Bad.sound:6: unknown instrument 'b'"},
        {"at 0 a H4", "Bad.sound:6: 'H4' is not a pitch"},
        {"phrase x a | 1 | 2 |\nplay p x", "Bad.sound:7: a phrase of 2 bars does not fit 3 chords"},
        {"at 0 a A4\nloudness 0", "too loud"},
    };
    for (const auto& [lines, complaint] : mistakes)
        EXPECT_THAT(Bake("Bad", start + lines), HasSubstr(complaint));
}

}  // namespace
}  // namespace engine
