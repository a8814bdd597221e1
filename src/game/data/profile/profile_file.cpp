/*
 * Turns the profile file into a record and back, with `holdsUnreadProfile` tying the two
 * directions together. Read sets it when a file could be neither loaded nor moved, Write refuses
 * while it is set, and Delete clears it once the file is gone.
 */
#include "game/data/profile/profile_file.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/proto_helper.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

namespace fs = std::filesystem;

std::optional<PlayerDataStore> Decode(const Bytes& bytes) {
    try {
        return ProtoHelper::Deserialize<PlayerDataStore>(bytes);
    } catch (const std::runtime_error&) {
        // Only a runtime_error counts as damage. Others, such as running out of memory, go on to
        // Read, which leaves the file in place.
        return std::nullopt;
    }
}

}  // namespace

std::optional<PlayerDataStore> ProfileFile::Read() {
    holdsUnreadProfile = false;
    try {
        if (!fs::exists(path)) return std::nullopt;
        const Bytes bytes = FileHelper::ReadBytes(path).value_or(Bytes());
        // An empty file holds nothing to lose, so the flag stays false and the next write may
        // replace it.
        if (bytes.empty()) return std::nullopt;
        auto profile = Decode(bytes);
        // If the move throws, the handler below sets the flag.
        if (!profile) MoveAside();
        return profile;
    } catch (const std::exception& fault) {
        Logger::LogError(fmt::format("cannot load the profile {}: {}", path, fault.what()));
        holdsUnreadProfile = true;
        return std::nullopt;
    }
}

void ProfileFile::Write(const PlayerDataStore& profile) const {
    try {
        if (holdsUnreadProfile)
            throw std::runtime_error("that would replace a profile which could not be loaded");
        fs::create_directories(fs::path(path).parent_path());
        FileHelper::WriteAllBytesToPath(path, ProtoHelper::Serialize(profile));
    } catch (const std::exception& fault) {
        Logger::LogError(fmt::format("cannot save the profile {}: {}", path, fault.what()));
    }
}

void ProfileFile::Delete() {
    engine::Guard([this] {
        FileHelper::DeleteFile(path);
        holdsUnreadProfile = false;
    });
}

void ProfileFile::MoveAside() const {
    std::string aside = path + ".damaged";
    // Tries .damaged, .damaged.2, .damaged.3 and so on, so no earlier copy is overwritten.
    // symlink_status makes even a dangling link count as taken.
    for (int copy = 2; fs::exists(fs::symlink_status(aside)); ++copy)
        aside = fmt::format("{}.damaged.{}", path, copy);
    fs::rename(path, aside);
    Logger::LogError(fmt::format("the profile is damaged; it was moved to {} and a new one started", aside));
}

}  // namespace game
