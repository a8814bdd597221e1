// Kills a process that saves without pause, at a random moment, again and again. Each time the profile must
// be whole, and be either the last one that was reported saved or the one after it.
//
// Usage: kill_while_saving [kills]

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "support/stage_launcher.h"

using namespace game;

namespace {

constexpr int longestLifeMicroseconds = 20'000;

// Each save has a number of its own, kept as the total of enemies destroyed.
[[noreturn]] void SaveForever(std::atomic<int>& lastSaved) {
    PlayerInfoStore::AddTotalKillEenmy(lastSaved);
    while (true) {
        PlayerInfoStore::AddTotalKillEenmy(1);
        PlayerLocalDataMgr::SaveData();
        ++lastSaved;
    }
}

std::optional<int> NumberOnDisk() {
    std::ifstream file(PlayerLocalDataMgr::filePath(), std::ios::binary);
    PlayerDataStore store;
    if (!store.ParseFromIstream(&file) || !store.has_playersettings()) return std::nullopt;
    return store.stageallsaveinfo().totalkilleenmy();
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    support::Driver driver;
    support::StartToMenu(driver);
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastSaved = *new (shared) std::atomic<int>(0);

    std::mt19937 dice(1);
    for (int round = 0; round < kills; ++round) {
        const pid_t saver = fork();
        if (saver < 0) return 2;
        if (saver == 0) SaveForever(lastSaved);
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % longestLifeMicroseconds));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::optional<int> found = NumberOnDisk();
        if (found != lastSaved.load() && found != lastSaved + 1) {
            fmt::print("kill {}: expected save {} or the next, found {}\n", round, lastSaved.load(),
                       found.value_or(-1));
            return 1;
        }
        lastSaved = *found;
    }
    fmt::print("{} kills during {} saves: the profile was whole every time\n", kills, lastSaved.load());
}
