/*
 * Fills and drives the card of a chosen stage. SetData shows the stage through Fill and then
 * writes it to the play state through ChooseForFlight, while Fill alone changes only the card. The
 * save family, worked out from the play mode and the stage row, selects together with curIndex the
 * record whose score, times and stars GetStageInfo displays. Play writes the choice once more and
 * loads the scene, so a stage must have been filled in before the card is opened or Play is used.
 */
#include "game/menus/level_select/stage_info_mgr.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "game/core/app/scene_loading.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_data.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/level_select/star_row.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/records/player_rank_panel.h"
#include "game/stage/fight_manager.h"

namespace game {
namespace {

// Each of these blocks is its own title, with the words on its child "Text".
constexpr auto goalBlock = "Content/Content/content1";
constexpr auto starBlock = "Content/Content/content2";
constexpr auto rangeBlock = "Content/Content/content3";
constexpr auto freeBlock = "Content/FreeInfo";

// Likewise, with the figure on the child "score".
const std::string highScore = "Content/Normal/Result/HightScore";
const std::string bestTime = "Content/Normal/Result/BestTime";
const std::string bestLap = "Content/Normal/SingleTime";

constexpr float flashSeconds = 1;

SaveGameType SimulatedRaceFamily(StageGroundSky kind) {
    if (kind == StageGroundSky::Sky) return SaveGameType::SimCrossSky;
    return kind == StageGroundSky::Ground ? SaveGameType::SimCrossGround : SaveGameType::None;
}

}  // namespace

// The row's isRealMode picks between two families of the same mode: a real collection stage gives
// Collect, a simulated one SimCollect. Endless fights have one family whatever the flag says. A
// missing row or an unlisted mode is logged and gives None.
SaveGameType StageInfoMgr::GetSaveType(PlayMode playMode, const Row<StageDataItem>& dataItem) {
    if (!dataItem) {
        Logger::LogError("GetSaveType dataItem is null!");
        return SaveGameType::None;
    }
    const bool isReal = dataItem->isRealMode;
    switch (playMode) {
        case PlayMode::FightEndless:
            return SaveGameType::FightEndless;
        case PlayMode::FightNormal:
            return isReal ? SaveGameType::FightNormal : SaveGameType::SimFight;
        case PlayMode::CrossingMode:
            return isReal ? SaveGameType::Cross : SimulatedRaceFamily(dataItem->RaceKind());
        case PlayMode::CollectionMode:
            return isReal ? SaveGameType::Collect : SaveGameType::SimCollect;
        case PlayMode::FreeFlyMode:
            return isReal ? SaveGameType::CrossFree : SaveGameType::SimCrossFree;
        default:
            Logger::Log(fmt::format("GetSaveType error for play mode :{}", static_cast<int>(playMode)));
            return SaveGameType::None;
    }
}

// Needs a stage to be set, since the row is read for its mode.
SaveGameType StageInfoMgr::OwnSaveType() const {
    return GetSaveType(Stage()->Mode(), Stage());
}

void StageInfoMgr::Init() {
    BindClick("Content/ShareBtn", &StageInfoMgr::OnShareBtnClick);
    BindClick("Content/play", &StageInfoMgr::OnPlayClick);
    UIEventManager::RegisterClickEvent(At("AlphaBG"), engine::Bind(this, [this] { Show(false); }));
    InitText();
}

void StageInfoMgr::InitText() {
    SetText(highScore, LanguageId::STAGE_HIGHSCORE);
    SetText(bestTime, LanguageId::STAGE_BESTTIME);
    SetText(bestLap, LanguageDataMgr::GetLanguageTxt(LanguageId::RANK_SELF) +
                         LanguageDataMgr::GetLanguageTxt(LanguageId::RANK_LAPBEST));
    SetText(starBlock, LanguageId::STAGE_SELECT_STARDESCRIPTION);
    SetText(rangeBlock, LanguageId::STAGE_FLYRANGE);
    SetText(freeBlock, LanguageId::SIM_SCENE);
    SetText("tips", LanguageId::STAGE_TIPS);
    SetText("Content/Normal/NoRecord", LanguageId::RANK_NONE);
    SetText("Content/Heading", LanguageId::SHARE_STAGE);
    SetButtonText("Content/ShareBtn", LanguageId::RANK_SHARE);
    SetButtonText("Content/play", LanguageId::ROOM_START);
}

void StageInfoMgr::RefreshText() {
    InitText();
    // Before the first stage only the fixed labels can be translated. Afterwards stageInfo has to
    // refresh its own texts first, because ShowDescriptions copies them.
    if (!Stage()) return;
    stageInfo.RefreshText();
    ShowDescriptions();
}

// --- Showing a stage

void StageInfoMgr::SetData(StageInfo sInfo, EntranceType eType, int index) {
    Fill(std::move(sInfo), eType, index);
    ChooseForFlight();
}

void StageInfoMgr::Fill(StageInfo sInfo, EntranceType eType, int index) {
    // The fields come first, as the steps below read them. ShowDescriptions has to precede
    // ShowPictures, which checks whether the free flight block was switched on.
    stageInfo = std::move(sInfo);
    entranceType = eType;
    curIndex = index;
    ShowDescriptions();
    ShowNumber();
    ShowPictures();
    GetStageInfo(OwnSaveType(), Stage()->stageId);
}

void StageInfoMgr::ShowDescriptions() {
    // Both conditions are needed: a free flight reached from a real entrance keeps the goal, star
    // and record blocks.
    const bool isFreeFlight = IsSimulatedList(entranceType) && Stage()->Mode() == PlayMode::FreeFlyMode;
    for (const char* part : {"Content/Normal", goalBlock, starBlock}) At(part)->SetActive(!isFreeFlight);
    At(freeBlock)->SetActive(isFreeFlight);

    const std::string goal =
        StringHelper::LineFeedStr(StringHelper::SpaceAfterNumbers(stageInfo.stageDescription));
    SetText(goalBlock, isFreeFlight ? LanguageId::SIM_SCENE : LanguageId::STAGE_SELECT_STAGEDESCRIPTION);
    SetButtonText(goalBlock, goal);
    SetButtonText(freeBlock, goal);
    SetButtonText(starBlock,
                  StringHelper::LineFeedStr(StringHelper::SpaceAfterNumbers(stageInfo.starDescription)));

    const std::string& range = Stage()->flyRange;
    // flyRange is a text id; an empty one hides the block and skips the lookup.
    At(rangeBlock)->SetActive(!range.empty());
    SetButtonText(rangeBlock, range.empty() ? "" : DescriptionDataMgr::GetDescritionById(range));

    // Advice for a real drone only.
    At("tips")->SetActive(!IsSimulatedList(entranceType));
}

void StageInfoMgr::ShowNumber() {
    // The endless stage has a picture of its own; the others use their place in the list, so index
    // 5 shows shuzi_5.
    const bool isEndless = Stage()->stageId == FightConsts::challengeStageId();
    GuiHelper::ChangeSprite(At("Content/titlePic"), AtlasConsts::stageSelectAtlas,
                            isEndless ? "ico_0" : fmt::format("shuzi_{}", curIndex));
    At<engine::Image>("Content/titlePic")->SetNativeSize();
}

void StageInfoMgr::ShowPictures() {
    const PlayMode mode = Stage()->Mode();
    // Races and collections show a map, other modes the fight picture. That picture sits inside
    // the block that a simulated free flight hides, so such a flight gets its own map in the
    // second branch.
    const bool hasMap = mode == PlayMode::CrossingMode || mode == PlayMode::CollectionMode;
    const auto mapFrame = At("Content/Normal/stageInfoPicBG");
    mapFrame->SetActive(hasMap);
    At("Content/Normal/FightPicture")->SetActive(!hasMap);
    if (hasMap) {
        GuiHelper::ChangeSprite(mapFrame->At("stageInfoPic"), AtlasConsts::stageMapAtlas, Stage()->stageIcon);
    } else if (At(freeBlock)->IsActive()) {
        GuiHelper::ChangeSprite(At(freeBlock)->At("Map"), AtlasConsts::stageSelectAtlas, Stage()->stageIcon);
    }
}

void StageInfoMgr::GetStageInfo(SaveGameType saveType, const std::string& stageID) {
    // The record is found by curIndex, not by stageID, which serves only the lap lookup. curIndex
    // must therefore already belong to the stage that the caller means.
    const auto record = PlayerInfoStore::GetCurStageInfo(saveType, curIndex);
    // noTime marks a slot without a recorded time, so only smaller values are shown.
    const bool hasTime = record->totalbesttime() < PlayerInfoStore::noTime;
    ShowTime(bestTime, hasTime, record->totalbesttime());

    const bool hasScore = record->hightscore() > 0;
    At(highScore)->SetActive(hasScore);
    SetText(highScore + "/score", std::to_string(record->hightscore()));

    // Lap times are shown for simulated ground races alone; 0 hides the row in the other families.
    const float lap =
        saveType == SaveGameType::SimCrossGround ? PassStageSaveInfo::GetStageBestTime(stageID) : 0;
    ShowTime(bestLap, lap > 0, lap);

    // Appears only if the three rows above are all hidden: no total time, a score of 0 and no lap.
    At("Content/Normal/NoRecord")->SetActive(!hasTime && !hasScore && lap <= 0);
    SetStarsCount(record->starcount());
}

void StageInfoMgr::ShowTime(const std::string& path, bool hasTime, float seconds) {
    At(path)->SetActive(hasTime);
    if (hasTime) SetText(path + "/score", TimeHelper::FormatTime(seconds));
}

void StageInfoMgr::SetStarsCount(int iCount) {
    LightStars(*At("Content/Normal/Stars"), iCount);
}

void StageInfoMgr::Show(bool bShow) {
    // A closing effect that is still running would hide the card again at its end.
    const auto content = At("Content");
    engine::Tween::KillOf(*content);
    engine::Tween::KillOf(*At<engine::CanvasGroup>("Content"));

    Active(bShow);
    At("../Hint")->SetActive(!bShow);  // it stands in for the closed card
    // Closing ends here without touching the stage, so Show(false) works before one is set, as
    // during Init of SelectLevelLogic. Opening reads the record again, in case it has changed
    // since Fill.
    if (!bShow) return PanelHelper::PanelCloseEffect(content, engine::Bind(this, [this] { Active(false); }));
    GetStageInfo(OwnSaveType(), Stage()->stageId);
    PanelHelper::PanelOpenEffect(content);
}

// --- The buttons

void StageInfoMgr::ChooseForFlight() const {
    // The control mode follows the entrance, while the save family follows the stage row. The slot
    // is curIndex, counted from 1, the same number under which GetStageInfo looks up the record.
    PlayerInfo::SetCtrlMode(IsSimulatedList(entranceType) ? CtrlMode::SimulationByPhysic : CtrlMode::Real);
    PlayerInfo::SetCurSaveType(OwnSaveType());
    PlayerInfo::SetFightData(Stage()->stageId, Stage()->Mode());
    PlayerInfo::SetStageCount(curIndex);
    HudMiniMapMgr::SetMinimapType(Stage()->Mode());
}

void StageInfoMgr::OnShareBtnClick() {
    // A simulated free flight is shared as a screenshot, anything else through the ranking of its
    // save family.
    if (OwnSaveType() != SaveGameType::SimCrossFree)
        return PlayerRankPanel::Open(Stage()->stageId, OwnSaveType());
    UIManager::CaptureScreenshotForShare(
        (engine::Application::PersistentFolder() / "screenshot_.png").string(),
        engine::Bind(this, &StageInfoMgr::ShowSSEffect));
}

void StageInfoMgr::ShowSSEffect() {
    PanelHelper::ScreenShotEffect(At("EffectGo"), flashSeconds);
}

void StageInfoMgr::OnPlayClick() {
    InitCtrlMgr::Clear();
    SelectLevelMgr::Closed();
    ChooseForFlight();  // a hidden copy's card may have written another stage's slot since
    // The scene name is read after ChooseForFlight has set the stage, and the fight is set up only
    // when the loader calls back.
    SceneLoading::LoadScene(PlayerInfo::GetCurSceneData()->sceneName, [] {
        FightManager::InitInstance();
        UIManager::Update3DContent(true);
    });
}

}  // namespace game
