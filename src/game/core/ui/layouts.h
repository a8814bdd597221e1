#pragma once

#include <array>

#include "engine/scene/node.h"

namespace game {

// Which of a panel's three copies something serves.
enum class UILogicType { NormalPart = 0, GoggleLeft = 1, GoggleRight = 2 };

inline constexpr std::array allLogicTypes{UILogicType::NormalPart, UILogicType::GoggleLeft,
                                          UILogicType::GoggleRight};

// The two layouts of a panel: its child "Normal" fills the screen, and "Goggle" holds "Left" and "Right",
// one copy for each eye. The profile's display mode says which of the two is shown.
class Layouts {
public:
    static bool IsGoggleMode();
    // Whether that copy belongs to the current display mode.
    static bool IsCurrent(UILogicType type) { return (type != UILogicType::NormalPart) == IsGoggleMode(); }

    Layouts() = default;
    explicit Layouts(engine::Node& panel);

    engine::Ref<engine::Node> Root(UILogicType type) const { return roots[static_cast<size_t>(type)]; }
    engine::Ref<engine::Node> GoggleRoot() const { return goggle; }

    // Shows the layout of the current display mode and hides the other.
    void ShowCurrent() const;

    // The node at the same place in the other eye's copy, for a node inside one of them; none elsewhere.
    static engine::Ref<engine::Node> OtherEye(const engine::Node& node);

private:
    std::array<engine::Ref<engine::Node>, 3> roots;
    engine::Ref<engine::Node> goggle;
};

}  // namespace game
