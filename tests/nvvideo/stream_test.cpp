#include <atomic>
#include <mutex>
#include <numeric>
#include <random>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/syscall.h>

#include "engine/platform/main_thread.h"
#include "engine/scene/log.h"
#include "game/data/texts/language_id.h"
#include "host/link/drone_link.h"
#include "peers/clock_camera.h"
#include "peers/name_server.h"
#include "peers/network_camera.h"
#include "peers/telemetry_peer.h"
#include "support/link_listener.h"
#include "support/temporary_folder.h"

namespace nvvideo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using peers::NetworkCamera;
using peers::TelemetryPeer;
using Protocol = NetworkCamera::Protocol;
using Bytes = std::vector<std::uint8_t>;

constexpr peers::CardFormat smallCard{320, 180, 30, 5};

// A GPS report between two markers, as a drone sends it.
Bytes GoodPacket() {
    Bytes packet{0xDD, 0xDD, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0};
    packet.push_back(static_cast<std::uint8_t>(std::accumulate(packet.begin() + 2, packet.end(), 0xBA)));
    packet.insert(packet.end(), {0xDD, 0xDD});
    return packet;
}

// What a wrong rate or a wrong port brings: bytes, and not one packet among them.
Bytes Garbage(std::minstd_rand& random) {
    Bytes bytes(200);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random() % 0xDD); });
    return bytes;
}

std::string TextNumber(game::LanguageId text) {
    return std::to_string(static_cast<int>(text));
}

// What the library's threads have delivered.
struct Inbox {
    std::mutex mutex;
    Bytes serial;
    Bytes frame;
    std::vector<int> pictureNumbers;
    std::vector<std::chrono::milliseconds> ages;  // by the clock camera's band, on arrival
    std::vector<Clock::time_point> arrivals;
    std::atomic<Clock::duration> stall{};  // how long the next picture holds up the library's thread

    // For the next test in the same process.
    void Clear() {
        const std::scoped_lock lock(mutex);
        serial.clear();
        frame.clear();
        pictureNumbers.clear();
        ages.clear();
        arrivals.clear();
        stall = Clock::duration{};
    }
} inbox;

template <class Item>
Item Read(const Item& item) {
    const std::scoped_lock lock(inbox.mutex);
    return item;
}

void OnFrame(const std::uint8_t* data, std::int32_t size) {
    ASSERT_EQ(size, frameBytes);
    std::this_thread::sleep_for(inbox.stall.exchange({}));
    const std::scoped_lock lock(inbox.mutex);
    inbox.arrivals.push_back(Clock::now());
    inbox.frame.assign(data, data + size);
    inbox.pictureNumbers.push_back(peers::PictureNumber(data));
    inbox.ages.push_back(peers::PictureAge(data, frameWidth, frameHeight, Clock::now()));
}

void OnSerial(const std::uint8_t* data, std::int32_t size) {
    const std::scoped_lock lock(inbox.mutex);
    inbox.serial.insert(inbox.serial.end(), data, data + size);
}

// The host's link with the real drone's library behind it, and this test in the game's place.
class RealLink : public Test, public support::LinkListener {
protected:
    RealLink() { inbox.Clear(); }

    ~RealLink() override {
        if (link) HOST_LINK_FUNCTION(unInitVideoLib_Android)();
    }

    void Open(const std::string& video, const std::string& telemetry) {
        link.emplace(host::DroneSources{video, telemetry});
        HOST_LINK_FUNCTION(initVideoLib_Android)();
        HOST_LINK_FUNCTION(setVideoCallback_Android)(OnFrame);
        HOST_LINK_FUNCTION(setSerialCallback_Android)(OnSerial);
        HOST_LINK_FUNCTION(openVideoStream_Android)();
    }

    void Watch(const std::string& video) {
        Open(video, "/no/telemetry");
        HOST_LINK_FUNCTION(startVideo_Android)();
    }

    // The limit is generous, so that only a fault reaches it and never a busy machine.
    void WaitUntil(const std::function<bool()>& condition) {
        for (const auto limit = Clock::now() + 30s; !condition();) {
            if (Clock::now() > limit)
                throw std::runtime_error("waited in vain; heard " + PrintToString(heard));
            std::this_thread::sleep_for(5ms);
            link->Update(0.005);
            engine::MainThread::RunPosted();
        }
    }

