/*
 * Runs a single hit effect from start to automatic end. Init looks up the optional parts and
 * leaves the node inactive. Play moves the glass, activates the node, triggers the animators and
 * stamps the game time, which OnFrame compares with the duration to call Stop.
 */
#include "game/hud/widgets/be_attack_effect_item.h"

#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/tween/animator.h"

namespace game {

namespace {

constexpr float duration = 1;  // seconds

}  // namespace

void BeAttackEffectItem::Init() {
    glass = GetNode().Find("suiping");
    if (glass) {
        brokenAnimator = glass->Get<engine::Animator>();
        ps = glass->Get<engine::ParticleEmitter>();
    }
    if (const auto flash = GetNode().Find("play_red_screen/RawImage")) {
        redScreenAnimator = flash->Get<engine::Animator>();
    }
    GetNode().SetActive(false);
}

void BeAttackEffectItem::Play(const engine::Vec3& position) {
    if (glass) glass->SetPosition(position);
    GetNode().SetActive(true);  // which also sets off the splinters
    Trigger("enter");
    lastPlayTime = engine::Clock::GameTime();
}

void BeAttackEffectItem::Stop() {
    Trigger("exit");
    if (ps) ps->Clear();
    GetNode().SetActive(false);
}

void BeAttackEffectItem::OnFrame() {
    // Playing again before the second is over moves lastPlayTime forward, so the effect then lasts
    // a full second from the latest Play.
    if (engine::Clock::GameTime() - lastPlayTime > duration) Stop();
}

void BeAttackEffectItem::Trigger(std::string_view clip) const {
    if (brokenAnimator) brokenAnimator->Trigger(clip);
    if (redScreenAnimator) redScreenAnimator->Trigger(clip);
}

}  // namespace game
