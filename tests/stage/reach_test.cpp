#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/mesh_renderer.h"
#include "game/core/app/asset_manager.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/role_data.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

// What touches a gift, a drone or a ring is what the player sees of it. Each volume is held against the
// corners of the model, measured over two seconds of the model's animations, and may stand out from them by
// no more than its rounding.
class ReachTest : public support::GameTest {
protected:
    static constexpr double measuredSeconds = 2;
    static constexpr float rounding = 0.02f;  // of the measured size

    void SetUp() override { support::StartToMenu(*this); }

    // In the frame of the template's root. `part` limits them to the models of one node.
    std::vector<Vec3> SweptCorners(const Ref<Node>& root, std::string_view part = {}) {
        std::vector<Vec3> corners;
        for (const double end = elapsed + measuredSeconds; elapsed < end; elapsed += 1.0 / 20) {
            for (const auto& model : root->GetAllInChildren<engine::MeshRenderer>()) {
                if (!part.empty() && model->GetNode().Name() != part) continue;
                for (int corner = 0; corner < model->mesh->TriangleCount() * 3; ++corner) {
                    corners.push_back(root->ToLocal(model->GetNode().ToWorld(model->mesh->Position(corner))));
                }
            }
            RunSeconds(1.0 / 20);
        }
        return corners;
    }

    static Ref<Node> Place(std::string_view path) {
        const auto root =
            SceneHelper::InstantiateToRoot(AssetManager::GetAssetSync<engine::Template>(path), path);
        root->SetPosition({0, 500, 0});
        return root;
    }

    double elapsed = 0;
};

// A gift spins about its upright axis, so its capsule is measured around that axis.
TEST_F(ReachTest, AGiftsCapsuleHoldsItsModelSnugly) {
    for (const char* family : {"Roles", "SimRoles"}) {
        for (const char* kind : {"Gift", "FlyingGift", "Gem", "Surprise", "TimeProp"}) {
            const std::string path = fmt::format("Prefabs/{}/Gifts/{}", family, kind);
            SCOPED_TRACE(path);
            const auto gift = Place(path);
            const auto capsule = gift->Get<engine::CapsuleCollider>();
            const float radius = capsule->Radius();
            const float top = capsule->Center().y + capsule->Length() / 2 - radius;
            const float bottom = capsule->Center().y - capsule->Length() / 2 + radius;
            // The ends of the shortest segment that a capsule of this radius needs.
            float widest = 0, needTop = -1e9f, needBottom = 1e9f;
            for (const Vec3& corner : SweptCorners(gift)) {
                const float across = std::hypot(corner.x, corner.z);
                const float cap = std::sqrt(std::max(radius * radius - across * across, 0.0f));
                widest = std::max(widest, across);
                needTop = std::max(needTop, corner.y - cap);
                needBottom = std::min(needBottom, corner.y + cap);
            }
            if (needTop < needBottom) needTop = needBottom = (needTop + needBottom) / 2;  // a sphere will do
            const auto wanted = fmt::format("length {:.2f}, middle {:.2f}", needTop - needBottom + 2 * radius,
                                            (needTop + needBottom) / 2);
            EXPECT_GE(radius, widest * 0.999f);
            EXPECT_LE(radius, widest * (1 + rounding));
            const float slack = (needTop - needBottom + 2 * radius) * rounding;
            EXPECT_GE(top, needTop - 0.001f * radius) << wanted;
            EXPECT_LE(top, needTop + slack) << wanted;
            EXPECT_LE(bottom, needBottom + 0.001f * radius) << wanted;
            EXPECT_GE(bottom, needBottom - slack) << wanted;
            gift->DestroyNow();
        }
    }
}

TEST_F(ReachTest, ADronesSphereHoldsItsModelSnugly) {
    for (const char* family : {"Roles", "SimRoles"}) {
        for (const char* kind : {"Scout", "Hunter", "Wasp", "Gunship"}) {
            const std::string path = fmt::format("Prefabs/{}/Enemies/{}", family, kind);
            SCOPED_TRACE(path);
            const auto drone = Place(path);
            const auto sphere = drone->Get<engine::SphereCollider>();
            float furthest = 0;
            for (const Vec3& corner : SweptCorners(drone)) {
                furthest = std::max(furthest, glm::distance(corner, sphere->Center()));
            }
            EXPECT_GE(sphere->Radius(), furthest * 0.999f);
            EXPECT_LE(sphere->Radius(), furthest * (1 + rounding));
            drone->DestroyNow();
        }
    }
}

// The frame that crashes a craft is its body; the four fins that point round it and the glow are left out.
TEST_F(ReachTest, ARingsFrameIsWhereItsModelIs) {
    for (const char* roleId :
         {"ring", "ring_small", "ring_finish", "ring_sim", "ring_small_sim", "ring_finish_sim"}) {
        SCOPED_TRACE(roleId);
        const Row<RoleDataItem> role = RoleDataMgr::GetDataItemById(roleId);
        const Vec3 frame = StringHelper::GetVector3FromStr(role->colliderInfo);  // outer, inner, depth
        const auto ring = Place(role->modelPath);
        float outer = 0, inner = 1e9f, depth = 0;
        for (const Vec3& corner : SweptCorners(ring, "Body")) {
            outer = std::max(outer, std::hypot(corner.x, corner.y));
            inner = std::min(inner, std::hypot(corner.x, corner.y));
            depth = std::max(depth, 2 * std::abs(corner.z));
        }
        EXPECT_GE(frame.x, outer * 0.999f);
        EXPECT_LE(frame.x, outer * (1 + rounding));
        EXPECT_LE(frame.y, inner * 1.001f);
        EXPECT_GE(frame.y, inner * (1 - rounding));
        EXPECT_GE(frame.z, depth * 0.999f);
        EXPECT_LE(frame.z, depth * (1 + rounding));
        ring->DestroyNow();
    }
}

}  // namespace
}  // namespace game
