/*
 * Loads a URL into a Transfer that the request shares with its job. A file is read inside the
 * constructor; anything else goes to a pool worker, whose response is posted back and stored on
 * the main thread. The getters therefore need no lock, but belong on the main thread, and until
 * IsDone they show an empty response.
 */
#include "engine/platform/web_request.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/http.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/thread_pool.h"

namespace engine {
namespace {

constexpr std::string_view fileScheme = "file://";

// The size is asked first so that one read fills the buffer. A read that comes up short is an
// error, while an empty file is a success with an empty body.
WebResponse ReadFile(const std::string& path) {
    std::error_code failure;
    std::string bytes;
    if (const auto size = std::filesystem::file_size(path, failure); !failure) bytes.resize(size);
    std::ifstream file(path, std::ios::binary);
    if (failure || !file.read(bytes.data(), std::ssize(bytes)))
        return {.error = "cannot read the file " + path};
    return {.body = std::move(bytes)};
}

}  // namespace

// Shared with the worker, which touches nothing of it but `abandoned`.
struct WebRequest::Transfer {
    std::atomic<bool> abandoned = false;
    bool done = false;
    WebResponse response;
};

WebRequest::WebRequest(std::string url, std::optional<std::string> body, WebHeaders headers,
                       std::chrono::milliseconds timeout)
    : transfer(std::make_shared<Transfer>()) {
    if (url.starts_with(fileScheme)) {
        // Packaged files are small: read at once, they are ready for a routine to go on in the same frame,
        // and start-up takes the same frames every time.
        transfer->response = ReadFile(url.substr(fileScheme.size()));
        transfer->done = true;
        return;
    }
    // Holds the transfer itself, not the request, so a late response still has a place to go after
    // the request is destroyed.
    const auto finish = [shared = transfer](WebResponse response) {
        MainThread::Post([shared, response = std::move(response)]() mutable {
            shared->response = std::move(response);
            shared->done = true;
        });
    };
    HttpQuery query{std::move(url), std::move(body), std::move(headers), timeout};
    // The job owns the query and a share of the transfer, because FetchHttp uses both by reference
    // for as long as it runs.
    ThreadPool::Run([finish, shared = transfer, query = std::move(query)] {
        finish(FetchHttp(query, shared->abandoned));
    });
}

WebRequest::WebRequest(std::string url, const WebForm& form)
    : WebRequest(std::move(url), form.Data(), form.Headers()) {}

WebRequest::~WebRequest() {
    // Does not wait for the worker, which notices the flag when curl next reports progress.
    transfer->abandoned = true;
}

bool WebRequest::IsDone() const {
    return transfer->done;
}
const std::string& WebRequest::Error() const {
    return transfer->response.error;
}
const std::string& WebRequest::Text() const {
    return transfer->response.body;
}
const WebHeaders& WebRequest::ResponseHeaders() const {
    return transfer->response.headers;
}

}  // namespace engine
