/*
 * Steering is a choice of centre to fly toward: the craft while attacking, the patrol origin
 * otherwise. On each update the state is settled first, then the drone moves along its nose and
 * turns part of the way toward that centre. The strength of the turn follows a cosine of the
 * flight time. Nothing moves until StartAction.
 */
#include "game/stage/combat/npc_action_mgr.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "game/data/actors/npc_data.h"
#include "game/data/play/player_info.h"
#include "game/flight/craft/main_role.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

// Drones pass ten metres above a simulated craft, which may well be standing on the ground.
const Vec3 externPosPool[] = {{0, 10, 0},       {0.4f, 10, 0},     {-0.4f, 10, 0},
                              {0.4f, 10, 0.4f}, {-0.4f, 10, 0.4f}, {0, 10, 0.4f}};

}  // namespace

void NpcActionMgr::Init(const Row<NpcDataItem>& data, MainRole& craft, const engine::Ref<Node>& originTr) {
    myData = data;
    mainRole = craft;
    aimedTr = craft.GetAimedTr();
    patrolOriginTr = originTr;
}

void NpcActionMgr::StartAction() {
    canMove = true;
    GetNode().SetActive(true);
}

void NpcActionMgr::OnUpdate(float deltaTime) {
    if (!canMove) return;
    UpdateState();
    if (curState == ActionState::Attack) {
        AttackMainRole(deltaTime);
    } else {
        UpdateTrans(patrolOriginTr->Position(), myData->patrolRot, myData->patrolSp, deltaTime);
    }
}

// The gap between the two tests keeps the state from flickering. With a guardRadius of 50 and an
// attackRadius of 200, a drone within 50 of the craft or of its origin attacks. Farther from both,
// it goes on patrol if the craft is more than 200 from the origin, and otherwise keeps the state
// it had.
void NpcActionMgr::UpdateState() {
    const Vec3 drone = GetNode().Position();
    const Vec3 craft = mainRole->GetNode().Position();
    const Vec3 origin = patrolOriginTr->Position();
    if (std::min(glm::distance(craft, drone), glm::distance(origin, drone)) < myData->guardRadius) {
        curState = ActionState::Attack;
    } else if (glm::distance(craft, origin) > myData->attackRadius) {
        curState = ActionState::Patrol;
    }
}

void NpcActionMgr::AttackMainRole(float deltaTime) {
    const Vec3 center = PlayerInfo::IsRealCtrlMode() ? aimedTr->Position() : GetMainRoleExternPos();
    UpdateTrans(center, myData->attackRot, myData->attackSp, deltaTime);
}

Vec3 NpcActionMgr::GetMainRoleExternPos() const {
    constexpr int choices = std::size(externPosPool);
    // The offset is drawn anew on each update, so the point it makes for jitters slightly around
    // the craft.
    return mainRole->GetNode().Position() + externPosPool[engine::Random::Integer(0, choices)];
}

void NpcActionMgr::UpdateTrans(const Vec3& centerPos, float rotArgs, float mvSpeed, float deltaTime) {
    Node& drone = GetNode();
    drone.SetLocalPosition(drone.LocalPosition() + drone.Forward() * mvSpeed * deltaTime);

    rotAngle += deltaTime;
    // With a rotArgs of 2, the rate is 2 at angle 0, about 1.08 at 1, and zero near 1.57. It is
    // negative from there to about 4.71, then rises again.
    const float rotSpeed = std::cos(rotAngle) * rotArgs;  // while this is negative it flies straight on
    const engine::Quat wanted = engine::LookRotation(centerPos - drone.Position());
    drone.SetRotation(engine::Nlerp(drone.Rotation(), wanted, rotSpeed * deltaTime));
}

}  // namespace game
