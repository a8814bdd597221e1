#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"
#include "game/data/play/play_mode.h"

namespace game {

class CheckPointsMgr;
class GiftMgr;
class GuidePropMgr;
class HeavyWeapon;
class MainRole;
class NormalWeapon;
class Npc;
class NpcMgr;
struct GuideDataItem;
struct PlayerDataItem;
struct RunFigures;
struct SceneDataItem;
struct StageDataItem;
enum class SimType;
enum class UILogicType;

enum class FightState {
    None = 0,    // until the HUD is there
    Inited = 1,  // built, and waiting behind the ready panel
    Started = 2,
    Paused = 3,  // remembers the state that it interrupted
    Over = 4,    // evaluated; only a restart leads on from here
};

// The stage controller. Once a stage's scene has loaded it builds the craft, the HUD and whatever the play
// mode needs, then starts, pauses, evaluates, restarts and leaves the stage. Everything else reaches it
// through the static functions, which do nothing or answer an empty value outside a stage.
class FightManager : public engine::Component {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using Vec3 = engine::Vec3;

    // Sets up the stage that PlayerInfo names, unless one is running.
    static engine::Ref<FightManager> InitInstance();
    static bool IsInFightScene() { return static_cast<bool>(instance); }

    // --- State

    static FightState GetCurState();
    static bool IsFightInitedState() { return GetCurState() == FightState::Inited; }
    static bool IsShowReadyPanel();
    static bool IsDiyStage();

    // Whether sticks and remote buttons may act on the flight.
    static bool IsCanReceiveRemoteInput();
    static void PauseRemoteInput(bool pause);

    // Holds the craft, the enemies and, with Pause, the stage clock. Time itself runs on for all the rest.
    static void Pause(bool pause);
    static void DoPause(bool pause);
    static void PauseNpces();

    // The stage clock reports each of its steps here.
    static void OnTimeCountDown(float /*frameTime*/) {}

    // --- Ending, restarting and leaving

    static void OnFightEnd();
    static void OnMainRoleDie();

    // Restarts in place, behind a fade.
    static void PlayAgain();
    // Goes on to the stage that PlayerInfo now names, without ending the real flight.
    static void PlayNextStage();
    static void Quit();
    static void GoToFreeMode();
    // Destroys the controller together with all objects of the stage.
    static void Clear();

    // --- The craft

    static engine::Ref<MainRole> GetMainRole();
    static NodeRef GetPlayerTr();
    static float GetPlayerCurRealHeight();

    static void UpdatePlayerAngle(float pitch, float yaw, float roll);
    static void UpdatePlayerHeight(float height);
    static void UpdatePlayerPos(engine::Vec2 pos);
    static void UpdatePlayerAction(int ELEV, int RUDD, int THRO, int AILE);
    static void SetSimuMode(SimType simType);

    static void OnChangeFreeResetPoint(int index);
    static void ResetMainRoleToOrigin();
    static void ResetMainRoleWithNoFade();
    static void ResetMainRoleFaceNextTarget(float distance);
    // Puts the craft back to its origin; a race also starts over.
    static void ResetProgress();

    // --- Targets and weapons

    // The next checkpoint, the first remaining gift or the first enemy.
    static NodeRef GetNextTarget();

    static void Fire();
    static bool IsHeavyWeaponAimedTarget();
    static engine::Ref<Npc> GetLockedNpc(const engine::Ref<HeavyWeapon>& weapon);
    static engine::Ref<Npc> GetAimedNpc(const engine::Ref<NormalWeapon>& weapon);

    // --- Where a point of the world appears on the HUD

    // In the world of the UI camera, for effects that play in front of it.
    static Vec3 GetUIPosFromWorldPos(const Vec3& worldPos);
    // In canvas units from the middle of the screen, for the marks of one layout copy.
    static Vec3 GetSplitUIPos(const Vec3& worldPos, UILogicType logicType);

    // --- Lessons and the demo stage

