/*
 * Runs the game frame by frame on a clock of its own. BeginFrame moves `now` on and steps the
 * drone, and then the world runs its frame; waiting, screenshots and key presses all pass through
 * RunFrames. The constructor sets up folders, clock and random seed before it creates the World,
 * and the destructor quits the world before it takes the clock away.
 */
#include "support/driver.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/render/gpu/graphics.h"
#include "engine/scene/clock.h"

namespace support {

using namespace engine;

Driver::Driver() {
    // A value already set in the environment wins, so sound can be turned on from outside.
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    Resources::SetFolder(Application::PackagedFolder());
    UseDataFolder(temporaryFolder.Path());
    Application::SetBrowser([this](const std::string& url) { openedUrls.push_back(url); });
    Clock::Reset([this] { return now; });
    Random::Seed(1);
    world = std::make_unique<World>();
}

Driver::~Driver() {
    // Comes first because the game may still read the clock while it quits, and the clock's
    // function reads this object.
    Quit();
    Clock::Reset();
    Application::SetBrowser({});
}

void Driver::UseDataFolder(const std::filesystem::path& folder) {
    Application::SetPersistentFolder(folder);
}

const std::filesystem::path& Driver::DataFolder() const {
    return Application::PersistentFolder();
}

void Driver::EnableDrawing() {
    if (context) return;
    context = std::make_unique<OffscreenContext>();
    drone.ShowPicture();
}

void Driver::Start() {
    if (!Scenes::Load("0_init")) throw DriverError("the first scene did not load");
}

// May be called again: without a world it does nothing, so a test can quit early and the
// destructor still runs cleanly through here.
void Driver::Quit() {
    if (world) world->Quit();
    world.reset();
}

void Driver::BeginFrame() {
    if (!world) throw DriverError("the game has quit");
    // Time moves before the drone and the game do, so both work on the new frame's time.
    now += frameSeconds;
    drone.Step(frameSeconds);
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        BeginFrame();
        world->RunFrame();
    }
}

double Driver::TimeFrame() {
    BeginFrame();
    const auto start = std::chrono::steady_clock::now();
    world->RunFrame();
    // Waits for the drawing that is still queued, which would otherwise be missing from the
    // measured time.
    if (context) Graphics::Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.25 s is 20 frames, while 0.005 s is 0.4 of a frame and runs none.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds, std::string_view what) {
    const double deadline = now + limitSeconds;
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time.
    while (!condition()) {
        if (now >= deadline) throw DriverError(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        RunFrames();
    }
}

void Driver::RunUntilShown(std::string_view path, double limitSeconds) {
    RunUntil([&] { return IsShown(path); }, limitSeconds, fmt::format("\"{}\" to be shown", path));
}

bool Driver::IsShown(std::string_view path) const {
    return static_cast<bool>(Node::FindShown(path));
}

Ref<Node> Driver::Find(std::string_view path) const {
    Ref<Node> node = Node::FindShown(path);
    if (!node) throw DriverError(fmt::format("\"{}\" is hidden or does not exist", path));
    return node;
}

Bitmap Driver::Screenshot(const std::filesystem::path& file) {
    EnableDrawing();
    // A frame has to run once drawing is on, or there would be no current picture to capture.
    RunFrames();
    Bitmap picture = Screen::Capture();
    if (file.empty()) return picture;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    picture.WritePng(file);
    return picture;
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        HoldKey(key, down);
        RunFrames();
    }
}

void Driver::HoldKey(Key key, bool down) {
    InputFeed::SetKey(key, down);
}

void Driver::Type(std::string text) {
    InputFeed::Type(std::move(text));
    RunFrames();
}

}  // namespace support
