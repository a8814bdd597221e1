#pragma once

#include "game/core/ui/layout_copies.h"

namespace game {

// The busy overlay: a spinner and a message over whatever is shown, while the link to the drone is down.
class NetLoading : public UIComponent {
public:
    // Sets the overlay up on first use.
    static engine::Ref<NetLoading> GetInStance();

    // An empty message stands for the default one.
    static void Show(bool show, std::string_view msg = {});

    // Why the video is lost, shown while the link is up; an empty one takes it away. Without the link nothing
    // comes at all, and its own message says so.
    static void ShowVideoProblem(std::string_view problem);

    void OnFrame() override;

private:
    class NetLoadingLogic : public CopyLogic<NetLoadingLogic> {
    public:
        void Init() { rotGo = At("Rotation"); }
        void Turn();

    private:
        engine::Ref<engine::Node> rotGo;
    };

    void UpdateUI(bool show, std::string_view msg);
    void Refresh();

    static inline engine::Ref<NetLoading> instance;

    bool isLinkDown = false;
    std::string linkMessage;
    std::string videoProblem;

    LayoutCopies<NetLoadingLogic> copies;
};

}  // namespace game