    void Wait(Clock::duration time) {
        WaitUntil([end = Clock::now() + time] { return Clock::now() > end; });
    }

    // Returns the reason that came with it.
    std::string WaitToHear(const char* callback) {
        WaitUntil([&] { return std::ranges::count(heard, callback) > 0; });
        const std::string reason = reasons[std::ranges::find(heard, callback) - heard.begin()];
        heard.clear();
        reasons.clear();
        return reason;
    }

    // Sends all the while.
    std::string WaitToHearWhileSending(const char* callback, const std::function<void()>& send) {
        WaitUntil([&] {
            send();
            return std::ranges::count(heard, callback) > 0;
        });
        return WaitToHear(callback);
    }

    void WaitForPictures(std::size_t count) {
        const std::size_t goal = Read(inbox.pictureNumbers).size() + count;
        WaitUntil([&] { return Read(inbox.pictureNumbers).size() >= goal; });
    }

    static bool ShowsTheCard() {
        const Bytes frame = Read(inbox.frame);
        if (frame.empty() || frame[3] != 255) return false;
        const auto isClose = [](int seen, int wanted) { return std::abs(seen - wanted) <= 5; };
        for (int quarter = 0; quarter < 4; ++quarter) {
            const peers::Rgb seen = peers::QuarterColour(frame.data(), quarter);
            if (!std::ranges::equal(seen, peers::quarterColours[quarter], isClose)) return false;
        }
        return true;
    }

    static std::vector<std::string> TakeWarnings(std::string_view about) {
        std::vector<std::string> texts;
        for (const auto& entry : engine::Log::Take()) {
            if (entry.text.find(about) != std::string::npos) texts.push_back(entry.text);
        }
        return texts;
    }

    support::TemporaryFolder folder;
    peers::Port port;
    std::string rtsp = NetworkCamera::Url(Protocol::Rtsp, port);
    std::optional<host::DroneLink> link;
};

TEST_F(RealLink, TakesWellFormedAddressesAndExplainsOthersWithoutQuotingThem) {
    const std::string file = folder.Write("a flight: 1.mp4", "");
    for (const host::DroneSources& good :
         {host::DroneSources{"rtsp://me:p@ss@drone.local/a?b=c", "tcp://[::1]:5760"},
          {"rtsp://10.0.0.1:8554", "/dev/ttyUSB0"},
          {"udp://:5600", "/dev/serial/by-path/pci-0:14.0-usb-0:1:1.0-port0"},
          {file, "/dev/ttyUSB0:921600"}}) {
        EXPECT_NO_THROW(host::DroneLink{good}) << good.video;
    }
    const auto complains = [](const char* topic) {
        return ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(topic), Not(HasSubstr("hunter2"))));
    };
    for (const char* video :
         {"", "rtsp://", "rtsp://me:hunter2@cam:70000/", "udp://cam", "http://cam/", "/no/file"}) {
        EXPECT_THAT([&] { host::DroneLink({{video, "/dev/ttyUSB0"}}); }, complains("video")) << video;
    }
    for (const char* line :
         {"", "tcp://drone", "tcp://drone:0", "drone:23", "/dev/ttyS0:123", "/dev/ttyS0:fast"}) {
        EXPECT_THAT([&] { host::DroneLink({{rtsp, line}}); }, complains("telemetry")) << line;
    }
}

class RealVideo : public RealLink, public WithParamInterface<Protocol> {};

INSTANTIATE_TEST_SUITE_P(Over, RealVideo, Values(Protocol::Rtsp, Protocol::Udp),
                         [](const auto& info) { return info.param == Protocol::Rtsp ? "Rtsp" : "Udp"; });

TEST_P(RealVideo, ArrivesUprightInItsColoursAndComesBackWithTheCamera) {
    std::optional<NetworkCamera> camera(std::in_place, GetParam(), port, smallCard);
    Watch(NetworkCamera::Url(GetParam(), port));
    WaitForPictures(3);
    EXPECT_TRUE(ShowsTheCard());

    camera.reset();
    WaitToHear(videoTimeout);
    camera.emplace(GetParam(), port, peers::CardFormat{640, 480, 30, 5});
    WaitForPictures(3);
    EXPECT_TRUE(ShowsTheCard());
    EXPECT_FALSE(HOST_LINK_FUNCTION(nvvideoIsVideoStalled)());
}

