#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/web_form.h"

namespace engine {

// Fetches an http, https or file URL without holding up the frame. It starts when it is made, finishes on
// the main thread in a later frame (a file always in the very next one), and is abandoned when destroyed.
// What follows "file://" is a path as it stands, with nothing escaped.
class WebRequest {
public:
    static constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(30);

    // A POST when there is a body, else a GET.
    explicit WebRequest(std::string url, std::optional<std::string> body = {}, WebHeaders headers = {},
                        std::chrono::milliseconds timeout = defaultTimeout);
    WebRequest(std::string url, const WebForm& form);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const;

    // Empty when all went well. A status of 400 or more is an error too.
    const std::string& Error() const;
    // The bytes of the response.
    const std::string& Text() const;
    const WebHeaders& ResponseHeaders() const;

private:
    struct Transfer;

    std::shared_ptr<Transfer> transfer;
};

}  // namespace engine
