#pragma once

#include "engine/scene/node.h"

namespace game {

// Holds the object that casts the craft's shadow at the local rotation it was set up with.
class PlayerShadow : public engine::Component {
public:
    void Init() { originQua = GetNode().LocalRotation(); }
    void OnLateFrame() override { GetNode().SetLocalRotation(originQua); }

private:
    engine::Quat originQua;
};

}  // namespace game
