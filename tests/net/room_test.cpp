/*
 * Plays the room server by hand against NetManager and, in the last test, against ClientSocket
 * itself. Bytes are received while the test's thread is busy elsewhere, but handlers run in
 * frames, so a test writes first and then runs frames until the effect shows. Log entries are
 * taken in order and compared whole in most tests, so an unexpected extra complaint fails them
 * too.
 */
#include "game/net/client_msg.h"
#include "game/net/cmd.pb.h"
#include "game/net/net_handler.h"
#include "net/net_test_base.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A whole frame, spelt out by hand, for an id and a text below 128.
std::string Frame(char id, const std::string& text) {
    // Frame(1, "one") is 7, 0, 0, 0, then 0x08, 1, 0x12, 3 and the text: 4 bytes of field headers
    // plus 3 letters make 7.
    const auto size = static_cast<char>(text.size());
    return std::string{static_cast<char>(size + 4), 0, 0, 0, 0x08, id, 0x12, size} + text;
}

class RoomTest : public NetTest {
protected:
    // Connects, and notes the text of each command 1 in `received`.
    void Connect() {
        // NetManager becomes inited in its first frame.
        RunFrames();
        NetManager::StartConnect("localhost", server.Port());
        server.Accept();
        ASSERT_TRUE(RunUntil(NetManager::IsConnected));
        // Adding a handler has to wait for the connection; without one, AddTcpHandler just logs. A
        // failed ASSERT above leaves Connect but not the calling test.
        NetManager::AddTcpHandler(1, [this](const CmdMsg& command) { received.push_back(command.data()); });
    }

    bool RunUntilReceived(size_t count) {
        return RunUntil([&] { return received.size() >= count; });
    }

    std::vector<std::string> received;
};

TEST_F(RoomTest, NothingIsSentOrRegisteredWithoutAConnection) {
    EXPECT_FALSE(NetManager::IsInited());
    NetManager::StartConnect("127.0.0.1", server.Port());
    RunFrames();
    EXPECT_TRUE(NetManager::IsInited());

    EXPECT_FALSE(NetManager::RequestTcp(Bytes{1}));
    // Id 0 without data encodes to zero bytes, which is the empty data that the first log entry
    // complains of. The refused RequestTcp before it logs nothing.
    ClientMsg::RpcToServer(0, {});
    NetManager::AddTcpHandler(1, [](const CmdMsg&) {});
    NetManager::RemoveTcpHandler(1);
    EXPECT_THAT(TakeLog(), ElementsAre("NetManager sendata data is null or empty!",
                                       HasSubstr("AddTcpHandler"), HasSubstr("RemoveTcpHandler")));
}

TEST_F(RoomTest, CommandsArriveInOrderJoinedOrByteByByte) {
    Connect();
    server.Write(Frame(1, "one") + Frame(1, "two"));
    for (const char byte : Frame(1, "three")) {
        server.Write({&byte, 1});
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_THAT(received, testing::IsEmpty()) << "handlers run only in a frame";
    ASSERT_TRUE(RunUntilReceived(3));
    EXPECT_THAT(received, ElementsAre("one", "two", "three"));
}

TEST_F(RoomTest, AMissingOrThrowingHandlerCostsOnlyItsOwnCommand) {
    Connect();
    // The handler uses its captured string after removing itself, so the function being called
    // must outlive its registration.
    NetManager::AddTcpHandler(2, [complaint = "a handler that removed itself"s](const CmdMsg&) {
        NetManager::RemoveTcpHandler(2);
        throw std::runtime_error(complaint);
    });
    // The first command 2 throws, the second finds no handler any more, and command 1 must still
    // get through.
    server.Write(Frame(2, "") + Frame(2, "") + Frame(1, "after"));
    ASSERT_TRUE(RunUntilReceived(1));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("a handler that removed itself"),
                                       "NetHandler -------> msgHandleFunc is null, cmdId = 2"));
}

TEST_F(RoomTest, SendingToAServerThatIsNotReadingNeitherWaitsNorMixesFrames) {
    Connect();
    constexpr int megabyte = 1 << 20;
    constexpr int count = 12;  // more than the system buffers
    for (int i = 0; i < count; ++i) EXPECT_TRUE(NetManager::RequestTcp(Bytes(megabyte, i)));
    // This is refused as a whole: the reads below find no trace of it between the twelfth frame
    // and the heartbeat.
    NetManager::RequestTcp(Bytes(size_t{17} * megabyte));
    EXPECT_THAT(TakeLog(), ElementsAre("ClientSocket send byte failed!"));
    ClientMsg::RpcToServer(ClientMsg::CTS_HEART_BEAT, {});

    for (char i = 0; i < count; ++i) {
        EXPECT_TRUE(server.Read(4 + megabyte) == "\0\0\x10\0"s + std::string(megabyte, i)) << int{i};
    }
    // The heartbeat has no data, so its payload is just the id, 10000, in 3 bytes.
    EXPECT_EQ(server.Read(7), "\3\0\0\0\x08\x90\x4E"s);
}

