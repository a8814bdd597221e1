#include "support/autopilot/race_navigator.h"

#include "game/stage/fight_manager.h"

namespace support {

using engine::Node;
using engine::Vec3;

namespace {

// Distances, in seconds of flight.
constexpr float runUp = 0.9f;      // before a ring, where the line through it begins
constexpr float lookAhead = 0.6f;  // along that line
constexpr float missedBy = 0.5f;   // beyond a ring that is still the target
constexpr float clearance = 0.9f;  // beside a ring, on the way back round it

constexpr float backOff = 1.5f;     // how much nearer it aims for each unit that it is off the line
constexpr float circleLead = 50;    // degrees round a pylon to the point it aims at
constexpr float circlePace = 0.6f;  // of the top speed

Intent ThroughRing(const Node& ring, const Situation& now) {
    const Vec3 offset = now.craft.position - ring.Position();
    const float along = glm::dot(offset, ring.Forward());
    const Vec3 aside = offset - ring.Forward() * along;
    const float offLine = glm::length(aside);

    const bool isPast = along > now.Reach(missedBy) || (along > 0 && offLine > now.Reach(lookAhead) / 2);
    if (isPast) {
        const Vec3 side = glm::dot(aside, ring.Right()) < 0 ? -ring.Right() : ring.Right();
        return now.Toward(ring.Position() + side * now.Reach(clearance) -
                          ring.Forward() * now.Reach(missedBy));
    }
    const float aim = std::max(along + now.Reach(lookAhead) - offLine * backOff, -now.Reach(runUp));
    return now.Toward(ring.Position() + ring.Forward() * aim);
}

// The circle leads through the pylon's first entry part, and from there the shorter way to its exit part.
Intent RoundPylon(const Node& pylon, const Situation& now) {
    const Vec3 entry = pylon.At("Enter")->Child(0)->Position() - pylon.Position();
    const Vec3 exit = pylon.At("Exit")->Child(0)->Position() - pylon.Position();
    const float lead = glm::cross(entry, exit).y < 0 ? -circleLead : circleLead;
    const float radius = glm::length(Level(entry));

    // Aiming outside the circle makes up for cutting the corner.
    const Vec3 outward = Level(now.craft.position - pylon.Position());
    const Vec3 ahead = engine::AngleAxis(lead, engine::axis::up) * engine::Normalized(outward);
    Situation circling = now;
    if (glm::length(outward) < 2 * radius) circling.limits.topSpeed *= circlePace;
    return circling.Toward(pylon.Position() + ahead * radius / std::cos(glm::radians(lead)) +
                           engine::axis::up * entry.y);
}

}  // namespace

engine::Ref<Node> RaceNavigator::ChooseTarget(const CraftState&) {
    return game::FightManager::GetNextTarget();
}

Intent RaceNavigator::Approach(const Node& target, const Situation& now) {
    return target.Find("Trigger") ? RoundPylon(target, now) : ThroughRing(target, now);
}

}  // namespace support
