#pragma once

#include <array>

#include "engine/scene/component.h"

namespace game {

// Sends a pulse of light along seven images, again and again. The images are its node's first children.
//
//     <ImageScroll/>
class ImageScroll : public engine::Component {
public:
    void OnAttached() override;
    void OnAdded() override;

    std::array<engine::Ref<engine::Node>, 7> goIns;

private:
    void StartPulse(size_t index);
};

}  // namespace game
