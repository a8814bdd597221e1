/*
 * Runs a callback inside engine::Guard, so that its exceptions stop there.
 */
#include "game/core/app/callback.h"

#include "engine/scene/log.h"

namespace game {

void CallGuarded(Callback callback, std::any args) {
    engine::Guard([&] { callback(args); });
}

}  // namespace game
