#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component_types.h"

namespace engine {

struct Playback;

// Plays one clip at a time, and stops when it is hidden or destroyed. It keeps time by the engine's clock
// and not by the sound device, so it answers the same on a machine without one.
//
//     <AudioSource clip="Audio/Combat/Hit" volume="0.8" pitch="1" looping="false" playWhenShown="true"/>
class AudioSource : public Component {
public:
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    // From 0 to 1.
    void SetVolume(float value);
    float Volume() const { return volume; }

    // 2 is an octave higher and twice as fast.
    void SetPitch(float value);
    float Pitch() const { return pitch; }

    void SetLooping(bool value);
    bool IsLooping() const { return looping; }

    // From the beginning, even when already playing. Does nothing without a clip or while hidden.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // How many seconds into the clip it is; 0 when it is not playing.
    float Time() const;

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnHidden() override { Stop(); }

private:
    float SecondsPlayed() const;
    void MarkTime();
    void TellSpeaker();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool looping = false;
    bool playWhenShown = false;

    Uncopied<std::shared_ptr<Playback>> playback;
    float markRealTime = 0;  // when the pitch or the looping last changed
    float markClipTime = 0;  // how far into the clip it was then
};

}  // namespace engine
