#include "game/core/constants/config.h"

#include "engine/platform/application.h"

namespace game {

std::string Config::bbsAuthSavedPath() {
    return engine::Application::PersistentFolder() / "auth.bin";
}

std::string Config::recordCaptureSavedPath() {
    return engine::Application::PersistentFolder() / "record.bin";
}

}  // namespace game
