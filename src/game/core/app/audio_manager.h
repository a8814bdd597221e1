#pragma once

#include <string>
#include <string_view>

#include "game/core/app/manager.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays every sound of the game by its id in the sound table; the id "0" stands for silence. There are three
// kinds: one-shots, one looping sound at a time (the music, or the battery warning in its place), and the
// simulated craft's engine. Each sounds from a child node, so it carries on across scene loads.
class AudioManager : public Manager<AudioManager> {
public:
    // A sound that is already playing starts again from its beginning.
    static void PlayAudioOnce(std::string_view audioId);
    static void PlayAudioAlways(std::string_view audioId);

    // A warning's loop that stands in for the music, which plays again when the warning stops.
    static void PlayAudioAlwaysInsteadOfMusic(std::string_view audioId);
    static void StopAudioAndResumeMusic(std::string_view audioId);

    static void StopAlwaysPlayAudio();
    // Stops every sound whose id contains `audioId`.
    static void StopSpecityAudio(std::string_view audioId);

    // Both are off until the profile is loaded. They keep sounds from starting, but stop none.
    static void SetCanPlayEffectAudio(bool open);
    static void SetCanPlayBgAudio(bool open);

    // Prepares the engine sound, which is silent until it is given a throttle value.
    static void PlayEngineEffectAudio();
    static void UpdateEngineVolume(float volume);
    static void StopEngineAudio();

    void OnAdded() override;

private:
    static bool ExpectInited();

    void PlayOnlyOnceAudio(std::string_view audioId);
    void PlayAlwaysAudio(std::string_view audioId);
    std::string CurrentLoopId() const;
    engine::Ref<engine::AudioSource> FindOrMakeSource(const std::string& name, std::string_view audioId);
    void RemoveSounds(std::string_view namePart, std::string_view sparedName = {});
    void StartPlayEngine();
    void UpdateEngineAudio(float throttle);

    bool canPlayEffet = false;
    bool canPlayBg = false;
    std::string setAsideLoopId;  // the music that a warning's loop took the place of
    engine::Ref<engine::AudioSource> engineSource;
};

}  // namespace game
