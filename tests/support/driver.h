#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "support/drone_rig.h"
#include "support/temporary_folder.h"

namespace support {

// The game did not do, or did not allow, what the driver was told to.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stands in for the desktop host and for the player. It runs the real game on the real assets, with a
// temporary data folder, a clock that moves only when frames are run, and the same random numbers every time.
// The game's static state is never reset, so a process can start it once.
//
// A path names a shown node: "Play", "StageCard/Normal/Play" or, from the top of the scene, "/UIRoot/...".
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 80;

    Driver();
    ~Driver();

    // --- Starting and ending

    // Before Start. The folder is used in place and left behind.
    void UseDataFolder(const std::filesystem::path& folder);
    const std::filesystem::path& DataFolder() const;

    // Drawing is slow, so it is off unless asked for, which is best done before Start.
    void EnableDrawing();
    void SetScreenSize(int width, int height) { engine::Screen::Resize(width, height); }

    // Loads the first scene; no frame has run when it returns.
    void Start();
    // Goes through the normal application quit and destroys the world.
    void Quit();

    // --- Time

    void RunFrames(int count = 1);
    // Runs one frame until it is drawn, and answers the real seconds that the game took, without the drone.
    double TimeFrame();
    void RunSeconds(double seconds);
    // Throws when the condition has not come true within `limitSeconds` of the game's time.
    void RunUntil(const std::function<bool()>& condition, double limitSeconds = 10,
                  std::string_view what = "a condition");
    void RunUntilShown(std::string_view path, double limitSeconds = 10);

    // --- Looking

    bool IsShown(std::string_view path) const;
    // Throws when the node is hidden or missing.
    engine::Ref<engine::Node> Find(std::string_view path) const;

    // The text on a node, or else the first one shown below it.
    std::string Label(std::string_view path) const;
    // Every text shown at or below a node, parents first.
    std::vector<std::string> Labels(std::string_view path) const;

    // Runs one frame and answers its picture, also as a PNG file when one is named. Drawing stays on
    // afterwards.
    engine::Bitmap Screenshot(const std::filesystem::path& file = {});

    // The addresses that the game has opened in the browser.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // --- The mouse. It aims at a spot where the widget really takes the pointer, and throws when there is
    // none: when it is hidden, off the screen, or covered by something else. Distances are pixels, y upwards.

    bool CanClick(std::string_view path) const;
    void Click(std::string_view path) { Click(Find(path)); }
    void Click(const engine::Ref<engine::Node>& widget);
    void ClickAt(engine::Vec2 screenPoint);
    // Runs frames until the widget can be reached, as when its panel is still sliding in, and clicks it.
    void ClickWhenReady(std::string_view path, double limitSeconds = 10);

    // Presses, moves evenly and lets go while still moving, so a quick drag flings a list.
    void Drag(std::string_view path, engine::Vec2 distance, double seconds = 0.25);
    // Turns the wheel over the widget; a positive number of notches is away from the player.
    void Scroll(std::string_view path, float notches);

    // --- Keys

    // Down for one frame, then up for one.
    void PressKey(engine::Key key);
    // Takes effect with the next frame.
    void HoldKey(engine::Key key, bool down = true);
    void Type(std::string text);

    // --- The drone: its sticks, its remote buttons, its link and its picture

    DroneRig drone;

private:
    void BeginFrame();

    TemporaryFolder temporaryFolder;
    double now = 0;
    std::vector<std::string> openedUrls;
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::World> world;
};

}  // namespace support
