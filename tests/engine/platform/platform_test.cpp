/*
 * Exercises the services between the engine and its host: web requests and forms, the thread pool,
 * the activity bridge, native libraries and opening addresses. Failures are expected as an error
 * text, as an exception naming what was asked for, or as a log entry. Messages sent from another
 * thread wait until MainThread::RunPosted hands them out, so the tests call it where a frame
 * would.
 */
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/platform/host_activity.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/native_library.h"
#include "engine/platform/thread_pool.h"
#include "engine/platform/web_request.h"
#include "engine/scene/log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(WebRequest, AFileIsReadAtOnceWhateverItsName) {
    const support::TemporaryFolder folder;
    const std::string bytes("a\0b", 3);
    // The name holds characters with a meaning in addresses, left unescaped, and the content holds
    // a zero byte; neither may be cut short there.
    const auto file = folder.Write("100% odd #name?.bin", bytes);

    const WebRequest found("file://" + file.string());
    const WebRequest missing("file://" + (folder.Path() / "missing").string());
    const WebRequest notAFile("file://" + folder.Path().string());
    ASSERT_TRUE(found.IsDone());
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(found.Error(), "");
    EXPECT_EQ(found.Text(), bytes);
    EXPECT_THAT(missing.Error(), HasSubstr("missing"));
    EXPECT_NE(notAFile.Error(), "");
}

TEST(WebForm, EscapesWhatWouldSplitAField) {
    WebForm form;
    form.AddField("a", 10);
    form.AddField("b&c", "x=y z");
    form.AddField("empty", "");
    EXPECT_EQ(form.Data(), "a=10&b%26c=x%3Dy%20z&empty=");
}

TEST(ThreadPool, BlockedJobsDoNotHoldUpOthers) {
    constexpr int jobs = 12;
    // Twelve jobs and this thread each wait for all the others, so a pool running fewer than
    // twelve at once would hang here. The shared pointer keeps the latch alive for jobs that wake
    // after the test has returned.
    const auto everyone = std::make_shared<std::latch>(jobs + 1);
    for (int job = 0; job < jobs; ++job) ThreadPool::Run([everyone] { everyone->arrive_and_wait(); });
    everyone->arrive_and_wait();
}

TEST(HostActivity, MessagesArriveOnTheMainThreadOneRoundAFrame) {
    std::vector<std::string> heard;
    HostActivity::Offer("Retry", [](HostActivity::Bytes) {
        HostActivity::Send("Bridge", "failed", "again");
        return false;
    });
    HostActivity::Listen("Bridge", "failed", [&](const std::string& text) {
        heard.push_back(text);
        // Retry sends again while the first round is still being handed out. That message has to
        // wait for the second RunPosted, or a handler that keeps answering itself would never let
        // the frame end.
        if (heard.size() == 1) HostActivity::Call("Retry");
    });

    std::thread([] { HostActivity::Send("Bridge", "failed", "first"); }).join();
    EXPECT_THAT(heard, ElementsAre());
    MainThread::RunPosted();
    EXPECT_THAT(heard, ElementsAre("first"));
    MainThread::RunPosted();
    EXPECT_THAT(heard, ElementsAre("first", "again"));
}

TEST(HostActivity, UnknownNamesAreReported) {
    EXPECT_THAT([] { HostActivity::Call("Dance"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Dance")));
    // Call throws at once, but Send is delivered later, so an unknown receiver shows up in the
    // log.
    HostActivity::Send("Nobody", "hello");
    MainThread::RunPosted();
    EXPECT_THAT(Log::Take(), ElementsAre(Field(&Log::Entry::text, HasSubstr("Nobody"))));
}

TEST(NativeLibrary, BindsByNameOrNamesWhatIsMissing) {
    NativeLibrary::Locate("self", "libengine.so");
    EXPECT_EQ(NativeLibrary::Bind<int(int)>("self", "abs")(-3),
              3);  // found among the library's own dependencies

    // One library was located but lacks the function, the other was never located; both errors
    // must name the function.
    for (const char* library : {"self", "absent"}) {
        EXPECT_THAT([&] { NativeLibrary::Bind<void()>(library, "noSuchFunction"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("noSuchFunction")));
    }
}

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Application::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///bin/sh", "--help", "https://example.org/"}) Application::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace engine
