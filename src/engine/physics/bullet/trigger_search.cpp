/*
 * Keeps one tree leaf for each collider that has a shape, with a box around its whole way, and
 * lets every collider with a body search the tree for partners. Box overlaps are then settled by
 * the exact sweep tests. Update must have seen a collider's latest way before Run, or its box is
 * out of date.
 */
#include "engine/physics/bullet/trigger_search.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/body.h"

namespace engine {
namespace {

btDbvtVolume BoxAround(const Sweep& way) {
    btVector3 low;
    btVector3 high;
    way.shape->getAabb(way.pose, low, high);
    btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    // Grows the box only on the side it came from: 4..5 with a travel of +3 becomes 1..5.
    box.SignedExpand(-way.travel);
    return box;
}

// `seeker` has a body. When both have one, both seek, and the pair is left to the one placed first.
bool IsPairToTest(const PlacedCollider& seeker, const PlacedCollider& other) {
    if (!seeker.IsTrigger() && !other.IsTrigger()) return false;
    // The seeker also finds its own leaf, which the equal body rules out.
    if (other.GetBody() && (other.GetBody() == seeker.GetBody() || other.Id() < seeker.Id())) return false;
    return seeker.Filter().Allows(other.Filter());
}

struct Visitor : btDbvt::ICollide {
    Visitor(PlacedCollider& seeker, Meetings& meetings) : seeker(seeker), meetings(meetings) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        PlacedCollider& other = *static_cast<PlacedCollider*>(leaf->data);
        if (!IsPairToTest(seeker, other)) return;
        // A pair that has already met must still overlap at the end of the step to be noted again.
        // A new pair is tested along the whole way, so a passage within one step is noted too.
        if (meetings.Has(seeker, other)) {
            if (TouchNow(seeker.Way(), other.Way())) meetings.Note(seeker, other, {});
        } else if (TouchOnTheWay(seeker.Way(), other.Way())) {
            meetings.Note(seeker, other, {.moment = MomentOfTouch(seeker.Way(), other.Way())});
        }
    }

    PlacedCollider& seeker;
    Meetings& meetings;
};

}  // namespace

void TriggerSearch::Update(PlacedCollider& collider) {
    if (!collider.Shape()) {
        Remove(collider);
        return;
    }
    btDbvtVolume box = BoxAround(collider.Way());
    // A new collider gets a null entry here, and the reference lets the insert below fill it in.
    btDbvtNode*& leaf = leaves[&collider];
    if (leaf) {
        tree.update(leaf, box);
    } else {
        leaf = tree.insert(box, &collider);
    }
}

void TriggerSearch::Remove(const PlacedCollider& collider) {
    // Does nothing for a collider that has no leaf, so callers need not know whether it had one.
    if (const auto entry = leaves.extract(&collider)) tree.remove(entry.mapped());
}

void TriggerSearch::Run(const std::vector<std::shared_ptr<PlacedCollider>>& colliders, Meetings& meetings) {
    tree.optimizeIncremental(1);
    for (const auto& seeker : colliders) {
        if (!seeker->GetBody() || !seeker->Shape()) continue;
        Visitor visitor(*seeker, meetings);
        tree.collideTVNoStackAlloc(tree.m_root, leaves.at(seeker.get())->volume, stack, visitor);
    }
}

}  // namespace engine