// Against a widely used server that the project did not write, which a drone's camera may well run.
TEST_F(RealLink, APackagedServersPicturesArriveFreshAndReturnWithinASecondOfTheServer) {
    if (const auto missing = peers::ClockCamera::WhatIsMissing()) GTEST_SKIP() << *missing;
    peers::ClockCamera camera(smallCard);
    Watch(camera.Url());
    WaitForPictures(10);
    EXPECT_TRUE(ShowsTheCard());
    // The freshest of them, since a busy machine may hold up any one; buffering would hold up all.
    EXPECT_LT(std::ranges::min(Read(inbox.ages)), 150ms);

    camera.Kill();
    WaitToHear(videoTimeout);
    camera.Restart();
    const auto back = Clock::now();
    WaitForPictures(1);
    EXPECT_LT(Clock::now() - back, 1s);
    WaitForPictures(2);
    EXPECT_TRUE(ShowsTheCard());
    EXPECT_FALSE(HOST_LINK_FUNCTION(nvvideoIsVideoStalled)());
}

TEST_F(RealLink, VideoFlowsOnlyBetweenStartAndStop) {
    const NetworkCamera camera(Protocol::Rtsp, port, smallCard);
    Open(rtsp, "/no/telemetry");
    for (int flight = 0; flight < 2; ++flight) {
        const std::size_t before = Read(inbox.pictureNumbers).size();
        Wait(200ms);
        EXPECT_LE(Read(inbox.pictureNumbers).size(), before + flight) << "one may be on its way at the stop";
        HOST_LINK_FUNCTION(startVideo_Android)();
        HOST_LINK_FUNCTION(startVideo_Android)();
        WaitForPictures(2);
        HOST_LINK_FUNCTION(stopVideo_Android)();
    }
}

TEST_F(RealLink, APictureIsDeliveredWithoutWaitingForTheNextOneToBegin) {
    // At two pictures a second, one that waited for the next would show however busy the machine is.
    const NetworkCamera camera(Protocol::Rtsp, port, {320, 180, 2, 1});
    Watch(rtsp);
    WaitForPictures(1);
    EXPECT_LT(Clock::now() - camera.TakenAt(Read(inbox.pictureNumbers).front()), 250ms);
}

// How long after it was taken each picture from `first` on arrived, the middle one.
Clock::duration MedianDelay(const NetworkCamera& camera, std::size_t first) {
    const std::vector<int> numbers = Read(inbox.pictureNumbers);
    const std::vector<Clock::time_point> arrivals = Read(inbox.arrivals);
    std::vector<Clock::duration> delays;
    for (std::size_t index = first; index < numbers.size(); ++index) {
        delays.push_back(arrivals[index] - camera.TakenAt(numbers[index]));
    }
    std::ranges::nth_element(delays, delays.begin() + std::ssize(delays) / 2);
    return delays[delays.size() / 2];
}

TEST_F(RealLink, PiecesOfAPictureThatComeFarApartAreAllShownAndDoNotSlowTheVideoForGood) {
    // Ten pictures a second, each in four slices that come 30 ms apart, a slow radio's way.
    NetworkCamera camera(Protocol::Rtsp, port, {320, 180, 10, 5, 4});
    camera.SpaceSlices(30ms);
    Watch(rtsp);
    WaitForPictures(20);
    camera.SpaceSlices(0ms);
    WaitForPictures(2);
    const std::size_t unspaced = Read(inbox.pictureNumbers).size();
    WaitForPictures(20);

    // A picture that went out without its last slices shows the band of the one before, and the pictures
    // that are decoded from it show garbage there, up to the next key picture.
    const std::vector<int> numbers = Read(inbox.pictureNumbers);
    for (std::size_t index = 1; index < numbers.size(); ++index) {
        EXPECT_EQ(numbers[index], numbers[index - 1] + 1) << "picture " << index << " of " << numbers.size();
    }
    // A picture that waits for the next one to begin is 100 ms late.
    EXPECT_LT(MedianDelay(camera, unspaced), 40ms);
}

