#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/helpers/bytes.h"
#include "game/core/helpers/json_helper.h"

namespace game {

// Reads and writes whole files. An empty path is silently ignored; a failure of the file system (a
// missing file or folder, no permission, no space) is thrown to the caller. Text files are UTF-8 and begin
// with a byte-order mark.
class FileHelper {
public:
    // The name of the folder that holds the file: "Res/UI/Main/panel.bin" gives "Main".
    static std::string GetDirNameByAssetPath(const std::string& assetPath);

    static void WriteTextToPath(const std::string& filePath, std::string_view content);
    static void WriteAllBytesToPath(const std::string& filePath, std::optional<ByteView> data);
    static void AppendText(const std::string& filePath, std::string_view content);
    static std::string ReadText(const std::string& filePath);
    static std::optional<Bytes> ReadBytes(const std::string& filePath);

    // Deletes the folder itself as well as everything in it.
    static void ClearDir(const std::string& dirPath);
    static void DeleteFile(const std::string& filePath);
    // Whether the file exists; nothing is created.
    static bool EnsureFlie(const std::string& filePath);
    static void EnsureDir(const std::string& dirPath);

    static void SaveData(const std::string& fileName, const Json& pObject);
    static void AppedData(const std::string& fileName, const Json& pObject);
    // The list, or the dictionary, that a JSON file holds; null if it holds anything else.
    static Json GetObjData(const std::string& fileName);
    static Json GetListData(const std::string& fileName);
};

}  // namespace game
