/*
 * Each frame turns the held keys into a step along the heading of the child "Player", then moves
 * the node by the part of it that the frame's time allows. OnStart has to run first, as it finds
 * that child.
 */
#include "game/flight/movement/player_move.h"

#include "engine/assets/properties.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace game {

using engine::Key;

namespace {

const engine::ComponentType<PlayerMove> playerMoveType("PlayerMove");

// 1, -1 or 0; two opposite keys held together cancel out.
float AxisOf(Key plus, Key minus) {
    return static_cast<float>(engine::Input::IsHeld(plus) - engine::Input::IsHeld(minus));
}

}  // namespace

void PlayerMove::Load(const engine::Properties& properties) {
    properties.Read("speed", speed);
    properties.Read("rotSp", rotSp);
}

void PlayerMove::OnStart() {
    nextTargetPos = GetNode().Position();
    deltaMVec = engine::Vec3(0);
    playerTr = GetNode().At("Player");
}

// The step is taken along the heading of the frame before; the turn keys take effect from the next one.
void PlayerMove::OnFrame() {
    const engine::Vec3 keys(AxisOf(Key::D, Key::A), AxisOf(Key::Up, Key::Down), 2 * AxisOf(Key::W, Key::S));
    deltaMVec += playerTr->Rotation() * keys * speed;
    rotYVal += AxisOf(Key::Right, Key::Left) * rotSp;
    playerTr->SetEuler({0, rotYVal, 0});
    nextTargetPos = GetNode().Position() + deltaMVec;
    deltaMVec = engine::Vec3(0);
    // The step is a second's worth, so the fraction is the frame's time: at speed 12 and 0.02 s, D
    // moves the node 0.24 units. The clamp limits a very long frame to one whole step.
    GetNode().SetPosition(
        engine::Lerp(GetNode().Position(), nextTargetPos, engine::Clamp01(engine::Clock::DeltaTime())));
}

}  // namespace game
