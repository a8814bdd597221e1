#pragma once

#include <functional>

namespace game {

// The panel that waits for the pilot before a stage starts.
class ReadyPanel {
public:
    static void Open(const std::function<void()>& onStart, float /*height*/, bool /*realMode*/) { onStart(); }
    static void Clear() {}
    static void UpdateHeightInfo(float /*curHeight*/) {}
};

}  // namespace game
