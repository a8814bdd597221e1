// From the sticks to the craft on the screen, through the real game.

#include <atomic>
#include <thread>

#include "engine/assets/scenes.h"
#include "engine/render/effects/film_grain.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/core/app/event_hook.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/texts/language_data.h"
#include "game/flight/link/video_stream.h"
#include "game/stage/fight_manager.h"
#include "peers/network_camera.h"
#include "peers/telemetry_peer.h"
#include "support/game_test.h"
#include "support/noisy_line.h"

namespace nvvideo {
namespace {

using namespace std::chrono_literals;
using game::FightManager;
using peers::NetworkCamera;
using peers::TelemetryPeer;

class WholeLink : public support::GameTest {
protected:
    void StartGame() {
        Start();
        RunUntil([] { return game::PlayerInfoStore::IsInited() && game::PlayerInfo::IsInited(); });
        RunSeconds(1);
        game::EventHook::OnFirstSetLanguage();
        RunSeconds(1);
    }

    void StartFreeFlight() {
        game::PlayerInfo::SetFightData(game::FightConsts::realFreeFlyStageId(), game::PlayMode::FreeFlyMode,
                                       {});
        engine::Scenes::Load("2_fight");
        RunFrames();
        FightManager::InitInstance();
        RunSeconds(1);
    }

    static glm::vec3 CraftPosition() { return FightManager::GetPlayerTr()->Position(); }
};

TEST_F(WholeLink, TheCraftMovesAsThePracticeDroneDoesOnEveryAxis) {
    StartGame();
    StartFreeFlight();
    const float levelScale = 100 / (6.5f * game::PlayerInfoStore::FlyHeight());
    const glm::vec3 unitsPerMetre(levelScale, 20, levelScale);
    const auto dronePosition = [&] {
        const Pose pose = drone.GetPose();
        return glm::vec3(pose.x, pose.height, pose.z);
    };
    for (const host::Sticks& sticks : {host::Sticks{.forward = 1},
                                       {.right = 1},
                                       {.climb = 1},
                                       {.turn = 0.5f},
                                       {.forward = -1, .right = -0.5f, .climb = -0.5f}}) {
        const glm::vec3 craftBefore = CraftPosition(), droneBefore = dronePosition();
        drone.SetSticks(sticks);
        RunSeconds(2);
        drone.SetSticks({});
        RunSeconds(3);
        const glm::vec3 craftMoved = (CraftPosition() - craftBefore) / unitsPerMetre;
        EXPECT_LT(glm::distance(craftMoved, dronePosition() - droneBefore), 0.3f);
        const float yaw = glm::radians(drone.GetPose().yaw);
        EXPECT_LT(glm::distance(FightManager::GetPlayerTr()->Forward(), {std::sin(yaw), 0, std::cos(yaw)}),
                  0.01f);
    }
}

// A drone that was never there was not lost: the busy overlay says what keeps the telemetry away, in the
// pilot's language and layout, and the game waits for it on the loading screen.
TEST_F(WholeLink, TheBusyOverlaySaysWhyTheTelemetryDoesNotComeInThePilotsLanguage) {
    drone.UseRealDrone({"rtsp://127.0.0.1:9/none", "/dev/no-such-tty"});
    StartGame();
    ClickWhenReady("OkBtn");
    RunUntilShown("NetLoading");
    for (const auto& [language, layout] : {std::pair(game::LanguageType::English, game::DisplayMode::Normal),
                                           {game::LanguageType::Chinese, game::DisplayMode::Lumen5}}) {
        game::PlayerInfoStore::SetLanguage(language);
        game::PlayerInfoStore::SetDisplayMode(layout);
        RunSeconds(1.5);  // the next refusal
        EXPECT_THAT(
            Labels("NetLoading"),
            testing::Contains(game::LanguageDataMgr::GetLanguageTxt(game::LanguageId::LINK_SERIAL_MISSING)));
        EXPECT_TRUE(IsShown("NetLoading"));
        EXPECT_FALSE(IsShown("InitMain"));
    }
}

// The game is bound to the real drone's library. The practice drone, called directly, is what flies at the
// far end of the telemetry line.
class WholeRealLink : public WholeLink, public testing::WithParamInterface<bool> {
protected:
    void FlyUntil(const std::function<bool()>& condition) {
        RunUntil(
            [&] {
                practiceStep(frameSeconds, false);
                std::this_thread::sleep_for(3ms);
                return condition();
            },
            120);
    }

