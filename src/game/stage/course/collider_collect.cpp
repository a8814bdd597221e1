/*
 * Links the parts of a checkpoint's model to the checkpoint's own logic. The craft, its radius,
 * the config row and the checkpoint are stored first, because the walk over the three groups hands
 * the stored values to the detectors it adds. Afterwards a detector calls back here, and the call
 * goes on unfiltered to the checkpoint.
 */
#include "game/stage/course/collider_collect.h"

#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"
#include "game/stage/course/check_point_base.h"

namespace game {

using engine::Node;

void ColliderCollect::Init(Node& roleTr, float roleRadius, const Row<RoleDataItem>& roleConfig,
                           CheckPointBase& cp) {
    playerTr = roleTr;
    roleScale = roleRadius;
    configData = roleConfig;
    rootLogic = cp;
    InitColliderForRootTr(GetNode().Find("Crash"), ColliderType::Crash);
    InitColliderForRootTr(GetNode().Find("Enter"), ColliderType::Enter);
    InitColliderForRootTr(GetNode().Find("Exit"), ColliderType::Exit);
}

void ColliderCollect::InitColliderForRootTr(const engine::Ref<Node>& rootTr, ColliderType type) {
    if (!rootTr) return Logger::Log("InitColliderForRootTr roottr is null!");
    for (const auto& part : rootTr->Children()) {
        // This test comes first, so a name that holds both words gets the trigger kind. A child
        // with neither word gets no detector.
        if (IsBuildInPart(*part)) {
            part->Add<ContactColliderItem>()->Init(*playerTr, *this, type);
        } else if (IsCylinderPart(*part)) {
            const engine::Vec3 size = StringHelper::GetVector3FromStr(configData->colliderInfo);
            part->Add<CylinderCollider>()->Init(size, roleScale, *playerTr, *this, type);
        }
    }
}

void ColliderCollect::OnEnter() const {
    rootLogic->OnEnter();
}

void ColliderCollect::OnExit() const {
    rootLogic->OnExit();
}

void ColliderCollect::OnCrash(const engine::Vec3& hitPoint) const {
    rootLogic->OnCrash(hitPoint);
}

}  // namespace game
