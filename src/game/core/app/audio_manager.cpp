/*
 * Turns sound ids into audio sources on child nodes, whose names record what is there: a prefix
 * for the kind, then the id. The static functions check that the manager exists, and the private
 * ones check the on/off switches, look up the clip and start the source. Loops are found, replaced
 * and stopped by searching those names. The engine sound stays apart: engineSource holds its one
 * source, which follows the throttle.
 */
#include "game/core/app/audio_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/app/asset_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/config/sound_data.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr std::string_view silence = "0";
// The prefixes keep a one-shot and a loop of the same id on separate nodes: id "5" gives
// "AudioOnce_5" and "AudioAlways_5".
constexpr std::string_view oncePrefix = "AudioOnce_";
constexpr std::string_view alwaysPrefix = "AudioAlways_";
constexpr auto engineAudioPath = "Audio/Airplane/JetEngine";

constexpr float idleThrottle = 0.02f;  // the engine is silent up to here
constexpr float idlePitch = 0.4f;
constexpr float steepRiseThrottle = 0.8f;  // beyond this the pitch rises only with the throttle itself
constexpr float steepRisePitch = 2;

// Null when the id has no row in the table or the row's path yields no clip; both cases are logged
// here, so callers just give up quietly.
std::shared_ptr<AudioClip> GetAudioClip(std::string_view audioId) {
    const auto row = SoundDataMgr::GetDataItemById(audioId);
    if (!row) {
        Logger::LogError(fmt::format("audioId = {} is not set in soundData table!!!", audioId));
        return nullptr;
    }
    auto clip = AssetManager::GetAssetSync<AudioClip>("Audio/" + row->resPath);
    if (!clip) Logger::LogError(fmt::format("AudioClip of path = {} is null !", row->resPath));
    return clip;
}

}  // namespace

void AudioManager::OnAdded() {
    BecomeReady();
    UILoading::UpdateUI(0.1f);
}

bool AudioManager::ExpectInited() {
    if (!IsInited()) Logger::LogError("AudioManager is not inited!");
    return IsInited();
}

void AudioManager::PlayAudioOnce(std::string_view audioId) {
    if (ExpectInited() && audioId != silence) instance->PlayOnlyOnceAudio(audioId);
}

void AudioManager::PlayAudioAlways(std::string_view audioId) {
    if (ExpectInited() && audioId != silence) instance->PlayAlwaysAudio(audioId);
}

void AudioManager::PlayAudioAlwaysInsteadOfMusic(std::string_view audioId) {
    if (!ExpectInited() || audioId == silence) return;
    std::string current = instance->CurrentLoopId();
    // A repeated call must not store the warning as the music to resume. With music "7" and
    // warning "9", the first call sets "7" aside; the second finds "9" playing and keeps "7".
    if (instance->canPlayBg && current != audioId) instance->setAsideLoopId = std::move(current);
    instance->PlayAlwaysAudio(audioId);
}

// Music that came meanwhile has taken the warning's place, and is left alone.
void AudioManager::StopAudioAndResumeMusic(std::string_view audioId) {
    if (!ExpectInited()) return;
    // Asked before the removal, which takes away the node that the answer is read from.
    const bool wasPlaying = instance->CurrentLoopId() == audioId;
    instance->RemoveSounds(audioId);
    // Emptied even if the music is not resumed, so that an old id cannot come back after a later
    // warning.
    const std::string music = std::exchange(instance->setAsideLoopId, {});
    if (wasPlaying && !music.empty()) instance->PlayAlwaysAudio(music);
}

// The player has turned the music off, or it changes: nothing is to come back.
void AudioManager::StopAlwaysPlayAudio() {
    if (!ExpectInited()) return;
    // The prefix alone matches the loop whatever its id is.
    instance->RemoveSounds(alwaysPrefix);
    instance->setAsideLoopId.clear();
}

void AudioManager::StopSpecityAudio(std::string_view audioId) {
    if (ExpectInited()) instance->RemoveSounds(audioId);
}

void AudioManager::SetCanPlayEffectAudio(bool open) {
    if (instance) instance->canPlayEffet = open;
}

