/*
 * Plays a clip through the Speaker and works out the position from the clock. The Playback is
 * shared with the Speaker: settings and the stop flag are written into it here. The position is a
 * marked clip time plus the real time since then, multiplied by the pitch, so a change of pitch or
 * looping needs a new mark first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/audio/speaker.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

const ComponentType<AudioSource> audioSourceType("AudioSource");

constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 4;

}  // namespace

void AudioSource::Load(const Properties& properties) {
    if (std::string path; properties.Read("clip", path)) {
        // TryLoad leaves a missing file to Fail, which adds the line of the element.
        clip = Resources::TryLoad<AudioClip>(path);
        if (!clip) properties.Fail("there is no sound \"" + path + "\"");
    }
    SetVolume(properties.Get("volume", volume));
    SetPitch(properties.Get("pitch", pitch));
    properties.Read("looping", looping);
    properties.Read("playWhenShown", playWhenShown);
}

void AudioSource::OnShown() {
    if (playWhenShown) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // A running playback belongs to the old clip, and its position is measured against that clip's
    // length.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    TellSpeaker();
}

void AudioSource::SetPitch(float value) {
    // After 2 seconds at pitch 1, one more at pitch 2 gives 2 + 1 * 2 = 4. Without the mark, all 3
    // seconds would count double.
    MarkTime();
    pitch = std::clamp(value, lowestPitch, highestPitch);
    TellSpeaker();
}

void AudioSource::SetLooping(bool value) {
    // A 3-second clip that has looped for 7 seconds is marked at 1, and so plays on to its end
    // when looping is turned off.
    MarkTime();
    looping = value;
    TellSpeaker();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    playback = std::make_shared<Playback>(clip);
    markRealTime = Clock::RealTime();
    markClipTime = 0;
    // Comes before the Speaker gets the playback, so that it starts with the right settings.
    TellSpeaker();
    World::Get<Speaker>().Play(playback);
}

void AudioSource::Stop() {
    // Dropping the pointer alone would not tell the Speaker, which was given the playback too.
    if (playback) playback->stopped = true;
    playback = nullptr;
}

bool AudioSource::IsPlaying() const {
    return playback && (looping || SecondsPlayed() < clip->Length());
}

float AudioSource::Time() const {
    return IsPlaying() ? std::fmod(SecondsPlayed(), clip->Length()) : 0;
}

float AudioSource::SecondsPlayed() const {
    return markClipTime + (Clock::RealTime() - markRealTime) * pitch;
}

void AudioSource::MarkTime() {
    // A sound that has run out is dropped here; otherwise turning on looping would make it count
    // as playing again.
    if (!IsPlaying()) return Stop();
    // Must come before the clock is marked, since Time still measures from the old mark.
    markClipTime = Time();
    markRealTime = Clock::RealTime();
}

void AudioSource::TellSpeaker() {
    if (!playback) return;
    playback->volume = volume;
    playback->pitch = pitch;
    playback->looping = looping;
}

}  // namespace engine
