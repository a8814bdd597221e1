#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/control.h"

namespace engine {

// One line of text that the player edits after clicking it, until Enter or a press elsewhere.
//
//     <InputField text="" maxLength="40" label="Text" placeholder="Placeholder"/>
//
//     label, placeholder   the paths of the Text that shows the entry and of the graphic shown while it is
//                          empty; by default the descendants of these names
class InputField : public Control {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    const Ref<Text>& Label() const { return label; }
    const Ref<Graphic>& Placeholder() const { return placeholder; }
    bool IsEditing() const { return static_cast<bool>(caret); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSubmit() override { EndEditing(); }
    void OnFocusLost() override { EndEditing(); }

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnFrame() override;
    void OnHidden() override { EndEditing(); }

    Event<const std::string&> changed;
    Event<const std::string&> editingEnded;

private:
    void EndEditing();
    void ReadKeys();
    void Replace(size_t first, size_t end, std::string_view inserted);
    void MoveCaret(size_t index);
    float CaretX(size_t index) const;
    void ShowText();

    std::string text;
    int maxLength = 40;  // characters
    std::string labelPath;
    std::string placeholderPath;
    Ref<Text> label;
    Ref<Graphic> placeholder;

    Ref<Graphic> caret;
    size_t caretIndex = 0;  // the number of characters before it
    float caretMovedAt = 0;
};

}  // namespace engine
