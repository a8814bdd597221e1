#include "peers/clock_camera.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "nvvideo/stream/descriptor.h"

namespace peers {
namespace {

using namespace std::chrono_literals;
using nvvideo::Clock;
using nvvideo::Descriptor;
using nvvideo::OrThrow;

// The system's own interpreter, which has the bindings that the server is driven through.
constexpr const char* python = "/usr/bin/python3";
constexpr const char* script = NORVANE_CLOCK_CAMERA;

// Starting the interpreter and the media framework takes a fraction of this.
constexpr auto startingPatience = 20s;

// A failure to exit with is told to the caller.
constexpr int missingExitCode = 3;

pid_t Spawn(const std::vector<std::string>& arguments, const Descriptor* input, const Descriptor* output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) posix_spawn_file_actions_adddup2(&actions, input->Get(), STDIN_FILENO);
    if (output) posix_spawn_file_actions_adddup2(&actions, output->Get(), STDOUT_FILENO);
    pid_t child = -1;
    const int error = posix_spawn(&child, python, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start the RTSP server");
    return child;
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the line "listening PORT" that the server prints once it has opened its port.
int ReadPort(const Descriptor& output) {
    std::string text;
    for (const auto limit = Clock::now() + startingPatience; !text.ends_with('\n');) {
        if (Clock::now() > limit) throw std::runtime_error("the RTSP server did not start in time");
        if (!output.Await(POLLIN, 100ms)) continue;
        std::array<char, 64> bytes{};
        const ssize_t count = read(output.Get(), bytes.data(), bytes.size());
        if (count <= 0) throw std::runtime_error("the RTSP server ended as it started");
        text.append(bytes.data(), static_cast<std::size_t>(count));
    }
    int port = 0;
    if (std::sscanf(text.c_str(), "listening %d", &port) != 1) {
        throw std::runtime_error("the RTSP server said: " + text);
    }
    return port;
}

}  // namespace

std::optional<std::string> ClockCamera::WhatIsMissing() {
    if (!std::filesystem::exists(python)) return fmt::format("{} is not installed", python);
    if (WaitForExit(Spawn({python, script, "--check"}, nullptr, nullptr)) == missingExitCode) {
        return "the GStreamer RTSP server, its Python bindings or its plugins are not installed";
    }
    return std::nullopt;
}

ClockCamera::ClockCamera(const CardFormat& format) : format(format) {
    Launch();
}

ClockCamera::~ClockCamera() {
    Kill();
}

void ClockCamera::Kill() {
    if (server < 0) return;
    kill(server, SIGKILL);
    WaitForExit(std::exchange(server, -1));
}

void ClockCamera::Restart() {
    Kill();
    Launch();
}

std::string ClockCamera::Url() const {
    return fmt::format("rtsp://127.0.0.1:{}/live", port);
}

void ClockCamera::Launch() {
    std::array<int, 2> output{};
    OrThrow(pipe2(output.data(), O_CLOEXEC));
    const Descriptor reader(output[0]);
    std::optional<Descriptor> writer(std::in_place, output[1]);
    // The server ends when its input closes, which it does when this process ends in whatever way.
    std::array<int, 2> input{};
    OrThrow(pipe2(input.data(), O_CLOEXEC));
    const Descriptor serverSide(input[0]);
    lifeline.emplace(input[1]);
    server = Spawn(
        {python, script, std::to_string(port), std::to_string(format.width), std::to_string(format.height),
         std::to_string(format.framesPerSecond), std::to_string(format.keyFrameInterval)},
        &serverSide, &*writer);
    writer.reset();  // so that the reader sees the end if the server dies
    try {
        port = ReadPort(reader);
    } catch (...) {
        Kill();
        throw;
    }
}

std::chrono::milliseconds PictureAge(const std::uint8_t* pixels, int width, int height,
                                     Clock::time_point now) {
    constexpr std::int64_t wrap = std::int64_t{1} << cardNumberBits;
    const auto nowMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    const std::int64_t taken = PictureNumber(pixels, width, height);
    return std::chrono::milliseconds(((nowMilliseconds.count() - taken) % wrap + wrap) % wrap);
}

}  // namespace peers
