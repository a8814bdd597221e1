#pragma once

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "off by " << glm::distance(arg, expected);
    return glm::distance(arg, expected) <= tolerance;
}

// An empty world on a hand-driven clock. Its asset folder has everything the game's has, and takes the files
// that a test writes. Anything left in the log at the end fails the test.
class WorldTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 0.0125;

    WorldTest() {
        std::string name = testing::TempDir() + "norvane-XXXXXX";
        folder = mkdtemp(name.data());
        LinkBakedAssets();
        Resources::SetFolder(folder);
        Clock::Reset([this] { return now; });
        Random::Seed(1);
    }

    ~WorldTest() override {
        EXPECT_THAT(TakeLog(), testing::IsEmpty());
        std::filesystem::remove_all(folder);
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            now += frameSeconds;
            world.RunFrame();
        }
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    void WriteAsset(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::filesystem::remove(folder / path);  // it may be a link to the real one
        std::ofstream(folder / path) << text;
    }

    // Puts the node that `xml` describes into the world.
    Ref<Node> Build(std::string_view xml, const Ref<Node>& parent = {}) {
        WriteAsset("Built.xml", xml);
        return Template::FromFile(folder / "Built.xml")->Instantiate(parent);
    }

    static std::vector<std::string> TakeLog() {
        std::vector<std::string> texts;
        for (const Log::Entry& entry : Log::Take()) texts.push_back(entry.text);
        return texts;
    }

    std::filesystem::path folder;
    double now = 0;
    World world;

private:
    void LinkBakedAssets() {
        namespace fs = std::filesystem;
        const fs::path baked = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path link = folder / entry.path().lexically_relative(baked);
            entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(entry, link);
        }
    }
};

}  // namespace engine
