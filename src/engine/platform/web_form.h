#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using WebHeaders = std::map<std::string, std::string>;

// The fields of a web form, encoded as a browser would post them.
class WebForm {
public:
    void AddField(std::string_view name, std::string_view value);
    void AddField(std::string_view name, int value) { AddField(name, std::to_string(value)); }

    const std::string& Data() const { return data; }
    // The headers that tell a server how to read Data().
    WebHeaders Headers() const { return {{"Content-Type", "application/x-www-form-urlencoded"}}; }

private:
    std::string data;
};

}  // namespace engine
