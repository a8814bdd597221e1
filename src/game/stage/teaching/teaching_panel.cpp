/*
 * Plays a guide's list of steps, with stepCount as the place in it and tipsType as the kind of the
 * step on show. ShowPanel is the hub: it picks the next step, shows it as a sentence, a tour of
 * the controller or a task, and starts the routine that carries the lesson on. Sentences and tours
 * lead back to ShowPanel by a timer or a tap, while the rest, save the stop step, go to
 * FightManager after a short wait. The waits are routines, so StopRoutines must come before a new
 * step starts its own.
 */
#include "game/stage/teaching/teaching_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_id.h"
#include "game/stage/fight_manager.h"
#include "game/stage/teaching/guide_event.h"
#include "game/stage/teaching/teach_conect.h"
#include "game/stage/teaching/teaching_bubbles.h"

namespace game {

using engine::Routine;
using engine::Seconds;

namespace {

// Open(PlayMode) counts up from the first of these by the mode's distance from
// TakeOnOffTeachingMode, so they must stay consecutive and in the order of the modes.
constexpr int takeOffGuide = 1;
constexpr int movingGuide = 2;
constexpr int connectionGuide = 3;

constexpr int firstTipNumber = 2;
constexpr float tipFadeSeconds = 0.7f;
constexpr float tipDelaySeconds = 0.8f;    // a look at the picture before there is anything to read
constexpr float checkDelaySeconds = 1.5f;  // time to read a task before it can be passed

// During a task the remote controller makes way for the view.
constexpr float asideX = 350;
constexpr float asideScale = 0.5f;
constexpr float slideSeconds = 0.5f;
// Must not fall below slideSeconds: the shade and the tips wait for the scaling alone and would
// otherwise appear while the controller still moves.
constexpr float scaleSeconds = 0.6f;

constexpr float centimetresPerMetre = 100;

}  // namespace

void TeachingPanel::Open(PlayMode teachingType) {
    if (!FightConsts::IsTeachingMode(teachingType))
        return Logger::LogError(" teachingType is not valid type!");
    // The mode right after TakeOnOffTeachingMode gives 1 + 1 = 2, the moving guide.
    Open(takeOffGuide + static_cast<int>(teachingType) - static_cast<int>(PlayMode::TakeOnOffTeachingMode));
}

void TeachingPanel::Open(int guideType) {
    iGuideType = guideType;
    Panel::Open();
}

void TeachingPanel::GoNext() {
    if (!instance) return;
    // Drops the current step's timer first; left running, it would call ShowPanel later and cut
    // short the step shown now.
    instance->StopRoutines();
    instance->ShowPanel();
}

void TeachingPanel::ShowExitPanel() {
    if (instance) instance->At("Exit")->SetActive(true);
}

// --- Set-up

void TeachingPanel::OnInit() {
    InitElements();
    GetNode().MoveToFront();
    InitData();
}

void TeachingPanel::InitElements() {
    beginGo = At("Begin");
    remoteTeachingGo = At("RemoteTeaching");
    remoteAlphaGo = At("RemoteTeaching/BG");
    remoteDesAddConGo = At("RemoteTeaching/AddContent");
    skipBtnGo = At("Skip");
    heightText = At("CurHeightText");
    tipArr = At("RemoteTeaching/Tips")->Children();

    BindClick("Skip", &TeachingPanel::OnSkip);
    BindClick("BG", &TeachingPanel::OnBackground);
    // No turns down another round and quits; Yes starts the same guide again from iGuideType,
    // which is static and so does not depend on a panel instance.
    BindClick("Exit/NoBtn", [] { FightManager::Quit(); });
    BindClick("Exit/YesBtn", [] {
        Clear();
        Open(iGuideType);
    });

    SetButtonText("Skip", LanguageId::GAME_SKIP);
    SetButtonText("Exit", LanguageId::TEACH_AGAIN);
    SetButtonText("Exit/YesBtn", LanguageId::APP_QUIT_ENSURE);
    SetButtonText("Exit/NoBtn", LanguageId::APP_QUIT_CANCEL);
}

void TeachingPanel::InitData() {
    if (iGuideType == takeOffGuide || iGuideType == movingGuide) {
        listNowGuideItem = GuideDataMgr::GetDataItemByType(iGuideType);
        StartRoutine(ShowPanelAfter(0));
    } else if (iGuideType == connectionGuide) {
        // This guide leaves listNowGuideItem empty, so GoNext shows no step and background taps do
        // nothing here.
        const NodeRef pages = At("TeachConect");
        pages->SetActive(true);
        pages->Add<TeachConect>()->Init(GuideDataMgr::GetDataItemByType(iGuideType));
    } else {
        Logger::LogError("Did not have this type!iGuideType=3");
    }
}

// --- Steps

void TeachingPanel::ShowPanel() {
    if (stepCount >= listNowGuideItem.size()) return;
    const Step step = listNowGuideItem[stepCount];
    // Read before tipsType changes: a tour after a task first has to bring the controller back
    // from the side.
    const bool followsTask = IsTask(tipsType);
    tipsType = KindOf(*step);
    remoteDesAddConGo->SetActive(false);

    if (tipsType == GuideEvent::GuideStop) {
        // stepCount stays on the stop step, so another ShowPanel would come to the exit question
        // again.
        StopGuide();
        return ShowExitPanel();
    }

    ++stepCount;
    if (tipsType == GuideEvent::GuideStart) return ShowSentence(step);
    if (IsRemoteTour(tipsType)) return ShowRemoteTour(step, followsTask);

    // Has to come before the routines below, which it would otherwise stop. It already sees the
    // new tipsType, so a task keeps its parts on screen.
    StopGuide();
    if (IsTask(tipsType)) ShowTask(step);
    StartRoutine(StartCheckLater(step));
}

void TeachingPanel::ShowSentence(const Step& step) {
    beginGo->SetActive(false);
    remoteTeachingGo->SetActive(false);
    StartRoutine(SetTipsContent(beginGo, DescriptionDataMgr::GetDescritionById(step->descId)));
    StartRoutine(ShowPanelAfter(static_cast<float>(step->guideTime) + fDelayTime));
}

void TeachingPanel::ShowRemoteTour(const Step& step, bool followsTask) {
    ShowRemote(tipsType == GuideEvent::GuideRemoteCtrl);
    if (followsTask) {
        SlideRemote(0, 1).OnComplete([shade = remoteAlphaGo] { shade->SetActive(true); });
        StartRoutine(ShowTipsAfterSlide(step));
    } else {
        ShowTips(step);
    }
    StartRoutine(ShowPanelAfter(static_cast<float>(step->guideTime) + fDelayTime));
}

void TeachingPanel::ShowTask(const Step& step) {
    ShowRemote(true);
    remoteAlphaGo->SetActive(false);
    SlideRemote(asideX, asideScale);
    StartRoutine(ShowTipsAfterSlide(step));
}

void TeachingPanel::ShowRemote(bool front) {
    beginGo->SetActive(false);
    remoteTeachingGo->SetActive(true);
    remoteTeachingGo->At("Remote")->SetActive(front);
    remoteTeachingGo->At("RemoteBack")->SetActive(!front);
    for (const NodeRef& tip : tipArr) tip->SetActive(false);
}

engine::Tween TeachingPanel::SlideRemote(float x, float scale) {
    // A slide still under way would pull against the new one.
    engine::Tween::KillOf(*remoteTeachingGo);
    engine::tween::MoveLocalX(*remoteTeachingGo, x, slideSeconds);
    return engine::tween::Scale(*remoteTeachingGo, engine::Vec3(scale), scaleSeconds);
}

void TeachingPanel::StopGuide() {
    StopRoutines();
    if (IsTask(tipsType)) return;
    for (const NodeRef& part : {beginGo, remoteTeachingGo, skipBtnGo}) part->SetActive(false);
}

Routine TeachingPanel::ShowPanelAfter(float seconds) {
    co_await Seconds(seconds);
    ShowPanel();
}

// Takes the step by value because the coroutine outlives the local variable in ShowPanel that it
// is called with.
Routine TeachingPanel::StartCheckLater(Step step) {
    co_await Seconds(checkDelaySeconds);
    FightManager::StartGuide(step);
}

// --- Tips

Routine TeachingPanel::ShowTipsAfterSlide(Step step) {
    co_await Seconds(scaleSeconds);
    ShowTips(step);
    if (IsTask(tipsType)) ShowAdditionalText(step);
    if (tipsType == GuideEvent::GuideRightShowToHeight) {
        isCount = true;
        limitHeight = MetresOf(*step);
    }
}

// One tip tells the step's whole description; several share out its ids, and show only when there is one for
// each of them.
void TeachingPanel::ShowTips(const Step& step) {
    const auto numbers = StringHelper::GetInfoListBySymbol(step->tipsId, ',');
    if (numbers.size() == 1) return EffectShow(ParseInt(numbers[0]), step->descId);
    // Ids pair up by position: tips "2,4" with texts "7,9" put text 7 on tip 2 and text 9 on tip
    // 4, while "2,4" with "7" shows nothing.
    const auto descIds = StringHelper::GetInfoListBySymbol(step->descId, ',');
    if (numbers.size() != descIds.size()) return;
    for (size_t i = 0; i < numbers.size(); ++i) EffectShow(ParseInt(numbers[i]), descIds[i]);
}

void TeachingPanel::EffectShow(int tipNumber, const std::string& descId) {
    // Tips are numbered from 2, so 2 is the first child of "RemoteTeaching/Tips". With five
    // children, 2 to 6 are valid and 1 or 7 is passed over.
    const int index = tipNumber - firstTipNumber;
    if (index < 0 || index >= std::ssize(tipArr)) return;
    const NodeRef& tip = tipArr[index];
    tip->SetActive(true);
    StartRoutine(SetTipsContent(tip, DescriptionDataMgr::GetDescritionById(descId)));

    const auto group = tip->Get<engine::CanvasGroup>();
    group->SetAlpha(0);
    engine::tween::Fade(*group, 1, tipFadeSeconds);
}

Routine TeachingPanel::SetTipsContent(NodeRef bubble, std::string text) {
    fDelayTime = IsRemoteTour(tipsType) ? tipDelaySeconds : 0;
    if (IsRemoteTour(tipsType)) bubbles::FoldTip(*bubble);
    co_await Seconds(fDelayTime);

    if (tipsType == GuideEvent::GuideStart) {
        bubbles::UnfoldSentence(*bubble, text);
    } else if (IsRemoteTour(tipsType)) {
        bubbles::UnfoldTip(*bubble, text);
    } else {
        bubbles::SetText(*bubble, text);
    }
}

void TeachingPanel::ShowAdditionalText(const Step& step) {
    if (step->desAddId.empty()) return Logger::LogError("desAddId is null!");
    remoteDesAddConGo->SetActive(true);
    SetText("RemoteTeaching/AddContent/content", DescriptionDataMgr::GetDescritionById(step->desAddId));
}

void TeachingPanel::OnFrame() {
    if (!isCount) return;
    // With a limit of 10 and a height of 7.346, 2.654 is left and the text reads 2.65m. At zero or
    // below isCount goes false, which hides the text and lets later frames return at once.
    const float toClimb = limitHeight - FightManager::GetPlayerCurRealHeight();
    isCount = toClimb > 0;
    heightText->SetActive(isCount);
    // The drone gives its height in centimetres; the rounding keeps the float's noise off the screen.
    const float shown = std::round(toClimb * centimetresPerMetre) / centimetresPerMetre;
    SetText("CurHeightText", fmt::format("{}m", shown));
}

// --- Buttons

void TeachingPanel::OnSkip() {
    // A task has nothing to put away, and without its wait the check that ends it would never start.
    if (!IsTask(tipsType)) StopGuide();
}

void TeachingPanel::OnBackground() {
    // The controller's back cannot be tapped away, but once it is skipped only a tap can lead on.
    const bool isSkippedTour = IsRemoteTour(tipsType) && !remoteTeachingGo->IsActive();
    // Relies on the order of GuideEvent: the kinds up to GuideRemoteCtrl take taps.
    const bool takesTaps = tipsType <= GuideEvent::GuideRemoteCtrl || isSkippedTour;
    // The bound is checked here because GoNext stops the routines first: a tap on the last step
    // would cancel its wait and show nothing new.
    if (takesTaps && stepCount < listNowGuideItem.size()) GoNext();
}

}  // namespace game
