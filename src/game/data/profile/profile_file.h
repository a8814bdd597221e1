#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/data/profile/profile_fwd.h"

namespace game {

// The profile on disk. Whatever goes wrong is logged rather than thrown, and never costs the player a file
// that might still be saved.
class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }

    // Nothing when there is no usable profile. A damaged file is moved aside; one that can be neither read
    // nor moved stays where it is, and every later write is refused.
    std::optional<PlayerDataStore> Read();

    // Replaces the file in one step, so that a crash or a full disk leaves the old one whole.
    void Write(const PlayerDataStore& profile) const;

    void Delete();

private:
    void MoveAside() const;

    std::string path;
    bool holdsUnreadProfile = false;
};

}  // namespace game
