#include "game/data/profile/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/proto_helper.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

namespace fs = std::filesystem;

void WriteThroughToDisk(const std::string& path, const Bytes& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), path);
}

std::optional<PlayerDataStore> Decode(const Bytes& bytes) {
    try {
        return ProtoHelper::Deserialize<PlayerDataStore>(bytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<PlayerDataStore> ProfileFile::Read() {
    holdsUnreadProfile = false;
    try {
        if (!fs::exists(path)) return std::nullopt;
        const Bytes bytes = FileHelper::ReadBytes(path).value_or(Bytes());
        if (bytes.empty()) return std::nullopt;
        auto profile = Decode(bytes);
        if (!profile) MoveAside();
        return profile;
    } catch (const std::exception& fault) {
        Logger::LogError(fmt::format("cannot load the profile {}: {}", path, fault.what()));
        holdsUnreadProfile = true;
        return std::nullopt;
    }
}

void ProfileFile::Write(const PlayerDataStore& profile) const {
    const std::string draft = path + ".tmp";
    try {
        if (holdsUnreadProfile)
            throw std::runtime_error("that would replace a profile which could not be loaded");
        fs::create_directories(fs::path(path).parent_path());
        WriteThroughToDisk(draft, ProtoHelper::Serialize(profile));
        fs::rename(draft, path);
    } catch (const std::exception& fault) {
        Logger::LogError(fmt::format("cannot save the profile {}: {}", path, fault.what()));
        std::error_code noDraft;
        fs::remove(draft, noDraft);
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
    for (int copy = 2; fs::exists(fs::symlink_status(aside)); ++copy)
        aside = fmt::format("{}.damaged.{}", path, copy);
    fs::rename(path, aside);
    Logger::LogError(fmt::format("the profile is damaged; it was moved to {} and a new one started", aside));
}

}  // namespace game
