/*
 * Edits one line of text in place, with a caret whose existence is the editing state: a press
 * creates it and EndEditing destroys it. While it exists, OnFrame turns typed keys into calls of
 * Replace and MoveCaret, then places and blinks the caret. Edits go through SetText, which limits,
 * shows and reports them. Positions count characters, not bytes.
 */
#include "engine/ui/widgets/input_field.h"

#include <utility>

#include "engine/assets/properties.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

const ComponentType<InputField> inputFieldType("InputField");

constexpr float caretWidth = 2;
constexpr float blinkSeconds = 1;

}  // namespace

void InputField::Load(const Properties& properties) {
    Control::Load(properties);
    properties.Read("text", text);
    properties.Read("maxLength", maxLength);
    properties.Read("label", labelPath);
    properties.Read("placeholder", placeholderPath);
}

void InputField::OnAttached() {
    Control::OnAttached();
    caret = nullptr;
    if (const Ref<Node> node = FindPart(placeholderPath, "Placeholder")) placeholder = node->Get<Graphic>();
    label = FindPart(labelPath, "Text")->Get<Text>();
    // CaretX measures the text as a single line, so wrapping would put the caret in the wrong
    // place.
    label->SetWrap(false);
    label->SetColorTags(false);
    ShowText();
}

void InputField::SetText(std::string_view value) {
    value = FirstCharacters(value, maxLength);
    if (value == text) return;
    text = value;
    caretIndex = std::min(caretIndex, CountCharacters(text));
    ShowText();
    changed.Raise(text);
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const std::optional<Vec2> point = event.PositionIn(label->GetNode());
    if (!IsInteractable() || !point) return;
    if (!caret) {
        caret = Node::Create("Caret", label->GetNode())->Add<Image>();
        caret->SetColor(label->GetColor());
    }
    const size_t length = CountCharacters(text);
    // The caret goes to the nearer edge of the character pressed. With edges at 0, 10 and 20, a
    // press at 14 passes the midpoint 5 but not 15, which gives index 1.
    size_t index = 0;
    while (index < length && (CaretX(index) + CaretX(index + 1)) / 2 < point->x) ++index;
    MoveCaret(index);
}

void InputField::EndEditing() {
    if (!caret) return;
    // With caret cleared first, a second call returns early, so Enter followed by the loss of
    // focus reports the end once.
    std::exchange(caret, nullptr)->GetNode().Destroy();
    editingEnded.Raise(text);
}

void InputField::OnFrame() {
    if (caret) ReadKeys();
    // A handler of changed may have ended the editing while the keys were read.
    if (!caret) return;
    const float y = label->GetRect().GetArea().At(Vec2(0.5f)).y;
    caret->GetRect().Pin(Vec2(0.5f), Vec2(0), {caretWidth, label->FontSize()});
    caret->GetNode().SetLocalPosition({CaretX(caretIndex), y, 0});
    caret->SetEnabled(std::fmod(Clock::RealTime() - caretMovedAt, blinkSeconds) < blinkSeconds / 2);
}

void InputField::ReadKeys() {
    if (!Input::TypedText().empty()) {
        // The inner min keeps the unsigned subtraction from wrapping if a loaded text exceeds
        // maxLength. 38 of 40 characters leave room for 2.
        const size_t room = maxLength - std::min<size_t>(maxLength, CountCharacters(text));
        Replace(caretIndex, caretIndex, FirstCharacters(Input::TypedText(), room));
    }
    if (Input::WasTyped(Key::Backspace) && caretIndex > 0) Replace(caretIndex - 1, caretIndex, "");
    if (Input::WasTyped(Key::Delete)) Replace(caretIndex, caretIndex + 1, "");
    if (Input::WasTyped(Key::Left) && caretIndex > 0) MoveCaret(caretIndex - 1);
    if (Input::WasTyped(Key::Right)) MoveCaret(caretIndex + 1);
    if (Input::WasTyped(Key::Home)) MoveCaret(0);
    if (Input::WasTyped(Key::End)) MoveCaret(text.size());
}

void InputField::Replace(size_t first, size_t end, std::string_view inserted) {
    // The size of the leading characters is a byte offset, so the cut falls between characters
    // even where one takes several bytes.
    const std::string after = text.substr(FirstCharacters(text, end).size());
    SetText(std::string(FirstCharacters(text, first)).append(inserted).append(after));
    MoveCaret(first + CountCharacters(inserted));
}

void InputField::MoveCaret(size_t index) {
    caretIndex = std::min(index, CountCharacters(text));
    // Restarts the blink, so that the caret is visible right after a move.
    caretMovedAt = Clock::RealTime();
}

// In the label's coordinates.
float InputField::CaretX(size_t index) const {
    const TextLayout whole = label->Layout();
    const Vec2 alignment = label->Alignment();
    // Centred text 80 wide in a label from 0 to 200 starts at 100 - 40 = 60. The width of the text
    // before the caret is added to that.
    const float start = label->GetRect().GetArea().At(alignment).x - whole.Size().x * alignment.x;
    return start + TextLayout(FirstCharacters(text, index), whole.Style()).Size().x;
}

}  // namespace engine
