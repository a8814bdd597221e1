#include "engine/platform/web_form.h"

#include <memory>

#include <curl/curl.h>

namespace engine {
namespace {

std::string Escape(std::string_view text) {
    if (text.empty()) return {};  // to curl, a length of 0 means "measure it"
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace

void WebForm::AddField(std::string_view name, std::string_view value) {
    if (!data.empty()) data += '&';
    data += Escape(name) + '=' + Escape(value);
}

}  // namespace engine
