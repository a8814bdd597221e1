#pragma once

#include <string>

#include "game/core/ui/layout_copies.h"

namespace game {

// Shows a one-line message for a moment, then lets it rise out of view. The game reaches it through
// UIManager::ShowTip.
class TinyTip : public UIComponent {
public:
    static constexpr float defaultHoldSeconds = 0.5f;

    void Init() { copies.Attach(GetNode()); }
    void Show(const std::string& msg, float time = defaultHoldSeconds);

private:
    class TinyTipLogic : public CopyLogic<TinyTipLogic> {
    public:
        void Init() { Active(false); }
        void Show(const std::string& msg, float time);

    private:
        void TweenStart();
        void OnTweenEnd();
    };

    LayoutCopies<TinyTipLogic> copies;
};

}  // namespace game
