#include "game/core/app/scene_loading.h"

#include "engine/assets/scenes.h"
#include "game/core/app/callback.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/texts/language_id.h"

namespace game {
namespace {

constexpr float barAtStart = 0.5f;  // the first half of the bar belongs to whatever led to the load

}  // namespace

void SceneLoading::LoadScene(std::string sceneName, std::function<void()> callback) {
    if (!instance) return;
    UILoading::UpdateUIWithLanguageId(barAtStart, LanguageId::PROGRESS_LOADING_MSG_DEFAULT);
    instance->DoLoadScene(std::move(sceneName), std::move(callback));
}

void SceneLoading::DoLoadScene(std::string sceneName, std::function<void()> callback) {
    StartRoutine(LoadRoutine(std::move(sceneName), std::move(callback)));
}

void SceneLoading::OnAdded() {
    BecomeReady();
    UILoading::UpdateUI(0.2f);
}

void SceneLoading::OnFrame() {
    if (asyLoadOpt) UILoading::UpdateUI(engine::Lerp(barAtStart, 1.0f, asyLoadOpt->Progress()));
}

engine::Routine SceneLoading::LoadRoutine(std::string sceneName, std::function<void()> callback) {
    const auto load = asyLoadOpt = engine::Scenes::LoadAsync(sceneName);
    co_await engine::Finished(load);
    UILoading::UpdateUI(1);
    CallGuarded(callback);
    if (asyLoadOpt == load) asyLoadOpt = nullptr;  // unless a later load has taken over the bar
}

}  // namespace game
