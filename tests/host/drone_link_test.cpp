#include "host/link/drone_link.h"

#include "support/game_test.h"
#include "support/link_listener.h"

namespace host {
namespace {

using engine::HostActivity;
using testing::ElementsAre;
using testing::IsEmpty;

class PracticeLink : public support::GameTest, public support::LinkListener {
protected:
    PracticeLink() { HOST_LINK_FUNCTION(openVideoStream_Android)(); }

    std::vector<std::string> HeardWithin(double seconds) {
        RunSeconds(seconds);
        return std::exchange(heard, {});
    }
};

TEST_F(PracticeLink, IsRefusedOnceASecondUntilTheDroneIsInRange) {
    drone.DropLink();
    EXPECT_THAT(HeardWithin(2), IsEmpty()) << "nobody has asked yet";
    Request();
    EXPECT_THAT(HeardWithin(0.95), IsEmpty());
    EXPECT_THAT(HeardWithin(2.3), ElementsAre(failure, failure, failure));
    drone.RestoreLink();
    EXPECT_THAT(HeardWithin(0.05), ElementsAre(success));
    EXPECT_THAT(HeardWithin(5), IsEmpty());
}

TEST_F(PracticeLink, TellsOfEachLossAndEachStalledVideoOnce) {
    Request();
    HOST_LINK_FUNCTION(startVideo_Android)();
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(HeardWithin(0.05), ElementsAre(success));
        drone.DropLink();
        EXPECT_THAT(HeardWithin(1.5), ElementsAre(loss, videoTimeout, failure));
        drone.RestoreLink();
    }
}

TEST_F(PracticeLink, StaysSilentAfterTheGameHangsUpAndSendsNothing) {
    static int chunks = 0;
    HOST_LINK_FUNCTION(setSerialCallback_Android)([](const uint8_t*, int32_t) { ++chunks; });
    Request();
    EXPECT_THAT(HeardWithin(0.05), ElementsAre(success));
    EXPECT_FALSE(HostActivity::Call("SendVFSerialData", std::array<uint8_t, 2>{1, 2}));
    HostActivity::Call("JumpWifiSetting");

    HostActivity::Call("DisconnectVFSerial");
    chunks = 0;
    EXPECT_THAT(HeardWithin(3), IsEmpty());
    EXPECT_EQ(chunks, 0);

    Request();
    EXPECT_THAT(HeardWithin(0.05), ElementsAre(success));
    EXPECT_GT(chunks, 0);
}

}  // namespace
}  // namespace host
