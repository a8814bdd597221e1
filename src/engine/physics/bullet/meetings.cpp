/*
 * Turns the pairs noted during a step into start, stay and end callbacks. Note files each pair
 * under its two ids and sets its stage; Report then copies the pairs that are due, sorts them by
 * moment and delivers them to both sides. The callbacks run from those copies, whose shared
 * pointers keep both placed colliders alive meanwhile. After being collected, each pair stands at
 * End, so one that is not noted again in the next step is reported as parted and forgotten.
 */
#include "engine/physics/bullet/meetings.h"

#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// One side of a meeting, taken down before any callback can destroy it. Its memory lasts until the frame is
// over.
struct Side {
    // The members are set in the order of their declaration, each from the one before. Without a
    // body, bodyNode is the collider's own node, which Notify then tells once.
    explicit Side(const PlacedCollider& placed)
        : collider(*placed.GetCollider()),
          node(collider.GetNode()),
          bodyNode(placed.GetBody() ? placed.GetBody()->GetNode() : node) {}

    template <class Callback>
    void Notify(const Callback& callback) const {
        node.Notify(callback);
        if (&bodyNode != &node) bodyNode.Notify(callback);
    }

    Collider& collider;
    Node& node;
    Node& bodyNode;
};

}  // namespace

bool Meetings::Has(const PlacedCollider& a, const PlacedCollider& b) const {
    return meetings.contains(std::minmax({a.Id(), b.Id()}));
}

void Meetings::Note(PlacedCollider& a, PlacedCollider& b, Sighting sighting) {
    if (b.Id() < a.Id()) {
        // Turned because the normal runs from the second collider to the first: ids 7 and 3 are
        // filed as (3, 7), which swaps the two.
        sighting.normal = -sighting.normal;
        Note(b, a, sighting);
        return;
    }
    const auto [entry, isNew] = meetings.try_emplace({a.Id(), b.Id()});
    Meeting& meeting = entry->second;
    if (isNew) {
        meeting = {a.shared_from_this(), b.shared_from_this(), sighting, Stage::Start};
    } else if (meeting.stage == Stage::End) {
        // Reached by the first note of a later step. Further notes in the same step find Start or
        // Stay and change nothing, so the earliest sighting counts.
        meeting.sighting = sighting;
        meeting.stage = Stage::Stay;
    }
}

void Meetings::Report() {
    CollectDue();
    std::ranges::stable_sort(due, {}, [](const Meeting& meeting) { return meeting.sighting.moment; });
    for (const Meeting& meeting : due) {
        // An earlier callback may have taken one of the two away: a bullet hits only the first thing on its
        // way.
        if (meeting.IsCurrent()) Deliver(meeting);
    }
    due.clear();
}

void Meetings::CollectDue() {
    for (auto entry = meetings.begin(); entry != meetings.end();) {
        Meeting& meeting = entry->second;
        const bool silent = kind == Kind::Contact && meeting.stage == Stage::Stay && meeting.IsAsleep();
        if (!silent) due.push_back(meeting);

        // It ends in the next step, unless that notes it again.
        const bool over = std::exchange(meeting.stage, Stage::End) == Stage::End;
        // A pair that touches in steps 1 and 2 is reported as Start, then Stay, and in step 3 as
        // End, when it is also erased.
        entry = over ? meetings.erase(entry) : std::next(entry);
    }
}

bool Meetings::Meeting::IsAsleep() const {
    const auto rests = [](const PlacedCollider& side) {
        // A side that no simulated body carries has no sleep of its own and does not keep the
        // meeting awake.
        return !side.IsCarried() || !side.GetBody() || side.GetBody()->IsAsleep();
    };
    return rests(*first) && rests(*second);
}

void Meetings::Deliver(const Meeting& meeting) const {
    const Side first(*meeting.first);
    const Side second(*meeting.second);
    const Contact ofFirst{second.collider, meeting.sighting.point, meeting.sighting.normal};
    const Contact ofSecond{first.collider, meeting.sighting.point, -meeting.sighting.normal};
    first.Notify([&](Component& component) { Tell(component, meeting.stage, ofFirst); });
    second.Notify([&](Component& component) { Tell(component, meeting.stage, ofSecond); });
}

void Meetings::Tell(Component& component, Stage stage, const Contact& contact) const {
    const bool solid = kind == Kind::Contact;
    switch (stage) {
        case Stage::Start:
            return solid ? component.OnContactStart(contact) : component.OnTriggerStart(contact.other);
        case Stage::Stay:
            return solid ? component.OnContactStay(contact) : component.OnTriggerStay(contact.other);
        case Stage::End:
            return solid ? component.OnContactEnd(contact) : component.OnTriggerEnd(contact.other);
    }
}

}  // namespace engine
