#pragma once

#include "game/stage/course/check_point_base.h"

namespace game {

// A ring. The craft passes it by touching an entry part and then an exit part.
class CrossCheckPoint : public CheckPointBase {
public:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace game
