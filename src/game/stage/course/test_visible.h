#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Tells whether a camera drew the renderer on its node in the last frame.
class TestVisible : public engine::Component {
public:
    // Watches whichever camera shows the pilot's view; in the goggle layout that is the left eye's.
    void Init();
    void Init(std::string camName);
    static std::string GetCurCamName();

    void OnWillDraw(engine::Camera& camera) override;
    void OnFrame() override;

    bool isVisibale = false;

private:
    std::string curCamName;
    bool isPlaying = false;  // it follows the pilot's view
    bool wasDrawn = false;   // since the last frame's check
};

}  // namespace game
