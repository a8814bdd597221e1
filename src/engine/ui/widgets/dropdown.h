#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/control.h"

namespace engine {

class Sprite;

// A choice of one among several texts. A click opens the list over everything else on the canvas, as
// "DropdownList/Window/Content/Item0" and so on, in the font size and colour of the caption.
//
//     <Dropdown options="Low;High" value="0" label="Label" listSprite="Common/frame_shuru"
//               listColor="white" chosenColor="cyan 0.35" itemHeight="44"/>
//
//     label   the path of the caption; by default the descendant of that name
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options; }
    void AddOption(std::string text) { options.push_back(std::move(text)); }

    int Value() const { return value; }
    // Shows that option as the caption, and reports a change.
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnHidden() override;

    Event<int> changed;

private:
    void ShowCaption();
    void PlaceWindow(Rect& window) const;
    void AddItem(Node& content, int index);
    void Choose(int index);

    std::vector<std::string> options;
    int value = 0;
    std::string labelPath;
    std::shared_ptr<Sprite> listSprite;
    Color listColor{0.04f, 0.1f, 0.2f, 1};
    Color chosenColor{0.07f, 0.718f, 0.961f, 0.35f};
    float itemHeight = 44;

    Ref<Text> caption;
    Ref<Node> list;
};

}  // namespace engine