TEST_F(RoomTest, ABadServerIsLoggedAndClosedAfterItsEarlierCommandsAndTheNextConnectionStartsAfresh) {
    // Lengths are read as signed, so four 0xFF bytes mean -1. The fourth ending is a complete
    // frame whose field claims 127 bytes that are not there, and the fifth stops after the "c" of
    // its text. The s suffix keeps zero bytes that would otherwise end the literal.
    const std::pair<std::string, const char*> endings[] = {
        {"\0\0\0\0"s, "cannot be 0 bytes long"},
        {"\xFF\xFF\xFF\xFF", "cannot be -1 bytes long"},
        {"\xFF\xFF\xFF\x7F", "cannot be 2147483647 bytes long"},
        {"\2\0\0\0\x12\x7F"s, "do not encode"},
        {Frame(1, "cut short").substr(0, 9), "the server closed the connection"},
        {"", "the server closed the connection"},
    };
    for (const auto& [ending, complaint] : endings) {
        // The rounds share one NetManager, so a partial frame left over from one ending would
        // spoil "last words" in the next.
        Connect();
        received.clear();
        server.Write(Frame(1, "last words") + ending);
        server.HangUp();
        ASSERT_TRUE(RunUntil([] { return !NetManager::IsConnected(); }));
        RunFrames();
        EXPECT_THAT(received, ElementsAre("last words"));
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(RoomTest, WritingToAVanishedServerRaisesNoSignal) {
    // Without the loom nothing receives, so the writes are the first to find out.
    RunFrames();
    Loom::Clear();
    Connect();
    server.Vanish();
    // Once the reset has been reported, a further write to the same socket meets a broken pipe,
    // which by default ends the process with SIGPIPE.
    for (int i = 0; i < 3; ++i) NetManager::RequestTcp(Bytes{1});
    EXPECT_THAT(TakeLog(), testing::Contains("ClientSocket send byte failed!"));
}

TEST_F(RoomTest, QuittingSendsTheLastCommandAndClosesAtOnce) {
    Connect();
    ClientMsg::RpcToServer(5, AsBytes("bye"));
    world.Quit();
    EXPECT_FALSE(NetManager::IsConnected());
    // Asking for more than the frame holds makes Read return only when the client has closed, so
    // this checks the closing as well.
    EXPECT_EQ(server.Read(100), Frame(5, "bye"));
}

TEST_F(RoomTest, ReconnectingAgainAndAgainLeavesNoWorkerOrHalfFrameBehind) {
    Connect();
    // A worker left busy by each reconnect would use up the loom's threads well before the last
    // round, and "whole" would stop arriving.
    for (size_t round = 1; round <= size_t{3} * Loom::maxThreads; ++round) {
        // The 6 bytes of "half" are still waiting for the rest when the connection is replaced.
        // They must be dropped, or the next "whole" would be read as their continuation.
        server.Write(Frame(1, "whole") + Frame(1, "half").substr(0, 6));
        ASSERT_TRUE(RunUntilReceived(round));
        NetManager::GetInstance()->Reconnect();
        ASSERT_EQ(server.Read(1), "");
        server.Accept();
    }
    EXPECT_THAT(received, testing::Each("whole"));
}

TEST_F(RoomTest, AConnectThatIsRefusedOrUnansweredFailsAndCanBeTriedAgain) {
    RunFrames();
    const auto handler = std::make_shared<NetHandler>();

    // A listener whose queue is full answers nobody.
    const Loopback deaf(0);
    // This connection takes the one place in the queue without ever being accepted, so later
    // attempts get no reply.
    ClientSocket firstInLine(handler, 5s);
    firstInLine.StartConnect("127.0.0.1", deaf.Port());
    ASSERT_TRUE(RunUntil([&] { return firstInLine.IsConnected(); }));

    ClientSocket socket(handler, 300ms);
    EXPECT_EQ(socket.socketState(), CsocketState::NONE);
    // Cut to 16 bits, 65536 + port would be the live server's port, so this one must fail rather
    // than wrap around. The deaf port fails when the 300 ms are over.
    for (const int port : {Loopback().Port(), 65536 + server.Port(), deaf.Port()}) {
        socket.StartConnect("127.0.0.1", port);
        ASSERT_TRUE(RunUntil([&] { return socket.socketState() == CsocketState::CONNECT_FAIL; }));
        EXPECT_THAT(TakeLog(),
                    ElementsAre(fmt::format("ClientSocket connect to 127.0.0.1 : {} failed!!!", port)));
    }

    // The second call replaces the attempt in progress. The abandoned one must not log a failure
    // later, as the final log check shows.
    socket.StartConnect("127.0.0.1", deaf.Port());
    socket.StartConnect("127.0.0.1", server.Port());
    EXPECT_EQ(socket.socketState(), CsocketState::CONNECTING);
    socket.SendData(Bytes{1});
    socket.DoReconnect();
    ASSERT_TRUE(RunUntil([&] { return socket.IsConnected(); }));
    socket.SendData({});
    socket.Close();
    EXPECT_EQ(socket.socketState(), CsocketState::CONNECT_CLOSE);
    EXPECT_THAT(TakeLog(), ElementsAre("ClientSocket SendData, Please ensure connect server success!!",
                                       "ClientSocket SendData, data is null or empty!"));
}

}  // namespace
}  // namespace game
