#pragma once

#include <vector>

#include "game/core/ui/ui_component.h"
#include "game/data/handle.h"

namespace game {

class TeachContentDrag;
struct GuideDataItem;

// The connection guide: three pages on a strip, turned with the arrows or by swiping. The last one has the
// button that leads back to the main menu.
class TeachConect : public UIComponent {
public:
    // One row for each page.
    void Init(const std::vector<Row<GuideDataItem>>& pages);

    void LeftClick();
    void RightClick();
    static void OnPauseClick();
    static void OnExitClick();

private:
    static constexpr int pageCount = 3;

    bool TurnTo(int page);
    void ShowPlace();

    engine::Ref<TeachContentDrag> teachConnectDrag;
    int index = 0;
};

}  // namespace game
