#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IPhone };

struct Resolution {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// What the game knows of the program it runs in, and what it may ask of it. The game only makes
// requests here; the host, or a test in its place, carries them out between frames.
class Application {
public:
    static constexpr std::string_view packagedFolderName = "assets";

    static Platform CurrentPlatform();
    // Where the program is installed: the folder that holds bin/, lib/ and the packaged data.
    static const std::filesystem::path& DataFolder();
    static std::filesystem::path PackagedFolder() { return DataFolder() / packagedFolderName; }
    // Where the player's files live.
    static const std::filesystem::path& PersistentFolder();
    // A fine, steadily rising count that is no calendar time.
    static int64_t Ticks();

    static void Quit();
    static void SetTargetFrameRate(int framesPerSecond);
    static void SetResolution(Resolution resolution);
    // Shows an http or https address in the system's browser; any other is logged and refused.
    static void OpenUrl(const std::string& url);

    // For the host.
    static void SetPlatform(Platform platform);
    static void SetDataFolder(std::filesystem::path folder);
    static void SetPersistentFolder(std::filesystem::path folder);
    static void SetBrowser(std::function<void(const std::string& url)> open);
    static bool QuitRequested();
    static int TargetFrameRate();
    static std::optional<Resolution> TakeResolutionRequest();
};

}  // namespace engine
