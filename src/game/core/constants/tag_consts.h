#pragma once

namespace game {

// The tags by which a contact tells what it has met.
struct TagConsts {
    static constexpr auto playerTag = "AirPlane";
    static constexpr auto playerBulletTag = "PlayerBullet";
    static constexpr auto npcTag = "Npc";
    static constexpr auto npcBulletTag = "NpcBullet";
    static constexpr auto landTag = "Land";
    static constexpr auto crashTag = "Crash";
};

}  // namespace game
