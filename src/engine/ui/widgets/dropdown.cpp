/*
 * Shows the chosen option in a caption and, at a click, builds a list of all options on the
 * canvas. The list is a sheet that holds a window, its content and one button for each option. A
 * click on an item goes through Choose to Close and SetValue, which updates the caption and raises
 * `changed`. `list` refers to the open sheet and keeps a second one from being opened.
 */
#include "engine/ui/widgets/dropdown.h"

#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/press_feedback.h"
#include "engine/ui/widgets/scroll_view.h"

namespace engine {
namespace {

const ComponentType<Dropdown> dropdownType("Dropdown");

constexpr float mostItemsInView = 6.5f;  // the half shows that there are more
constexpr float gap = 4;  // from the drop-down to its list, and from the list's edge to an item
constexpr float textIndent = 12;
constexpr float restingAlpha = 0.2f;  // of the chosen item's: enough for the pointer to light an item up

Ref<Image> CreateImage(std::string name, const Ref<Node>& parent, const Color& color) {
    Ref<Image> image = Node::Create(std::move(name), parent)->Add<Image>();
    image->SetColor(color);
    return image;
}

}  // namespace

void Dropdown::Load(const Properties& properties) {
    Control::Load(properties);
    std::istringstream listed(properties.Get<std::string>("options"));
    // "a;;b" gives an empty option in the middle, while a semicolon at the very end adds none.
    for (std::string option; std::getline(listed, option, ';');) AddOption(option);
    properties.Read("value", value);
    properties.Read("label", labelPath);
    // White leaves the sprite's own colours as they are. An explicit listColor is read afterwards,
    // so it still tints the sprite.
    if (ReadSprite(properties, "listSprite", listSprite)) listColor = colors::white;
    properties.Read("listColor", listColor);
    properties.Read("chosenColor", chosenColor);
    properties.Read("itemHeight", itemHeight);
}

void Dropdown::OnAttached() {
    Control::OnAttached();
    list = nullptr;
    // The label node must exist and carry a Text; the caption also serves as the model for the
    // items' labels.
    caption = FindPart(labelPath, "Label")->Get<Text>();
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound below would be -1, and std::clamp needs a range that is not
    // reversed.
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // With three options, 7 becomes 2. The event is raised only if the clamped value differs from
    // the old one.
    const bool isNew = std::exchange(value, index) != index;
    ShowCaption();
    if (isNew) changed.Raise(value);
}

void Dropdown::ShowCaption() {
    // Load stores `value` unchecked, so it may lie outside the options; the caption then keeps the
    // text it has.
    if (value >= 0 && std::cmp_less(value, options.size())) caption->SetText(options[value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(GetNode());
    if (list || !canvas || options.empty()) return;

    // A clear sheet over the whole canvas closes the list at a click beside it.
    list = CreateImage("DropdownList", canvas->GetNode(), colors::clear)->GetNode();
    list->Add<Button>()->clicked.Add(this, &Dropdown::Close);
    // The button brought its PressFeedback along, so this has to follow the Add above.
    list->Get<PressFeedback>()->SetEnabled(false);

    const Ref<Image> window = CreateImage("Window", list, listColor);
    window->SetSprite(listSprite);
    // Must precede the content, which takes its width from the window.
    PlaceWindow(window->GetRect());

    const Ref<Rect> content = Node::Create("Content", window->GetNode())->Add<Rect>();
    const float height = itemHeight * static_cast<float>(options.size()) + 2 * gap;
    content->Pin({0.5f, 1}, Vec2(0), {window->GetRect().Size().x, height});
    for (int i = 0; std::cmp_less(i, options.size()); ++i) AddItem(content->GetNode(), i);
    window->GetNode().Add<ScrollView>();
}

// Under the drop-down and at its scale; above it when the canvas has no room below.
void Dropdown::PlaceWindow(Rect& window) const {
    const Node& node = GetNode();
    const Area own = Rect::AreaOf(&node);
    // With items 30 high, three options give 98 and ten give 203, the height of 6.5 items and two
    // gaps; the rest is reached by scrolling.
    const float height = itemHeight * std::min(static_cast<float>(options.size()), mostItemsInView) + 2 * gap;
    // Takes a height in the drop-down's own space to a point in the sheet's space, at the
    // drop-down's horizontal centre.
    const auto inList = [&](float y) { return list->ToLocal(node.ToWorld({own.At(Vec2(0.5f)).x, y, 0})); };
    const bool fitsBelow = inList(own.min.y - gap - height).y >= Rect::AreaOf(list.Get()).min.y;

    // The pivot is the edge next to the drop-down, the top one when the window hangs below, so the
    // window extends away from it.
    window.Pin({0.5f, fitsBelow ? 1 : 0}, Vec2(0), {own.Size().x, height});
    window.GetNode().SetLocalPosition(inList(fitsBelow ? own.min.y - gap : own.max.y + gap));
    // Divides out the sheet's scale: a drop-down at 2 in a sheet at 0.5 needs a local scale of 4.
    window.GetNode().SetLocalScale(node.Scale() / list->Scale());
}

void Dropdown::AddItem(Node& content, int index) {
    const Color color = index == value ? chosenColor : chosenColor.WithAlpha(chosenColor.a * restingAlpha);
    const Ref<Image> item = CreateImage(fmt::format("Item{}", index), content, color);
    // Offsets go down from the top of the content: with items 30 high, item 2 has its top edge at
    // -64.
    item->GetRect().Pin({0.5f, 1}, {0, -gap - itemHeight * static_cast<float>(index)},
                        {Rect::AreaOf(&content).Size().x - 2 * gap, itemHeight});
    item->GetNode().Add<Button>()->clicked.Add(this, &Dropdown::Choose, index);

    const Ref<Text> label = Node::Create("Label", item->GetNode())->Add<Text>();
    label->GetRect().FillParent({.left = textIndent, .right = textIndent});
    label->SetAlignment(caption->Alignment());
    label->SetFontSize(caption->FontSize());
    label->SetColor(caption->GetColor());
    label->SetText(options[index]);
}

void Dropdown::Choose(int index) {
    // Closes first, so that listeners of `changed` run when the list has been taken down.
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    // `list` is not reset here; Open relies on it testing as empty once the node is destroyed.
    if (list) list->DestroyNow();
}

// The list's canvas may be on its way out too, so the list is left to the end of the frame.
void Dropdown::OnHidden() {
    if (!list) return;
    // Hides the list for the rest of the frame, until the delayed destruction takes effect.
    list->SetActive(false);
    // Clears `list` at once, so Open can build a new one even before the old one is gone.
    std::exchange(list, nullptr)->Destroy();
}

}  // namespace engine
