#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/web_form.h"

namespace engine {

struct HttpQuery {
    std::string url;
    std::optional<std::string> body;
    WebHeaders headers;
    std::chrono::milliseconds timeout;
};

struct WebResponse {
    std::string error;
    std::string body;
    WebHeaders headers;
};

// Carries out one HTTP exchange, blocking until it ends or `abandoned` is set. Certificates are verified,
// and a header that contains a line break is refused.
WebResponse FetchHttp(const HttpQuery& query, const std::atomic<bool>& abandoned);

}  // namespace engine
