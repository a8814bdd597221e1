/*
 * Shows a question in the layout copies of one box and routes the answer to a callback. The outer
 * class prepares the texts, hands them to the copies and then calls PopUp, which dims the screen
 * and refreshes the layout. Each copy sets up its own buttons, and a click in one closes the box
 * in all copies before the answer runs.
 */
#include "game/core/overlays/message_box.h"

#include "engine/ui/canvas/rect.h"
#include "engine/ui/widgets/input_field.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/back_key.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

constexpr float pairedButtonX = 105;  // a single button stands in the middle
constexpr float buttonY = -90;

}  // namespace

void MessageBox::Init() {
    copies.Attach(GetNode(), this);
}

void MessageBox::Show(const MessageTexts& tipStrs, const BoundCallback& yes, const BoundCallback& no) {
    copies.ForEach(&MessageBoxLogic::Show, tipStrs, yes, no);
    PopUp();
}

void MessageBox::ShowJustYes(const std::string& tipStr, const BoundCallback& yes) {
    // The empty third label is what hides the cancel button; ShowButton activates a button only if
    // it has a label.
    const MessageTexts texts{tipStr, LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_ENSURE), ""};
    copies.ForCurrent(&MessageBoxLogic::Show, texts, yes, BoundCallback());
    PopUp();
}

void MessageBox::ShowJustNo(const std::string& tipStr, const BoundCallback& no) {
    const MessageTexts texts{tipStr, "", LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL)};
    copies.ForCurrent(&MessageBoxLogic::Show, texts, BoundCallback(), no);
    PopUp();
}

engine::Ref<engine::InputField> MessageBox::ShowHaveInput(const MessageTexts& tipStrs,
                                                          const std::string& inputText,
                                                          const BoundCallback& yes, const BoundCallback& no) {
    copies.Current()->Show(tipStrs, yes, no);
    PopUp();
    // Show has just hidden the input field, so ShowInput must come after it.
    return copies.Current()->ShowInput(inputText);
}

void MessageBox::PopUp() {
    Active(true);
    At("AlphaBG")->SetActive(true);
    GameHelper::PlayUIPopAudio();
    RefreshUI();
}

void MessageBox::MessageBoxLogic::Show(const MessageTexts& tipStrs, const BoundCallback& yes,
                                       const BoundCallback& no) {
    const auto& [content, ensureLabel, cancelLabel] = tipStrs;
    // With two labels the buttons stand at 105 and -105; if either label is empty, x is 0 and the
    // remaining button is centred.
    const float x = ensureLabel.empty() || cancelLabel.empty() ? 0 : pairedButtonX;
    At("InputField")->SetActive(false);
    SetText("Content", content);
    ShowButton("EnsureBtn", ensureLabel, x, yes);
    ShowButton("CancelBtn", cancelLabel, -x, no);
    // The back key answers no, or when there is no such button, takes the one there is.
    BindBackKey("CancelBtn");
    // The target stays on the button once added, so each showing switches it on or off; left on
    // from a one-button box, it would still be enabled in a box with two.
    At("EnsureBtn")->GetOrAdd<BackKeyTarget>()->SetEnabled(cancelLabel.empty());
    GetNode().MoveToFront();
    Active(true);
}

engine::Ref<engine::InputField> MessageBox::MessageBoxLogic::ShowInput(const std::string& inputText) {
    auto field = At<engine::InputField>("InputField");
    field->GetNode().SetActive(true);
    field->SetText(inputText);
    return field;
}

void MessageBox::MessageBoxLogic::ShowButton(std::string_view path, const std::string& label, float x,
                                             const BoundCallback& answer) {
    SetButtonText(path, label);
    BindClick(path, &MessageBoxLogic::OnCtrlBtnClick, answer);
    At(path)->SetActive(!label.empty());
    At<engine::Rect>(path)->SetAnchoredPosition({x, buttonY});
}

// The box closes first, so that the callback may open another.
void MessageBox::MessageBoxLogic::OnCtrlBtnClick(const BoundCallback& answer) {
    ForAllCopies(&MessageBoxLogic::Active, false);
    // The dimming belongs to the outer box and not to a copy, so it is switched off separately,
    // through rootMgr.
    rootMgr->At("AlphaBG")->SetActive(false);
    CallGuarded(answer.callback, answer.args);
}

}  // namespace game
