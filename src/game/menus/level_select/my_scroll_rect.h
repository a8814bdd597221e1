#pragma once

#include "engine/ui/widgets/scroll_view.h"
#include "game/core/app/callback.h"

namespace game {

// A scroll view that also reports its drags, each after it has handled it.
//
//     <MyScrollRect/>
class MyScrollRect : public engine::ScrollView {
public:
    void SetBeginStart(Callback action, std::any args = {}) {
        OnDragStart = {std::move(action), std::move(args)};
    }
    void SetDraging(Callback action, std::any args = {}) { OnDraging = {std::move(action), std::move(args)}; }
    void SetDragEnd(Callback action, std::any args = {}) { OnDragEnd = {std::move(action), std::move(args)}; }

    void StopMovement() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    // A turn of the wheel is reported as a drag.
    void OnWheel(const engine::PointerEvent& event) override;

    Callback OnStopMovement;

private:
    BoundCallback OnDragStart;
    BoundCallback OnDraging;
    BoundCallback OnDragEnd;
};

}  // namespace game
