#pragma once

#include "game/core/ui/layout_copies.h"

namespace game {

// The loading screen: a bar, a percentage and a message. Any report of progress shows it, and it stays until
// someone hides it. Before the UI manager has started, nothing here does anything.
class UILoading : public UIComponent {
public:
    // Sets the screen up on first use.
    static engine::Ref<UILoading> GetInStance();

    // A negative value leaves the bar as it is, and an empty text the message.
    static void UpdateUI(float value, std::string_view log = {});
    // A message given by its id follows a change of language.
    static void UpdateUIWithLanguageId(float value, LanguageId lanId);
    static void UpdateLanguage();

    static void Show(bool show);

private:
    class LoadingUI : public CopyLogic<LoadingUI> {
    public:
        void Init() { UpdateUI(0, {}); }
        void UpdateUI(float value, std::string_view log);
    };

    void RefreshUI(float value, std::string_view log);
    void RefreshUIWithLanId(float value, LanguageId lanId);
    void UpdateLanuage();

    static inline engine::Ref<UILoading> instance;

    LayoutCopies<LoadingUI> copies;
    std::optional<LanguageId> curLanId;
};

}  // namespace game
