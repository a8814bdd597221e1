#pragma once

#include "game/core/helpers/logger.h"
#include "game/core/ui/layout_copies.h"
#include "game/core/ui/ui_manager.h"

namespace game {

// The base of the panels: a singleton that is built from its template when it is first opened, hidden by
// Closed and destroyed by Clear. A panel with more to do on these occasions declares its own function of
// that name and calls this one from it.
//
//     class ScorePanel : public Panel<ScorePanel> {
//     public:
//         static constexpr auto templatePath = "GameUI/ScorePanel";  // below Prefabs/UI/
//
//     private:
//         void OnInit() override { copies.Attach(GetNode()); }
//
//         LayoutCopies<ScoreLogic> copies;
//     };
template <class Derived>
class Panel : public UIComponent {
public:
    // A panel may declare its own of these. Without a name its node is named after the template's file.
    static constexpr std::string_view panelName{};
    static constexpr bool isOnTopRoot = false;
    static constexpr auto missingNodeError = "Panel OnInit  newGo is null!";

    // Shows the panel, or asks for it. The template takes a frame to load, but only the first time.
    static void Open() {
        if (instance) {
            const engine::Ref<Panel> panel = instance;
            panel->Active(true);
            panel->OnReopen();
        } else if (!isRequested) {
            Request();
        }
    }

    static void Closed() {
        if (instance) instance->Active(false);
    }

    // The panel is forgotten at once, and its nodes last until the end of the frame.
    static void Clear() {
        if (instance) std::exchange(instance, nullptr)->GetNode().Destroy();
    }

    static engine::Ref<Derived> GetInstance() { return instance; }
    // Whether the panel exists or is on its way.
    static bool IsInit() { return instance || isRequested; }
    // Whether the panel exists and is not hidden.
    static bool IsOpen() { return instance && instance->GetNode().IsActive(); }

protected:
    // Once, when the panel has been built and has become the instance.
    virtual void OnInit() = 0;
    // Each time Open finds the panel already built.
    virtual void OnReopen() {}

    static inline engine::Ref<Derived> instance;

private:
    static void Request() {
        const std::string_view path = Derived::templatePath;
        const std::string_view ownName = Derived::panelName;
        const std::string name(ownName.empty() ? path.substr(path.rfind('/') + 1) : ownName);
        const auto root = Derived::isOnTopRoot ? UIManager::UITopRootTr() : UIManager::UINormalRootTr();
        if (!root) return;
        isRequested = true;
        UIManager::InstantiateToParent(path, root, name, &Panel::Build);
    }

    static void Build(const engine::Ref<engine::Node>& node) {
        isRequested = false;
        if (!node) return Logger::LogError(Derived::missingNodeError);
        instance = node->Add<Derived>();
        engine::Ref<Panel>(instance)->OnInit();
    }

    static inline bool isRequested = false;
};

}  // namespace game
