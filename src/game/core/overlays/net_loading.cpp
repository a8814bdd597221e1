/*
 * Combines two reasons for showing one overlay, a lost link and a video problem, and keeps its
 * spinner turning. Show and ShowVideoProblem store their part and leave it to Refresh to decide
 * what is seen. Both do nothing until GetInStance has created the instance.
 */
#include "game/core/overlays/net_loading.h"

#include "game/core/ui/ui_manager.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

constexpr float degreesPerFrame = -10;  // clockwise

}  // namespace

engine::Ref<NetLoading> NetLoading::GetInStance() {
    if (instance || !UIManager::UILoadingRootTr()) return instance;
    instance = UIManager::UILoadingRootTr()->At("NetLoading")->Add<NetLoading>();
    instance->copies.Attach(instance->GetNode());
    return instance;
}

void NetLoading::Show(bool show, std::string_view msg) {
    if (instance) instance->UpdateUI(show, msg);
}

void NetLoading::ShowVideoProblem(std::string_view problem) {
    if (!instance || instance->videoProblem == problem) return;
    instance->videoProblem = problem;
    instance->Refresh();
}

void NetLoading::UpdateUI(bool show, std::string_view msg) {
    isLinkDown = show;
    linkMessage = msg.empty() ? LanguageDataMgr::GetDefaultNetLoadingMsg() : std::string(msg);
    Refresh();
}

void NetLoading::Refresh() {
    Active(isLinkDown || !videoProblem.empty());
    // The link message wins, but the problem stays stored and shows again once the link is back.
    const std::string& text = isLinkDown ? linkMessage : videoProblem;
    copies.ForCurrent([&](NetLoadingLogic& copy) { copy.SetText("Text", text); });
    copies.ShowCurrent();
}

void NetLoading::OnFrame() {
    copies.ForEach(&NetLoadingLogic::Turn);
}

void NetLoading::NetLoadingLogic::Turn() {
    // A full turn takes 36 frames, so the speed follows the frame rate.
    rotGo->Rotate({0, 0, degreesPerFrame});
}

}  // namespace game
