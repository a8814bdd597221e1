#pragma once

namespace game {

enum class CopterType { K140 = 4, T330 = 5 };

// Introduces one model.
class CopterIntroPanel {
public:
    static void Open(CopterType /*type*/) {}
};

}  // namespace game
