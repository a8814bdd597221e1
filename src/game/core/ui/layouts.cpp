#include "game/core/ui/layouts.h"

#include "game/data/profile/player_info_store.h"

namespace game {

bool Layouts::IsGoggleMode() {
    return PlayerInfoStore::displayMode() == DisplayMode::Lumen5;
}

Layouts::Layouts(engine::Node& panel)
    : roots{panel.At("Normal"), panel.At("Goggle/Left"), panel.At("Goggle/Right")},
      goggle(panel.At("Goggle")) {}

void Layouts::ShowCurrent() const {
    Root(UILogicType::NormalPart)->SetActive(!IsGoggleMode());
    goggle->SetActive(IsGoggleMode());
}

}  // namespace game
