/*
 * Sends web requests to a loopback server that the test itself plays, and checks both ends. A
 * request leaves without a frame being run, so Serve can answer it straight away on the test's
 * thread. The callback or the log entry follows once frames run, hence RunUntil and AwaitLog.
 * Apart from the direct WebRequest, a frame must have run first, or NetManager refuses as not
 * inited.
 */
#include "net/net_test_base.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public NetTest {
protected:
    // Answers one request, and gives it as it came.
    std::string Serve(std::string_view status, size_t bodyBytes = 0) {
        server.Accept();
        // Reading byte by byte stops exactly at the blank line and leaves the body unread. If the
        // client hangs up early, Read gives an empty string and at(0) throws.
        std::string request;
        while (!request.ends_with("\r\n\r\n")) request += server.Read(1).at(0);
        // Asking for more than the client sends would wait ten seconds and then throw.
        request += server.Read(bodyBytes);
        server.Write(fmt::format("HTTP/1.1 {}\r\nContent-Length: 4\r\nX-Room: 7\r\n\r\npong", status));
        return request;
    }

    const std::string url = fmt::format("http://127.0.0.1:{}/rooms", server.Port());
    std::vector<std::string> answers;
    const NetManager::WWWCallBack note = [this](const engine::WebRequest& request) {
        answers.push_back(request.Text() + request.ResponseHeaders().at("X-Room"));
    };
};

TEST_F(HttpTest, FormsAndHeadersReachTheServerAndItsAnswerTheCallback) {
    RunFrames();
    engine::WebForm form;
    form.AddField("pilot", "a&b");
    // The & in the value must be escaped, or it would separate two fields.
    const std::string body = "pilot=a%26b";

    NetManager::HttpRequest(url, note);
    EXPECT_THAT(Serve("200 OK"), StartsWith("GET /rooms "));
    NetManager::HttpRequest(url, form, note);
    EXPECT_THAT(Serve("200 OK", body.size()),
                AllOf(StartsWith("POST /rooms "), HasSubstr("x-www-form-urlencoded"), EndsWith(body)));
    // The caller's content type replaces the form's own, while the body stays encoded as before.
    NetManager::HttpRequest(url, form, {{"Content-Type", "text/plain"}}, note);
    EXPECT_THAT(Serve("200 OK", body.size()), AllOf(HasSubstr("Content-Type: text/plain\r\n"),
                                                    testing::Not(HasSubstr("urlencoded")), EndsWith(body)));

    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_THAT(answers, testing::Each("pong7"));
}

TEST_F(HttpTest, AFailureIsLoggedAndSkipsTheCallback) {
    NetManager::HttpRequest(url, note);
    EXPECT_THAT(TakeLog(), ElementsAre("HttpRequest NetManager is not inited!"));
    RunFrames();

    // The empty address leaves no log entry: the 404 is the sole one expected below.
    NetManager::HttpRequest("", note);
    NetManager::HttpRequest(url, note);
    Serve("404 Not Found");
    EXPECT_THAT(AwaitLog(), ElementsAre(AllOf(StartsWith("DoHttpRequest error = "), HasSubstr("404"))));

    // Sent as it is, the value would add a header line of its own. Nothing reaches the server, so
    // there is no Serve here.
    NetManager::HttpRequest(url, std::nullopt, {{"X-Pilot", "a\r\nX-Admin: yes"}}, note);
    EXPECT_THAT(AwaitLog(), ElementsAre(HasSubstr("line break")));
    EXPECT_THAT(answers, testing::IsEmpty());

    NetManager::HttpRequest(url, [](const engine::WebRequest&) { throw std::runtime_error("bad answer"); });
    Serve("200 OK");
    EXPECT_THAT(AwaitLog(), ElementsAre(HasSubstr("bad answer")));
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
    // The system completes the connection from the listener's queue, so what runs out of time is
    // the wait for an answer.
    const engine::WebRequest request(url, {}, {}, std::chrono::milliseconds(100));
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    EXPECT_THAT(request.Error(), HasSubstr("Timeout"));
}

}  // namespace
}  // namespace game
