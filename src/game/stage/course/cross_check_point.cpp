#include "game/stage/course/cross_check_point.h"

namespace game {

void CrossCheckPoint::OnEnter() {
    if (isLogicActive) enteredNum = 1;
}

void CrossCheckPoint::OnExit() {
    if (!isLogicActive || enteredNum == 0) return;
    enteredNum = 0;
    OnPass();
    OnDie();  // the pass has made it inactive, so this reports no crash
}

}  // namespace game