void AudioManager::SetCanPlayBgAudio(bool open) {
    if (instance) instance->canPlayBg = open;
}

void AudioManager::PlayEngineEffectAudio() {
    // Repeated calls keep the existing source instead of adding further engine nodes.
    if (instance && !instance->engineSource) instance->StartPlayEngine();
}

void AudioManager::UpdateEngineVolume(float volume) {
    if (instance && instance->engineSource) instance->UpdateEngineAudio(volume);
}

void AudioManager::StopEngineAudio() {
    // The source is kept, so a later update with a throttle above idle plays it again.
    if (instance && instance->engineSource) instance->engineSource->Stop();
}

void AudioManager::PlayOnlyOnceAudio(std::string_view audioId) {
    if (!canPlayEffet) return;
    const auto source = FindOrMakeSource(std::string(oncePrefix).append(audioId), audioId);
    if (!source) return;
    source->Play();
    // The clip's length is the node's remaining lifetime, so one-shots do not pile up as children.
    source->GetNode().DestroyAfter(source->Clip()->Length());
}

void AudioManager::PlayAlwaysAudio(std::string_view audioId) {
    if (!canPlayBg) return;
    const std::string name = std::string(alwaysPrefix).append(audioId);
    // Clears away any other loop, which keeps the number of loops at one. The node of this very id
    // is spared, so that FindOrMakeSource can reuse it.
    RemoveSounds(alwaysPrefix, name);
    const auto source = FindOrMakeSource(name, audioId);
    if (!source) return;
    source->SetLooping(true);
    source->Play();
}

// Gives the id without its prefix, "7" for a node named "AudioAlways_7", or an empty string if
// nothing loops.
std::string AudioManager::CurrentLoopId() const {
    for (const auto& sound : GetNode().Children()) {
        if (sound->Name().starts_with(alwaysPrefix)) return sound->Name().substr(alwaysPrefix.size());
    }
    return {};
}

engine::Ref<AudioSource> AudioManager::FindOrMakeSource(const std::string& name, std::string_view audioId) {
    if (const auto existing = GetNode().Find(name)) return existing->Get<AudioSource>();
    // The clip is fetched before the node is made, so an unknown id leaves no empty node that a
    // later call would find and take for a working source.
    const auto clip = GetAudioClip(audioId);
    if (!clip) return nullptr;
    auto source = engine::Node::Create(name, GetNode())->Add<AudioSource>();
    source->SetClip(clip);
    return source;
}

// At once, or a sound that is stopped and played again in one frame would go with the old one's node.
void AudioManager::RemoveSounds(std::string_view namePart, std::string_view sparedName) {
    for (const auto& sound : GetNode().Children()) {
        // The part may stand anywhere in the name: "12" also matches "AudioOnce_112", and a whole
        // prefix matches all sounds of its kind.
        if (sound->Name() != sparedName && sound->Name().find(namePart) != std::string::npos)
            sound->DestroyNow();
    }
}

void AudioManager::StartPlayEngine() {
    engineSource = engine::Node::Create("engine", GetNode())->Add<AudioSource>();
    engineSource->SetClip(AssetManager::GetAssetSync<AudioClip>(engineAudioPath));
    engineSource->SetLooping(true);
}

void AudioManager::UpdateEngineAudio(float throttle) {
    engineSource->SetVolume(engine::Clamp01(throttle));
    // The throttle counts twice, through the blend and as a plain addend. At 0.4 the blend is
    // halfway, 1.2, and the pitch 1.6; at 0.8 it is 2 + 0.8 = 2.8.
    engineSource->SetPitch(engine::Lerp(idlePitch, steepRisePitch, throttle / steepRiseThrottle) + throttle);
    // The switch is checked at every update, so turning effects off silences a running engine at
    // the next one. Play is called only when the source is idle, as it would otherwise start over
    // each time.
    if (throttle <= idleThrottle || !canPlayEffet) {
        engineSource->Stop();
    } else if (!engineSource->IsPlaying()) {
        engineSource->Play();
    }
}

}  // namespace game
