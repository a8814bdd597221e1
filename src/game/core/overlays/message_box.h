#pragma once

#include "game/core/ui/layout_copies.h"
#include "game/core/ui/ui_manager.h"

namespace game {

// The modal question box: a text and up to two buttons over a dimmed screen. Either button closes it and
// then runs its callback. It keeps the layout it was shown in. The game reaches it through UIManager.
class MessageBox : public UIComponent {
public:
    void Init();

    void Show(const MessageTexts& tipStrs, const BoundCallback& yes, const BoundCallback& no);
    void ShowJustYes(const std::string& tipStr, const BoundCallback& yes);
    void ShowJustNo(const std::string& tipStr, const BoundCallback& no);
    // Returns the field from which the caller reads the entry.
    engine::Ref<engine::InputField> ShowHaveInput(const MessageTexts& tipStrs, const std::string& inputText,
                                                  const BoundCallback& yes, const BoundCallback& no);
    void RefreshUI() { copies.ShowCurrent(); }

private:
    class MessageBoxLogic : public CopyLogic<MessageBoxLogic> {
    public:
        void Init(engine::Ref<MessageBox> box) { rootMgr = std::move(box); }
        void Show(const MessageTexts& tipStrs, const BoundCallback& yes, const BoundCallback& no);
        engine::Ref<engine::InputField> ShowInput(const std::string& inputText);

    private:
        void ShowButton(std::string_view path, const std::string& label, float x,
                        const BoundCallback& answer);
        void OnCtrlBtnClick(const BoundCallback& answer);

        engine::Ref<MessageBox> rootMgr;
    };

    void PopUp();

    LayoutCopies<MessageBoxLogic> copies;
};

}  // namespace game
