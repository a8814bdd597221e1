#include "game/core/helpers/file_helper.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "game/core/helpers/logger.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool IsGiven(const std::string& path, std::string_view complaint) {
    if (path.empty()) Logger::Log(complaint);
    return !path.empty();
}

// Returns once the bytes are on the disk. `mode` is fopen's.
void Write(const std::string& path, std::string_view content, const char* mode) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), mode), &std::fclose);
    const bool written =
        file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

// The old file stays whole until the new one is, so a full disk or a crash never costs the profile.
void Replace(const std::string& path, std::string_view content) {
    const std::string draft = path + ".tmp";
    try {
        Write(draft, content, "wb");
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace

std::string FileHelper::GetDirNameByAssetPath(const std::string& assetPath) {
    if (assetPath.empty())
        engine::Log::Error("FileHelper GetDirNameByAssetPath assetPath is null or empty! ");
    return fs::path(assetPath).parent_path().filename();
}

void FileHelper::WriteTextToPath(const std::string& filePath, std::string_view content) {
    if (IsGiven(filePath, "Filepath is null!")) Replace(filePath, std::string(byteOrderMark).append(content));
}

void FileHelper::WriteAllBytesToPath(const std::string& filePath, std::optional<ByteView> data) {
    if (!IsGiven(filePath, "Filepath is null or empty!")) return;
    if (!data) return Logger::LogError("WriteAllBytesToPath data can not be null!");
    Replace(filePath, AsText(*data));
}

void FileHelper::AppendText(const std::string& filePath, std::string_view content) {
    if (!EnsureFlie(filePath)) return WriteTextToPath(filePath, content);
    Write(filePath, content, "ab");
}

std::string FileHelper::ReadText(const std::string& filePath) {
    return std::string(WithoutByteOrderMark(AsText(ReadBytes(filePath).value_or(Bytes()))));
}

std::optional<Bytes> FileHelper::ReadBytes(const std::string& filePath) {
    if (!IsGiven(filePath, "Filepath is null!")) return std::nullopt;
    std::ifstream file(filePath, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + filePath);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

void FileHelper::ClearDir(const std::string& dirPath) {
    if (IsGiven(dirPath, "dirPath is null!") && fs::is_directory(dirPath)) fs::remove_all(dirPath);
}

void FileHelper::DeleteFile(const std::string& filePath) {
    if (IsGiven(filePath, "filePath is null!") && EnsureFlie(filePath)) fs::remove(filePath);
}

bool FileHelper::EnsureFlie(const std::string& filePath) {
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored);
}

void FileHelper::EnsureDir(const std::string& dirPath) {
    if (IsGiven(dirPath, "dirPath is null!")) fs::create_directories(dirPath);
}

void FileHelper::SaveData(const std::string& fileName, const Json& pObject) {
    WriteTextToPath(fileName, JsonHelper::Serialize(pObject));
}

void FileHelper::AppedData(const std::string& fileName, const Json& pObject) {
    AppendText(fileName, JsonHelper::Serialize(pObject));
}

Json FileHelper::GetObjData(const std::string& fileName) {
    return JsonHelper::DerializeAsList(ReadText(fileName));
}

Json FileHelper::GetListData(const std::string& fileName) {
    return JsonHelper::DerializeAsDic(ReadText(fileName));
}

}  // namespace game
