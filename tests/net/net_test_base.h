#pragma once

#include <chrono>
#include <thread>

#include "engine/world_test_base.h"
#include "game/core/app/loom.h"
#include "game/net/net_manager.h"
#include "net/loopback.h"

namespace game {

// A world that holds only the room client and the loom it works through, and a server to talk to.
class NetTest : public engine::WorldTest {
protected:
    NetTest() {
        managers->Add<Loom>();
        managers->Add<NetManager>();
    }

    // The client goes first, or it would log the server's going.
    ~NetTest() override { world.Quit(); }

    // Runs frames while the workers and the network take their real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        return true;
    }

    std::vector<std::string> AwaitLog() {
        std::vector<std::string> texts;
        EXPECT_TRUE(RunUntil([&] { return !(texts = TakeLog()).empty(); }));
        return texts;
    }

    engine::Ref<engine::Node> managers = engine::Node::Create("Managers");
    Loopback server;
};

}  // namespace game
