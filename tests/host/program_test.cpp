#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/application.h"
#include "support/temporary_folder.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs the real program, with no display, from a folder that has nothing of the game in it.
class ProgramTest : public testing::Test {
protected:
    void Launch(std::vector<const char*> words, const char* videoDriver) {
        const auto program = engine::Application::DataFolder() / "bin/norvane-fpv";
        words.insert(words.begin(), program.c_str());
        words.push_back(nullptr);
        process = fork();
        if (process != 0) return;

        std::filesystem::current_path(folder.Path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(name);
        if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        if (freopen("errors.txt", "w", stderr)) execv(words[0], const_cast<char**>(words.data()));
        _exit(127);
    }

    // -1 when a signal killed it.
    int ExitCode() const {
        int status = 0;
        waitpid(process, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.Path() / "errors.txt");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    support::TemporaryFolder folder;
    pid_t process = 0;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    struct Case {
        std::vector<const char*> words;
        const char* videoDriver;
        const char* advice;
    };
    const Case cases[] = {
        {{"--sizzle"}, nullptr, "--help"},
        {{"--size", "0x99999"}, nullptr, "1280x720"},
        {{"--axes", "AET"}, nullptr, "TAeR"},
        {{"--video", "rtsp://drone/live"}, nullptr, "--telemetry"},
        {{"--video", "rtsp://drone/live", "--telemetry", "drone"}, nullptr, "tcp://HOST:PORT"},
        {{"--vidoe", "rtsp://pilot:hunter2@drone/live"}, nullptr, "rtsp://... "},
        {{}, nullptr, "DISPLAY"},
        {{}, "dummy", "OpenGL ES 3"},
        {{"--data-dir", "errors.txt/profile"}, "offscreen", "--data-dir"},
    };
    for (const auto& [words, videoDriver, advice] : cases) {
        Launch(words, videoDriver);
        EXPECT_GT(ExitCode(), 0) << advice;
        EXPECT_THAT(ErrorLines(), ElementsAre(AllOf(HasSubstr("norvane-fpv: "), HasSubstr(advice))));
    }
}

TEST_F(ProgramTest, ASignalGoesThroughTheQuitThatSavesTheProfile) {
    const auto profile = folder.Path() / "norvane-fpv/playerdata.bin";
    for (const int signal : {SIGINT, SIGTERM}) {
        std::filesystem::remove(profile);
        Launch({"--size", "320x180"}, "offscreen");
        // A first run writes a profile as it starts. Only the quit can bring that file back.
        for (int wait = 0; wait < 3000 && !std::filesystem::remove(profile); ++wait)
            std::this_thread::sleep_for(20ms);
        kill(process, signal);
        EXPECT_EQ(ExitCode(), 0) << testing::PrintToString(ErrorLines());
        EXPECT_TRUE(std::filesystem::exists(profile));
    }
}

}  // namespace
}  // namespace host
