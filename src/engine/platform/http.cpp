/*
 * Performs one HTTP exchange per call with a curl handle of its own, blocking the calling thread.
 * The query becomes curl options, callbacks collect the body and watch for abandonment, and the
 * outcome is copied into a WebResponse. A failed transfer returns an error alone, while an error
 * status keeps the body and headers beside the error. Curl is handed pointers into the query, the
 * header list and the response, so all of them must live until the transfer ends.
 */
#include "engine/platform/http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>

namespace engine {
namespace {

constexpr long maxRedirects = 8;
constexpr long firstErrorStatus = 400;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

bool StartCurl() {
    // Left to itself, OpenSSL frees its state at exit while the workers that use it are still there.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

// A line break would let the text of one header smuggle in another.
bool HasLineBreak(const WebHeaders& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

// Curl copies each line, so the temporary string may go, but it does not copy the list: the caller
// must hold the result until the transfer is over.
HeaderList ToHeaderList(const WebHeaders& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        // "name;" is how curl is told to send a header without a value.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        list = curl_slist_append(list, line.c_str());
    }
    return {list, curl_slist_free_all};
}

// Curl may call this many times for one body. Returning any other number than it passed would make
// it stop with a write error.
size_t AppendToBody(char* bytes, size_t /*unit*/, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

// A value other than 0 makes curl end the transfer, and FetchHttp then returns through its
// ordinary error path.
int StopIfAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(abandoned) ? 1 : 0;
}

void Describe(CURL* curl, const HttpQuery& query) {
    curl_easy_setopt(curl, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // To curl, a timeout of 0 means no limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(query.timeout.count()));
    // Keeps curl from using signals for its timeouts, which do not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (query.body) {
        // With the size given, the body may contain zero bytes; otherwise curl would measure it up
        // to the first one. Curl reads the bytes in place, without a copy. A body that is present
        // but empty still makes a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, query.body->data());
    }
}

void ReadStatusAndHeaders(CURL* curl, WebResponse& response) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= firstErrorStatus)
        response.error = fmt::format("the server answered with status {}", status);
    // The -1 picks the last request, so headers of redirects on the way are left out. When a name
    // comes more than once, the last value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(curl, CURLH_HEADER, -1, header));) {
        response.headers[header->name] = header->value;
    }
}

}  // namespace

WebResponse FetchHttp(const HttpQuery& query, const std::atomic<bool>& abandoned) {
    if (HasLineBreak(query.headers)) return {.error = "a header contains a line break"};

    // Runs once, even when several workers arrive together, and must come before curl_easy_init,
    // which would otherwise start curl by itself without the OpenSSL setting. A failure is
    // remembered, so later calls fail as well.
    static const bool curlReady = StartCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curlReady || !curl) return {.error = "the HTTP library did not start"};

    WebResponse response;
    const HeaderList headers = ToHeaderList(query.headers);
    Describe(curl, query);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Curl calls the progress function only when this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopIfAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned);

    // Whatever part of the body had arrived is dropped here.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    ReadStatusAndHeaders(curl, response);
    return response;
}

}  // namespace engine
