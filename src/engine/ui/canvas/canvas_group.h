#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades a node with all its descendants, and can let the pointer pass through them.
//
//     <CanvasGroup alpha="1" blocksPointer="true"/>
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    void Load(const Properties& properties) override;
    void SetAnimated(std::string_view property, const Vec4& value) override;  // "alpha"

private:
    float alpha = 1;
    bool blocksPointer = true;
};

}  // namespace engine
