#pragma once

#include <string>

#include "engine/ui/canvas/rect.h"

namespace engine {

// Keeps its node just as high, or as wide, as a text needs: for paragraphs and speech bubbles.
//
//     <FitToText text="Label" side="height|width" extra="24"/>
//
//     text    the path of the text's node; this node by default
//     extra   added to what the text needs
class FitToText : public Component {
public:
    void Fit();

    void Load(const Properties& properties) override;
    void OnAttached() override { GetNode().GetOrAdd<Rect>(); }
    void OnLateFrame() override { Fit(); }

private:
    struct Measured {
        std::string text;
        float fontSize = 0;
        float width = 0;

        bool operator==(const Measured&) const = default;
    };

    std::string textPath;
    int axis = 1;
    float extra = 0;
    Measured measured;
};

}  // namespace engine
