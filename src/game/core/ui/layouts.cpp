/*
 * Finds a panel's copies, shows the layout that the profile's display mode asks for, and maps a
 * node in one eye's copy to its twin in the other.
 */
#include "game/core/ui/layouts.h"

#include "game/data/profile/player_info_store.h"

namespace game {

bool Layouts::IsGoggleMode() {
    return PlayerInfoStore::displayMode() == DisplayMode::Lumen5;
}

Layouts::Layouts(engine::Node& panel)
    : roots{panel.At("Normal"), panel.At("Goggle/Left"), panel.At("Goggle/Right")},
      goggle(panel.At("Goggle")) {}

// The copies are built from one template, so a place is a path of child indices, whatever the names.
engine::Ref<engine::Node> Layouts::OtherEye(const engine::Node& node) {
    std::vector<int> indices;
    for (const engine::Node* at = &node; const engine::Node* parent = at->ParentPointer(); at = parent) {
        const bool isEye = at->Name() == "Left" || at->Name() == "Right";
        if (isEye && parent->Name() == "Goggle") {
            engine::Ref<engine::Node> other = parent->Find(at->Name() == "Left" ? "Right" : "Left");
            // The indices were gathered from the node upwards, so they are replayed backwards. For
            // the third child of Left's first child they are {2, 0}, and the walk takes child 0,
            // then child 2.
            for (auto index = indices.rbegin(); other && index != indices.rend(); ++index) {
                // A place that the other copy lacks ends the walk with null.
                other = *index < other->ChildCount() ? other->Child(*index) : nullptr;
            }
            return other;
        }
        indices.push_back(at->SiblingIndex());
    }
    return nullptr;
}

void Layouts::ShowCurrent() const {
    Root(UILogicType::NormalPart)->SetActive(!IsGoggleMode());
    goggle->SetActive(IsGoggleMode());
}

}  // namespace game