TEST_F(RealLink, PiecesOfOneSliceThatComeFarApartAreWaitedForAndTheWaitShrinksOnceTheyComeTogether) {
    // Twenty pictures a second, in packets so small that each slice takes several, the last of them 30 ms
    // after the others: longer than the longest wait for the end of a picture.
    NetworkCamera camera(Protocol::Rtsp, port, {320, 180, 20, 5, 1, 100});
    camera.SpacePieces(30ms);
    Watch(rtsp);
    // The first pictures go out without their ends until the video waits for the next picture to begin,
    // and those decoded from them are damaged up to the next key picture.
    WaitForPictures(10);
    const std::size_t settled = Read(inbox.pictureNumbers).size();
    WaitForPictures(20);
    const std::vector<int> numbers = Read(inbox.pictureNumbers);
    for (std::size_t index = settled; index < numbers.size(); ++index) {
        EXPECT_EQ(numbers[index], numbers[index - 1] + 1) << "picture " << index << " of " << numbers.size();
    }

    camera.SpacePieces(0ms);
    WaitForPictures(2);
    const std::size_t unspaced = Read(inbox.pictureNumbers).size();
    WaitForPictures(20);
    // Each waits for the next, which is 50 ms later.
    const Clock::duration waiting = MedianDelay(camera, unspaced);
    ASSERT_GT(waiting, 40ms);
    // A run of whole pictures makes the wait short again.
    WaitUntil([&] { return MedianDelay(camera, Read(inbox.pictureNumbers).size() - 20) < waiting - 15ms; });
}

TEST_F(RealLink, AfterAHoldUpTheNewestPicturesComeAndNotAQueueOfOldOnes) {
    const NetworkCamera camera(Protocol::Rtsp, port, smallCard);
    Watch(rtsp);
    WaitForPictures(3);
    inbox.stall = 1500ms;
    WaitUntil([] { return inbox.stall.load() == Clock::duration{}; });
    WaitForPictures(2);
    // The picture that was held up is the one that arrived latest after it was taken.
    const std::vector<int> numbers = Read(inbox.pictureNumbers);
    const std::vector<Clock::time_point> arrivals = Read(inbox.arrivals);
    std::vector<Clock::duration> delays;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        delays.push_back(arrivals[index] - camera.TakenAt(numbers[index]));
    }
    const auto heldUp = std::ranges::max_element(delays);
    ASSERT_GT(*heldUp, 1500ms);
    ASSERT_NE(heldUp + 1, delays.end());
    EXPECT_LT(*(heldUp + 1), 500ms);
}

TEST_F(RealLink, DamageAndAChangeOfSizeInMidStreamAreSurvived) {
    const std::string url = NetworkCamera::Url(Protocol::Udp, port);
    Watch(url);
    std::minstd_rand random;
    for (const peers::CardFormat& format : {smallCard, peers::CardFormat{202, 358, 30, 5}}) {
        const NetworkCamera camera(Protocol::Udp, port, format);
        WaitForPictures(4);
        for (int burst = 0; burst < 40; ++burst) {
            // Random bytes that pass for a transport packet of the video stream.
            Bytes packet(188);
            std::ranges::generate(packet, std::ref(random));
            std::ranges::copy(Bytes{0x47, 0x01, 0x00, 0x10}, packet.begin());
            peers::SendDatagram(port, packet);
            Wait(1ms);
        }
        WaitForPictures(4);
        WaitUntil(ShowsTheCard);
    }
}

TEST_F(RealLink, AFilePlaysWholeAtItsOwnRateAndStartsAgain) {
    const std::string file = folder.Path() / "flight.mp4";
    {
        peers::CardEncoder encoder({320, 180, 10, 5}, "mp4", file);
        for (int number = 0; number < 5; ++number) encoder.Write(number);
    }
    const auto start = Clock::now();
    Watch(file);
    WaitUntil([] { return Read(inbox.pictureNumbers).size() >= 7; });
    EXPECT_GE(Clock::now() - start, 600ms);
    std::vector<int> numbers = Read(inbox.pictureNumbers);
    numbers.resize(7);
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3, 4, 0, 1));
    EXPECT_TRUE(ShowsTheCard());
}

