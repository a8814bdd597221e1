#include <chrono>
#include <thread>

#include "core/core_test.h"
#include "game/data/texts/language_data.h"
#include "game/net/net_manager.h"
#include "net/loopback.h"

namespace game {
namespace {

class TimeOutTip : public CoreTest {
protected:
    // The connecting worker runs on real time, not on the game's clock.
    void AwaitConnection() {
        RunUntil(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return NetManager::IsConnected();
            },
            100, "the connection");
    }
};

TEST_F(TimeOutTip, ItsOneButtonReconnectsToTheLastAddress) {
    Loopback server;
    NetManager::StartConnect("127.0.0.1", server.Port());
    server.Accept();
    AwaitConnection();

    NetManager::GetInstance()->ShowTimeOutTip();
    RunFrames();
    EXPECT_THAT(Labels("MessageBox/Normal"),
                testing::Contains(LanguageDataMgr::GetLanguageTxt(LanguageId::CONNECT_VIDEO_SRC_RECONNECT)));
    EXPECT_FALSE(IsShown("MessageBox/Normal/CancelBtn"));
    Click("MessageBox/Normal/EnsureBtn");

    EXPECT_EQ(server.Read(1), "");  // the old connection has ended
    server.Accept();
    AwaitConnection();
    Quit();  // before the server goes, which would be logged
}

}  // namespace
}  // namespace game
