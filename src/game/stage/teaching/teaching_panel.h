#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/ui/panel.h"
#include "game/data/handle.h"
#include "game/data/play/play_mode.h"

namespace game {

struct GuideDataItem;
enum class GuideEvent;

// Leads the player through a lesson: the guide table's steps, one after the other. A step that only explains
// goes on by itself or with a tap; one that has the player fly is handed to FightManager, which calls GoNext
// when it is done. The connection guide lives on this panel too, and is run by TeachConect.
class TeachingPanel : public Panel<TeachingPanel> {
public:
    static constexpr auto templatePath = "GameUI/TeachingUI";

    static void Open(PlayMode teachingType);
    // 1 is taking off and landing, 2 moving and turning, 3 connecting.
    static void Open(int guideType);

    static void GoNext();
    static void ShowExitPanel();

    void OnFrame() override;

private:
    using NodeRef = engine::Ref<engine::Node>;
    using Step = Row<GuideDataItem>;

    void OnInit() override;
    void OnReopen() override { GetNode().MoveToFront(); }
    void InitElements();
    void InitData();

    void ShowPanel();
    void ShowSentence(const Step& step);
    void ShowRemoteTour(const Step& step, bool followsTask);
    void ShowTask(const Step& step);
    void ShowRemote(bool front);
    engine::Tween SlideRemote(float x, float scale);
    void StopGuide();

    void ShowTips(const Step& step);
    void EffectShow(int tipNumber, const std::string& descId);
    void ShowAdditionalText(const Step& step);

    engine::Routine ShowPanelAfter(float seconds);
    engine::Routine ShowTipsAfterSlide(Step step);
    engine::Routine StartCheckLater(Step step);
    engine::Routine SetTipsContent(NodeRef bubble, std::string text);

    void OnSkip();
    void OnBackground();

    static inline int iGuideType = 0;

    NodeRef beginGo;
    NodeRef remoteTeachingGo;
    NodeRef remoteAlphaGo;
    NodeRef remoteDesAddConGo;
    NodeRef skipBtnGo;
    NodeRef heightText;
    std::vector<NodeRef> tipArr;

    std::vector<Step> listNowGuideItem;
    size_t stepCount = 0;  // the next step to show
    GuideEvent tipsType{};
    float fDelayTime = 0;  // how long the current step's bubbles wait before they unfold

    bool isCount = false;  // the metres still to climb are on show
    float limitHeight = 0;
};

}  // namespace game