class RealTelemetry : public RealLink, public WithParamInterface<bool> {
protected:
    std::unique_ptr<TelemetryPeer> peer =
        GetParam() ? TelemetryPeer::Serial(folder.Path() / "tty") : TelemetryPeer::Tcp();
};

INSTANTIATE_TEST_SUITE_P(Over, RealTelemetry, Bool(),
                         [](const auto& info) { return info.param ? "Serial" : "Tcp"; });

TEST_P(RealTelemetry, PassesEveryByteOnUnchangedAndComesBackHoweverOftenItDrops) {
    Bytes everyByte(256);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    const auto start = Clock::now();
    Open(rtsp, peer->Address());
    Request();
    WaitToHear(failure);

    // Bytes sent while nobody is connected are lost, so only what comes after the link is counted.
    std::size_t found = 0;
    const auto arrived = [&] {
        const Bytes serial = Read(inbox.serial);
        const auto at = std::ranges::search(serial.begin() + static_cast<std::ptrdiff_t>(found), serial.end(),
                                            everyByte.begin(), everyByte.end());
        if (at.empty()) return false;
        found = static_cast<std::size_t>(at.end() - serial.begin());
        return true;
    };
    std::size_t warnings = 0;
    for (int round = 0; round < 3; ++round) {
        peer->SwitchOn();
        WaitToHearWhileSending(success, [&] { peer->Send(GoodPacket()); });
        const std::size_t told = TakeWarnings("telemetry").size();
        if (round == 0) {
            EXPECT_EQ(told, 1) << "the first outage is told at once";
        }
        warnings += told;
        peer->Send(everyByte);
        WaitUntil(arrived);
        peer->SwitchOff();
        WaitToHear(loss);
    }
    const auto wholeSeconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    EXPECT_LE(warnings, 1 + wholeSeconds) << "at most one line a second";
}

// A wrong rate or a wrong port brings bytes without a packet among them: at the start, and in mid-flight.
TEST_P(RealTelemetry, OnlyGoodPacketsMakeALinkAndALineOfGarbageIsToldForWhatItIs) {
    std::minstd_rand random;
    const auto sendGarbage = [&] { peer->Send(Garbage(random)); };
    const std::string noPackets = TextNumber(game::LanguageId::LINK_TELEMETRY_NO_PACKETS);
    peer->SwitchOn();
    Open(rtsp, peer->Address());
    Request();
    const auto start = Clock::now();
    WaitUntil([&] {
        sendGarbage();
        return Clock::now() - start > 2500ms;
    });
    EXPECT_THAT(heard, AllOf(Contains(failure), Not(Contains(success))));
    EXPECT_EQ(reasons.back(), noPackets);
    EXPECT_THAT(TakeWarnings("telemetry"), ElementsAre(HasSubstr("bytes arrive but none is a packet")));

    WaitToHearWhileSending(success, [&] { peer->Send(GoodPacket()); });
    EXPECT_EQ(WaitToHearWhileSending(loss, sendGarbage), noPackets);
    EXPECT_THAT(TakeWarnings("telemetry"), ElementsAre(HasSubstr("none is a packet")));
}

// A drone that holds its packets back for longer than the silence that takes the link down, as a radio
// may: the pilot is told, but the connection is the same one when they come, and nothing is lost.
TEST_F(RealLink, ASilentPeerIsLostAfterTwoSecondsAndHeardAgainOnTheSameConnection) {
    const Descriptor listener = port.Listen();
    Open(rtsp, "tcp://127.0.0.1:" + std::to_string(port.Number()));
    Request();
    const std::optional<Descriptor> drone = peers::Accept(listener, 5s);
    ASSERT_TRUE(drone);
    Bytes sent;
    const auto send = [&] {
        const Bytes packet = GoodPacket();
        peers::Write(*drone, packet);
        sent.insert(sent.end(), packet.begin(), packet.end());
    };
    WaitToHearWhileSending(success, send);
    const auto silentFrom = Clock::now();
    EXPECT_EQ(WaitToHear(loss), TextNumber(game::LanguageId::LINK_TELEMETRY_SILENT));
    EXPECT_GE(Clock::now() - silentFrom, 2s);
    Wait(600ms);
    EXPECT_THAT(heard, Not(Contains(success)));

    WaitToHearWhileSending(success, send);
    WaitUntil([&] { return Read(inbox.serial).size() >= sent.size(); });
    EXPECT_EQ(Read(inbox.serial), sent);
    EXPECT_FALSE(peers::Accept(listener, 0ms)) << "no second connection";
}

