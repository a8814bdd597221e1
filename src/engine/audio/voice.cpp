#include "engine/audio/voice.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

// Six of these last a quarter of a second even at three times the pitch.
constexpr int bufferBytes = 16 * 1024;

// OpenAL glides to a new gain when it next mixes; cutting a sound off before that would click.
constexpr std::chrono::milliseconds fadeTime{60};

int SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void PreferFidelity(ALuint source) {
    // The default resampler is linear, which makes pure tones whistle. The best is listed last.
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }
    // Left goes to left and right to right, not through virtual loudspeakers.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

}  // namespace

Voice::Voice(std::shared_ptr<const Playback> toPlay)
    : playback(std::move(toPlay)), file(playback->clip->GetLayout().file, std::ios::binary) {
    alGenSources(1, &source);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    freeBuffers.assign(buffers.begin(), buffers.end());
    PreferFidelity(source);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

bool Voice::Feed() {
    if (playback->stopped) return FadeOut();
    alSourcef(source, AL_GAIN, playback->volume);
    alSourcef(source, AL_PITCH, playback->pitch);

    // Asked first: a source that runs dry after this is restarted next time, without its played buffers.
    const bool isPlaying = SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING;
    TakeBackPlayedBuffers();
    while (!freeBuffers.empty() && QueueNextSamples(freeBuffers.back())) freeBuffers.pop_back();

    if (SourceValue(source, AL_BUFFERS_QUEUED) == 0) return false;
    if (!isPlaying) alSourcePlay(source);
    return true;
}

bool Voice::FadeOut() {
    const auto now = std::chrono::steady_clock::now();
    if (!silentAt) silentAt = now + fadeTime;
    alSourcef(source, AL_GAIN, 0);
    return now < *silentAt;
}

void Voice::TakeBackPlayedBuffers() {
    for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
    }
}

bool Voice::QueueNextSamples(unsigned buffer) {
    const AudioClip::Layout& layout = playback->clip->GetLayout();
    if (bytesRead == layout.byteCount && playback->looping) bytesRead = 0;

    std::array<char, bufferBytes> samples;
    const auto count = static_cast<int>(std::min<std::int64_t>(bufferBytes, layout.byteCount - bytesRead));
    if (count == 0 || !file.seekg(layout.firstByte + bytesRead).read(samples.data(), count)) return false;
    bytesRead += count;

    const ALenum format = layout.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), count, layout.sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace engine
