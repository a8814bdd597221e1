#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

// Takes its form from the MeshRenderer on the same node, which may be disabled to make the form invisible. It
// is a hollow surface, right for ground and buildings. With convex="true", and always as part of a moving
// body, it is the smallest convex solid around the mesh instead.
//
//     <MeshCollider convex="false"/>
class MeshCollider : public Collider {
public:
    void Load(const Properties& properties) override;

private:
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        ShapePtr shape;
    };

    ShapePtr MakeShape(const Vec3& scale, bool mustBeSolid) const override;

    bool convex = false;
    std::shared_ptr<Surface> surface = std::make_shared<Surface>();  // slow to make, so copies share it
};

}  // namespace engine