    // Begins to watch for the end of a teaching step.
    static void StartGuide(const Row<GuideDataItem>& guideItem);
    // Ends the demo stage's camera show and hands the craft to the player.
    static void OnSkipDibaiRecord();
    // Removes the stage's trackside cameras, if it has any; no stage makes them yet.
    static void DestroyRecordCameras();

    // Places the stage row's guide props.
    void InitGuideInfo();

    void OnFrame() override;

private:
    // Set-up and play (fight_manager.cpp)
    static void LeaveEditView(engine::Node& controller);
    void Init();
    void InitMainRole();
    void RequestHud();
    void InitFightObjects();
    void InitCpMgr();
    void InitGiftMgr();
    void InitNpcMgr();
    float GetInitMarkHeight() const;
    void OnGameReady();
    bool HasNothingToPlayFor() const;
    void ShowGuideProps() { ActiveGuideRoot(true); }
    void ActiveCpRoot(bool active);
    void ActiveGiftRoot(bool active);
    void ActiveNpcRoot(bool active);
    void ActiveGuideRoot(bool active);
    void PlaceBeforeFirstTarget();
    void LayOutAheadOfDrone();
    void OnPause(bool pause);
    void Reset();
    void OnRecordPlayOver();
    NodeRef GetNextFaceTarget() const;

    // The evaluation (fight_manager_results.cpp)
    void OnFightOver();
    bool IsEvaluated() const;
    void HoldBehindResult();
    RunFigures MeasureRun() const;
    int GetFightScore() const;
    int GetCollectScore() const;
    void CheckFightResult();
    void CheckCollecttionResult();
    void CheckCrossingResult();
    void CheckCrossSkyResult();
    void CheckCrossGroundResult();
    void CheckDiyCrossingResult();
    void OnBattleLose(bool scoreOk, bool leftHpOk) { OpenLosePanel({scoreOk, leftHpOk}); }
    void OnClollectModeLose(bool scoreOk) { OpenLosePanel({scoreOk}); }
    void OnSkyCrossingLose(bool isTimeOk) { OpenLosePanel({isTimeOk}); }
    void OnGroundCrossingLose(bool isTimeOk) { OpenLosePanel({isTimeOk}); }
    void OpenLosePanel(std::vector<int> resultInfo);

    // Restarting and leaving (fight_manager_leaving.cpp)
    static void DelayQuit();
    static void DelayRePlay();
    void ReInit();
    void DelayReInit();
    void OnReInitFinished();

    // The checks of teaching steps (fight_manager_teaching.cpp)
    void StartTeaching(const Row<GuideDataItem>& guideItem);
    void StartMoveCheck(const Vec3& direction);
    bool IsGuideStepDone() const;

    static inline engine::Ref<FightManager> instance;
    static inline float yPosAspect = 0;  // squeezes marks into the eye pictures; worked out on first use

    NodeRef playerRootTr;
    NodeRef npcRootTr;
    NodeRef giftRootTr;
    NodeRef cpRootTr;
    NodeRef guideRootTr;
    NodeRef playerTr;

    Row<StageDataItem> curStageData;
    Row<SceneDataItem> curSceneData;
    Row<PlayerDataItem> curPlayerData;
    PlayMode curPlayMode = PlayMode::None;

    // A stage has the one manager that its play mode needs, or none.
    engine::Ref<MainRole> mainRole;
    engine::Ref<NpcMgr> npcMgr;
    engine::Ref<CheckPointsMgr> cpMgr;
    engine::Ref<GiftMgr> giftMgr;
    engine::Ref<GuidePropMgr> guidePropMgr;

    FightState curState = FightState::None;
    FightState preState = FightState::None;
    bool isReadyPanelShow = false;
    bool canReceiveRemoteInput = false;

    // Moving steps ask for the two ways along an axis in turn.
    Row<GuideDataItem> curGuideData;
    bool teachForward = false;
    bool teachLeft = false;
    bool canCheckMove = false;
    Vec3 moveStartPos{};
    Vec3 moveForward{};
};

}  // namespace game