// Lowers this thread's right to open any file whatever its permissions, as an ordinary user has none, and
// the threads that it starts inherit that. A test can then tell a device that it may not open.
class OrdinaryRights {
public:
    OrdinaryRights() { Set(false); }
    ~OrdinaryRights() { Set(true); }

private:
    static void Set(bool raised) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        OrThrow(static_cast<int>(syscall(SYS_capget, &header, data.data())));
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const std::uint32_t bit = 1U << (right % 32);
            if (raised) {
                data[right / 32].effective |= data[right / 32].permitted & bit;
            } else {
                data[right / 32].effective &= ~bit;
            }
        }
        OrThrow(static_cast<int>(syscall(SYS_capset, &header, data.data())));
    }
};

struct TroubleCase {
    const char* name;
    std::function<std::string(support::TemporaryFolder&, const peers::Port&)> address;
    game::LanguageId text;
    const char* words;  // in the log
};

class TelemetryTrouble : public RealLink, public WithParamInterface<TroubleCase> {};

const TroubleCase troubleCases[] = {
    {"NoDevice", [](auto&, const auto&) { return "/dev/no-such-tty"; }, game::LanguageId::LINK_SERIAL_MISSING,
     "there is no such serial device"},
    {"NotSerial", [](auto& folder, const auto&) { return folder.Write("notes.txt", "").string() + ":9600"; },
     game::LanguageId::LINK_NOT_SERIAL, "not a serial port"},
    {"Refused", [](auto&, const auto& port) { return "tcp://127.0.0.1:" + std::to_string(port.Number()); },
     game::LanguageId::LINK_REFUSED, "refused the connection: check the port"},
};

INSTANTIATE_TEST_SUITE_P(Told, TelemetryTrouble, ValuesIn(troubleCases),
                         [](const auto& info) { return info.param.name; });

// Neither on the screen nor in the log does a drone that was never there count as one that was lost.
TEST_P(TelemetryTrouble, IsToldInWordsThatSayWhatToDo) {
    Open(rtsp, GetParam().address(folder, port));
    Request();
    EXPECT_EQ(WaitToHear(failure), TextNumber(GetParam().text));
    EXPECT_THAT(TakeWarnings("telemetry"), ElementsAre(HasSubstr(GetParam().words)));
}

TEST_F(RealLink, ASerialDeviceThatThisUserMayNotOpenIsToldWithTheGroupToJoin) {
    const auto device = TelemetryPeer::Serial(folder.Path() / "tty");
    device->SwitchOn();
    std::filesystem::permissions(std::filesystem::canonical(folder.Path() / "tty"),
                                 std::filesystem::perms::none);
    {
        const OrdinaryRights rights;
        Open(rtsp, device->Address());
    }
    Request();
    EXPECT_EQ(WaitToHear(failure), TextNumber(game::LanguageId::LINK_SERIAL_DENIED));
    EXPECT_THAT(TakeWarnings("telemetry"), ElementsAre(HasSubstr("join the group dialout")));
}

// A name server that never answers, on this machine: the system is told to ask one at an address where
// nothing answers, in a view of the files of its own.
TEST_F(RealLink, ANameServerThatNeverAnswersIsToldWithinASecondOrTwo) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "this user may not give the test a view of its own";
    }
    const std::string settings =
        folder.Write("resolv.conf", "nameserver 127.0.0.2\noptions attempts:5\n").string();
    ASSERT_EQ(mount(settings.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    const Descriptor silentServer(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const sockaddr_in where{.sin_family = AF_INET, .sin_port = htons(53), .sin_addr = {htonl(0x7F000002)}};
    if (bind(silentServer.Get(), reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        GTEST_SKIP() << "no name server can be made at 127.0.0.2";
    }

    Open(rtsp, "tcp://drone.invalid:5760");
    const auto start = Clock::now();
    Request();
    EXPECT_EQ(WaitToHear(failure), TextNumber(game::LanguageId::LINK_NAME_SERVER_SILENT));
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_THAT(TakeWarnings("telemetry"), ElementsAre(HasSubstr("the name server does not answer")));
}

TEST_F(RealLink, AnUnreachableDroneCostsLittleAndIsLoggedOnceWithoutItsPassword) {
    internal::CaptureStderr();
    Open(rtsp, "tcp://127.0.0.1:" + std::to_string(port.Number()));
    HOST_LINK_FUNCTION(startVideo_Android)();
    Wait(300ms);
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(1s);
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10);
    EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("video"), Not(HasSubstr("hunter2"))));
    EXPECT_THAT(TakeWarnings("refused"), UnorderedElementsAre(HasSubstr("video"), HasSubstr("telemetry")));
}

