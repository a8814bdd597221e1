#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/ui/ui_component.h"

namespace game {

// Brings in a won stage's result piece by piece: the three conditions, then each one's done mark, followed
// by a falling star if it was met, and at last the buttons. The template names the pieces by their paths:
//
//     <SuccessPanelAni content1="Done1/content" eftDone1="Done1/BG" eftStar1="../effectStar/Star1"
//                      btn1="../btn/back" .../>          up to content3, eftDone3, eftStar3 and btn4
class SuccessPanelAni : public UIComponent {
public:
    static constexpr size_t starCount = 3;

    void Play(const std::vector<int>& doneList, bool isDiy);

    void Load(const engine::Properties& properties) override;

private:
    void InitTween(const std::vector<int>& doneList, bool isDiy);
    void Reset();
    void AppendButtons(engine::Tween sequence, bool isDiy);

    // The fall of the first star that is not yet taken; empty for a condition that was not met.
    engine::Tween StarPlay(bool isMet);
    static engine::Tween Set(engine::Node& star);

    std::array<std::string, starCount> contents;
    std::array<std::string, starCount> eftDones;
    std::array<std::string, starCount> eftStars;
    std::array<std::string, 4> btns;
};

}  // namespace game
