#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Sprite;

// While enabled, hides whatever of its node's descendants lies outside the node's rectangle, from the eye and
// from the pointer. The node's own graphic is drawn as usual.
//
//     <Mask/>                          the plain rectangle
//     <Mask sprite="Common/circle"/>   the alpha of a sprite stretched over it; of nested ones the innermost
class Mask : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    void Load(const Properties& properties) override;

private:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