    static inline std::unique_ptr<TelemetryPeer> line;
    // Between the drone and its end of the line, as a radio would be.
    static inline std::optional<support::NoisyLine> radio;
};

INSTANTIATE_TEST_SUITE_P(Over, WholeRealLink, testing::Bool(),
                         [](const auto& info) { return info.param ? "Serial" : "Tcp"; });

TEST_P(WholeRealLink, NoisyTelemetryMovesTheCraftAlsoAfterBothPeersWereKilledInMidFlight) {
    constexpr auto rtsp = NetworkCamera::Protocol::Rtsp;
    const peers::Port port;
    line = GetParam() ? TelemetryPeer::Serial(DataFolder() / "tty") : TelemetryPeer::Tcp();
    radio.emplace(support::Noise::BadSums, 1, [](std::span<const std::uint8_t> bytes) { line->Send(bytes); });
    setSerialCallback_Android([](const std::uint8_t* data, std::int32_t size) {
        const double now = engine::Clock::RealTime();
        radio->Send(now, {data, data + size});
        radio->Deliver(now);
    });
    openVideoStream_Android();
    startVideo_Android();

    drone.UseRealDrone({NetworkCamera::Url(rtsp, port), line->Address()});
    StartGame();
    StartFreeFlight();
    static std::atomic<int> pictures;
    HOST_LINK_FUNCTION(setVideoCallback_Android)
    ([](const std::uint8_t* data, std::int32_t size) {
        game::VideoStream::OnVideoFrameCopy(data, size);
        ++pictures;
    });

    const std::pair<Channels, glm::vec3> legs[] = {{{.elevator = 1100}, {0, 0, 1}},
                                                   {{.aileron = 1100}, {-1, 0, 0}}};
    for (const auto& [sticks, direction] : legs) {
        const NetworkCamera camera(rtsp, port, {320, 180, 30, 5});
        line->SwitchOn();
        pictures = 0;
        FlyUntil([&] { return !IsShown("NetLoading") && pictures >= 3; });

        const glm::vec3 before = CraftPosition();
        practiceSetChannels(sticks);
        FlyUntil([&, way = direction] { return glm::dot(CraftPosition() - before, way) > 30; });

        line->SwitchOff();
        FlyUntil([&] { return IsShown("NetLoading"); });
        RunSeconds(0.5);
        const glm::vec3 heldAt = CraftPosition();
        RunSeconds(1);
        EXPECT_LT(glm::distance(CraftPosition(), heldAt), 0.05f)
            << "the craft holds still while the link is lost";
    }
}

// The pilot sees at once when the picture has stopped, and why once the library knows.
class WholeRealVideo : public WholeRealLink {
protected:
    // With the game's clock kept behind the camera's, so that it never finds a picture late that is not.
    void FlyInRealTimeUntil(const std::function<bool()>& condition) {
        RunUntil(
            [&] {
                practiceStep(frameSeconds, false);
                std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
                return condition();
            },
            20);
    }

    bool IsSnowy() const { return Find("/UIRoot/UICamera")->Get<engine::FilmGrain>()->IsEnabled(); }
};

TEST_F(WholeRealVideo, AVideoThatStopsIsCoveredInSnowAndItsReasonUntilTheFirstNewPicture) {
    constexpr auto rtsp = NetworkCamera::Protocol::Rtsp;
    const peers::Port port;
    line = TelemetryPeer::Tcp();
    setSerialCallback_Android([](const std::uint8_t* data, std::int32_t size) {
        line->Send({data, data + size});
    });
    openVideoStream_Android();
    drone.UseRealDrone({NetworkCamera::Url(rtsp, port), line->Address()});
    StartGame();
    line->SwitchOn();
    FlyInRealTimeUntil([&] { return !IsShown("NetLoading"); });
    StartFreeFlight();
    FlyInRealTimeUntil([&] { return IsSnowy(); });  // no picture has come at all

    // The camera closes the connection, and then it refuses the next.
    const std::string reason = game::LanguageDataMgr::GetLanguageTxt(game::LanguageId::VIDEO_REFUSED);
    for (int outage = 0; outage < 2; ++outage) {
        std::optional<NetworkCamera> camera(std::in_place, rtsp, port, peers::CardFormat{320, 180, 30, 5});
        FlyInRealTimeUntil([&] { return !IsSnowy() && !IsShown("NetLoading"); });
        const double backAt = engine::Clock::RealTime();
        FlyInRealTimeUntil([&] { return engine::Clock::RealTime() > backAt + 1; });
        EXPECT_FALSE(IsSnowy());

        camera.reset();
        const double stoppedAt = engine::Clock::RealTime();
        FlyInRealTimeUntil([&] { return IsSnowy(); });
        EXPECT_LT(engine::Clock::RealTime() - stoppedAt, 0.5);
        FlyInRealTimeUntil([&] { return IsShown("NetLoading") && Label("NetLoading") == reason; });
        EXPECT_TRUE(IsSnowy());
    }
}

}  // namespace
}  // namespace nvvideo
