#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class Text3D;
}  // namespace engine

namespace game {

// Shows the seconds that a time-limited gift has left, on the boards "TimeCount/front" and "TimeCount/back".
// With each new number a dial swells behind it and then runs down. A gift without boards shows nothing.
class GiftTimeItem : public engine::Component {
public:
    void UpdateTime(int seconds);

    void OnShown() override;

private:
    struct Board {
        engine::Ref<engine::Text3D> number;
        engine::Ref<engine::MeshRenderer> dial;
    };

    void Pulse();
    void SetDialProgress(float progress);
    void ResetDials();

    std::vector<Board> boards;
    std::optional<int> shownSeconds;
};

}  // namespace game
