/*
 * Notices when a teaching step is done and moves the lesson on. StartTeaching keeps the step's row
 * and, by its kind, starts a timer or notes the craft's position and the wanted direction. OnFrame
 * then checks the craft's height or travel against the row, and both ways end in
 * TeachingPanel::GoNext.
 */
#include "game/core/app/time_manager.h"
#include "game/core/helpers/logger.h"
#include "game/data/config/fight_consts.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "game/stage/teaching/guide_event.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {

void FightManager::StartGuide(const Row<GuideDataItem>& guideItem) {
    if (instance) instance->StartTeaching(guideItem);
}

void FightManager::StartTeaching(const Row<GuideDataItem>& guideItem) {
    if (!guideItem) return Logger::LogError("guideItem is null! ");
    curGuideData = guideItem;

    const GuideEvent kind = KindOf(*guideItem);
    if (IsTimedPractice(kind)) {
        // Bound to this stage, so that a timer left running cannot hurry the next lesson along.
        TimeManager::RunAfterTime(static_cast<float>(guideItem->guideTime),
                                  engine::Bind(this, [] { TeachingPanel::GoNext(); }));
    } else if (kind == GuideEvent::GuideRightShowFowardBack) {
        // The flag starts false and flips with each request, so the first asks for forward, the
        // second for back and the third for forward again.
        teachForward = !teachForward;
        StartMoveCheck(teachForward ? playerTr->Forward() : -playerTr->Forward());
    } else if (kind == GuideEvent::GuideRightShowLeftRight) {
        teachLeft = !teachLeft;
        StartMoveCheck(teachLeft ? -playerTr->Right() : playerTr->Right());
    }
}

void FightManager::StartMoveCheck(const Vec3& direction) {
    moveStartPos = playerTr->Position();
    // The direction is fixed at the start, so turning the craft during the step does not turn the
    // goal.
    moveForward = direction;
    canCheckMove = true;
}

void FightManager::OnFrame() {
    if (!curGuideData || !FightConsts::IsTeachingMode(curPlayMode) || !IsGuideStepDone()) return;
    // The step is cleared before GoNext, so that a step begun from there keeps its own row and
    // check.
    canCheckMove = false;
    curGuideData = nullptr;
    TeachingPanel::GoNext();
}

bool FightManager::IsGuideStepDone() const {
    switch (KindOf(*curGuideData)) {
        case GuideEvent::GuideRightShowToHeight:
            return mainRole->GetRealHeight() >= MetresOf(*curGuideData);
        case GuideEvent::GuideRightShowFowardBack:
        case GuideEvent::GuideRightShowLeftRight:
            // Only travel along the wanted direction counts. With direction (0, 0, 1) and a goal
            // of 2.5 metres, a move of (3, 0, 2) gives 2 and is not enough, while a move the
            // opposite way gives a negative value.
            return canCheckMove &&
                   glm::dot(playerTr->Position() - moveStartPos, moveForward) > MetresOf(*curGuideData);
        case GuideEvent::GuideRightShowFall:
            return mainRole->GetRealHeight() <= mainRole->GetOriginHeight();
        default:
            // Timed steps end up here; their timer ends them instead.
            return false;
    }
}

}  // namespace game