// What the pilot is told of each, and that it says nothing that would not help.
TEST_F(RealLink, EachVideoProblemIsToldInWordsThatSayWhatToCheck) {
    const auto toldOf = [&](
                            const std::string& video, const std::function<void()>& cause = [] {}) {
        Watch(video);
        cause();
        std::vector<std::string> told;
        WaitUntil([&] { return !(told = TakeWarnings("video")).empty(); });
        HOST_LINK_FUNCTION(unInitVideoLib_Android)();
        link.reset();
        return told.front();
    };
    const auto says = [](const char* words) {
        return AllOf(HasSubstr(words), Not(HasSubstr("error")), Not(HasSubstr("requested")));
    };
    std::optional<NetworkCamera> camera(std::in_place, Protocol::Udp, port, smallCard);
    EXPECT_THAT(toldOf(NetworkCamera::Url(Protocol::Udp, port),
                       [&] {
                           WaitForPictures(2);
                           camera.reset();
                       }),
                says("nothing has come"));

    camera.emplace(Protocol::Rtsp, port, smallCard);
    camera->AskForPassword();
    EXPECT_THAT(toldOf("rtsp://pilot:hunter3@127.0.0.1:" + std::to_string(port.Number()) + "/live"),
                AllOf(says("password"), Not(HasSubstr("hunter"))));
}

TEST_F(RealLink, AHostNameThatCannotBeLookedUpIsToldWithinTheSilenceOfAVideo) {
    if (!peers::NameServer::TakeOver()) GTEST_SKIP() << "a network of its own needs root";
    using Manner = peers::NameServer::Manner;
    for (const auto& [manner, words] : {std::pair(Manner::KnowsNoName, "host name is not known"),
                                        std::pair(Manner::Mute, "name server does not answer")}) {
        const peers::NameServer server(manner);
        const auto start = Clock::now();
        Watch("rtsp://pilot:hunter2@camera.example/live");
        std::vector<std::string> told;
        WaitUntil([&] { return !(told = TakeWarnings("video")).empty(); });
        EXPECT_LT(Clock::now() - start, 2500ms);
        EXPECT_THAT(told, ElementsAre(HasSubstr(words)));
        HOST_LINK_FUNCTION(unInitVideoLib_Android)();
        link.reset();
    }
}

TEST_F(RealLink, AWrongPasswordIsTriedAgainLessAndLessOften) {
    NetworkCamera camera(Protocol::Rtsp, port, smallCard);
    camera.AskForPassword();
    Watch("rtsp://pilot:hunter3@127.0.0.1:" + std::to_string(port.Number()) + "/live");
    Wait(8s);
    // At 0, 1, 3 and 7 seconds; a camera that locks an account after a few failed logins keeps it open.
    EXPECT_LE(camera.RefusedLogins(), 4);
    EXPECT_GE(camera.RefusedLogins(), 3);
}

TEST_F(RealLink, QuittingDoesNotWaitForPeersThatNeverAnswer) {
    const Descriptor mute = port.Listen();
    Open(rtsp, "tcp://127.0.0.1:" + std::to_string(port.Number()));
    HOST_LINK_FUNCTION(startVideo_Android)();
    Wait(200ms);
    const auto start = Clock::now();
    HOST_LINK_FUNCTION(unInitVideoLib_Android)();
    EXPECT_LT(Clock::now() - start, 500ms);
}

}  // namespace
}  // namespace nvvideo
