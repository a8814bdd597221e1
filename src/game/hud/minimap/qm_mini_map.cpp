/*
 * Steers a camera that looks down on the followed node, and uses its projection to place things on
 * the minimap. Load and OnAttached gather settings and nodes; OnAdded then registers the view with
 * HudMiniMapMgr and keeps the starting values to which the map returns. Init picks the zoom and
 * the frame for a play mode. Each frame moves the camera first, then turns it, eases the layout
 * and the zoom, and lays out the ground picture last. The full-screen flag is static and so shared
 * by the views, while each view has its own zoom and layouts.
 */
#include "game/hud/minimap/qm_mini_map.h"

#include "engine/assets/properties.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/graphics/image.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/minimap/qm_mask_helper.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

const engine::ComponentType<qm_MiniMap> miniMapType("qm_MiniMap");

// World units from the centre of the map to its edge.
constexpr float fightHeight = 540;
constexpr float closeFightHeight = 54;
constexpr float realCollectingHeight = 120;
constexpr float simCollectingHeight = 19;
constexpr float raceHeight = 250;
constexpr float otherHeight = 190;

constexpr float roundCompassSize = 103;
constexpr float raceCompassSize = 145;
constexpr float zoomStep = 1.25f;  // of one key press
constexpr Vec3 lookingDown{90, 0, 0};

// How much of the remaining way to cover in this frame.
float EasingStep(float rate) {
    // The clamp keeps a slow frame from overshooting: at a rate of 8, a frame of 0.02 s covers
    // 0.16 of the way, and one of 0.125 s or longer covers all of it.
    return engine::Clamp01(rate * engine::Clock::DeltaTime());
}

bool WasPressed(std::optional<engine::Key> key) {
    return key && engine::Input::WasPressed(*key);
}

}  // namespace

void qm_MiniMap::Load(const engine::Properties& properties) {
    using enum MiniMapModel;
    properties.ReadChoice("view", CurMapModel, {{"Normal", Normal}, {"Left", Left}, {"Right", Right}});
    properties.ReadChoice("mode", m_Mode, {{"2D", RenderMode::Mode2D}, {"3D", RenderMode::Mode3D}});
    properties.Read("dynamicRotation", DynamicRotation);
    properties.Read("smoothRotation", SmoothRotation);
    properties.Read("compassRotation", useCompassRotation);
    properties.Read("lerpHeight", LerpHeight);
    properties.Read("lerpTransition", LerpTransition);
    properties.Read("fullSize", fullLayout.size);
    properties.Read("fullPosition", fullLayout.position);
    properties.Read("picture", picture);
    properties.Read("pictureCentre", pictureCentre);
    properties.Read("pictureSize", pictureSize);
}

void qm_MiniMap::OnAttached() {
    const auto view = GetNode().Parent();
    m_Target = view->Find("TargetPos");
    m_TargetRotation = view->Find("TargetRotation");
    MMCamera = GetNode().At<engine::Camera>("Camera");
    MMUIRoot = view->At<engine::Rect>("MapUI");
    PlayerIcon = view->At("MapUI/PlayerIcon");
    bgGO = view->At("MapUI/Frame");
    rotateCheckGo = bgGO->At("Sweep");
}

void qm_MiniMap::OnAdded() {
    MiniMapCamera = HudMiniMapMgr::MiniMapCameraDic[CurMapModel] = MMCamera;
    MapUIRoot = HudMiniMapMgr::MapUIRootDic[CurMapModel] = MMUIRoot;
    // EaseLayout and ChangeMapSize overwrite the two working flags, so the configured values are
    // kept here to be restored when the map is small again.
    defaultDynamicRotation = DynamicRotation;
    defaultCompassRotation = useCompassRotation;
    defaultRotation = GetNode().Rotation();
    // The layout that the UI root has now becomes the small one, so it must be taken before the
    // first frame starts to ease it.
    GetMiniMapSize();

    // A square view makes the height count sideways as well, so one number gives the distance to
    // all four edges.
    MMCamera->SetAspect(1);
    MMCamera->orthographic = m_Mode == RenderMode::Mode2D;
    if (!picture.empty()) CreateMapPlane();
}

void qm_MiniMap::Init(PlayMode mode) {
    const bool isRace = mode == PlayMode::CrossingMode;
    height = HeightFor(mode);
    CompassSize = isRace ? raceCompassSize : roundCompassSize;
    radarShow(!isRace);
    bgGO->Get<engine::Mask>()->SetEnabled(!isRace);
    GuiHelper::ChangeSprite(
        bgGO, AtlasConsts::fightingAtlas,
        isRace ? AtlasConsts::fighting_frame_map_chuangyue : AtlasConsts::fighting_frame_xiaoditu);
    // The native size is that of the sprite now shown, so this has to follow the change of sprite.
    bgGO->Get<engine::Image>()->SetNativeSize();
}

float qm_MiniMap::HeightFor(PlayMode mode) {
    const auto stage = PlayerInfo::GetStageData();
    // Stage data may be absent; a normal fight then gets the wide height.
    const bool isCloseFight = stage && stage->stageId == FightConsts::simulationNormalStageId();
    switch (mode) {
        case PlayMode::FightNormal:
            return isCloseFight ? closeFightHeight : fightHeight;
        case PlayMode::CollectionMode:
            return PlayerInfo::IsRealCtrlMode() ? realCollectingHeight : simCollectingHeight;
        case PlayMode::CrossingMode:
            return raceHeight;
        default:
            return otherHeight;
    }
}

Vec2 qm_MiniMap::ToMap(const Vec3& worldPoint) const {
    // The viewport runs from 0 to 1, so taking off a half puts the origin in the centre. On a map
    // 200 units wide, a point at 0.75 lies at 0.25 * 200 = 50 to the right. Points beyond the view
    // give places beyond the edges, which callers must handle.
    return (Vec2(MMCamera->WorldToViewport(worldPoint)) - 0.5f) * MMUIRoot->Size();
}

void qm_MiniMap::OnFrame() {
    if (!m_Target || !MMCamera) return;
    ReadKeys();
    GetNode().SetPosition(TargetPosition());
    Turn();
    EaseLayout();
    Zoom();
    // This projects through the camera, so it must come after the position, the turn and the zoom
    // of this frame, or the picture would trail behind the icons.
    if (mapPlane) PlaceMapPlane();
}

void qm_MiniMap::ReadKeys() {
    if (WasPressed(toggleKey)) ToggleSize();
    // The keys move the goal, which Zoom then approaches. From 190 one press leads to 152 or
    // 237.5, and the result stays between 19 and 540. The next Init sets the height anew.
    if (WasPressed(zoomInKey)) height = std::max(height / zoomStep, simCollectingHeight);
    if (WasPressed(zoomOutKey)) height = std::min(height * zoomStep, fightHeight);
}

void qm_MiniMap::Turn() {
    const float heading = TargetRotation().Euler().y;
    if (DynamicRotation) {
        if (SmoothRotation) PlayerIcon->SetLocalEuler(Vec3(0));
        // The default rotation applies first and the heading then turns the result about the
        // world's vertical axis, so the camera keeps its tilt.
        GetNode().SetRotation(engine::FromEuler({0, heading, 0}) * defaultRotation);
    } else {
        GetNode().SetRotation(defaultRotation);
        // The heading grows clockwise seen from above, while a positive angle on the canvas turns
        // the other way, hence the minus sign: a heading of 90 turns the icon by -90.
        PlayerIcon->SetLocalEuler({0, 0, -heading});
    }
}

void qm_MiniMap::EaseLayout() {
    DynamicRotation = defaultDynamicRotation && !isFullScreen;
    // Turn has already set a rotation in this frame, so the large map replaces it here. The flag
    // above reaches Turn in the next frame.
    if (isFullScreen) ResetMapRotation();

    const Layout from = CurrentLayout();
    const Layout& to = isFullScreen ? fullLayout : miniLayout;
    if (from.size == to.size && from.position == to.position && from.rotation == to.rotation) return;
    const float step = EasingStep(LerpTransition);
    MMUIRoot->SetSizeDelta(glm::mix(from.size, to.size, step));
    MMUIRoot->SetAnchoredPosition(glm::mix(from.position, to.position, step));
    MMUIRoot->GetNode().SetLocalRotation(glm::slerp(from.rotation, to.rotation, step));
}

// With its field of view of a right angle, a camera in perspective sees as far to the side as it is high.
void qm_MiniMap::Zoom() {
    float& size = MMCamera->orthographicSize;
    // The orthographic size also stores the eased zoom in 3D mode, where it serves as the camera's
    // height above the target.
    size = glm::mix(size, height, EasingStep(LerpHeight));
    if (m_Mode == RenderMode::Mode3D) MMCamera->GetNode().SetPosition(TargetPosition() + Vec3(0, size, 0));
}

qm_MiniMap::Layout qm_MiniMap::CurrentLayout() const {
    return {MMUIRoot->SizeDelta(), MMUIRoot->AnchoredPosition(), MMUIRoot->GetNode().LocalRotation()};
}

// The frame changes its mask, background and size at once, while the UI root merely gets a new
// goal that EaseLayout approaches over the next frames.
void qm_MiniMap::ChangeMapSize(bool fullScreen) {
    isFullScreen = fullScreen;
    useCompassRotation = defaultCompassRotation && !fullScreen;
    bgGO->Get<qm_MaskHelper>()->OnChange(fullScreen);
    bgGO->Get<engine::Rect>()->SetSize((fullScreen ? fullLayout : miniLayout).size);
}

void qm_MiniMap::ResetMapRotation() {
    GetNode().SetEuler(lookingDown);
}

void qm_MiniMap::CreateMapPlane() {
    const auto plane = engine::Node::Create("MapPlane", bgGO);
    plane->SetSiblingIndex(0);
    mapPlane = plane->Add<engine::Rect>();
    mapPlane->Pin(Vec2(0.5f), Vec2(0), Vec2(0));
    plane->Add<engine::Image>()->SetSprite(engine::Sprite::Find(picture));
}

void qm_MiniMap::PlaceMapPlane() {
    const Vec2 centre = ToMap(pictureCentre);
    // One world unit to the east, seen on the map, gives both scale and angle. With a size of 50
    // on a map 200 units wide in 2D, it measures 200 / 100 = 2, so a picture 400 units wide
    // becomes 800, and its direction tells how far the map has turned.
    const Vec2 eastward = ToMap(pictureCentre + engine::axis::right) - centre;
    mapPlane->SetAnchoredPosition(centre);
    mapPlane->SetSize(pictureSize * glm::length(eastward));
    mapPlane->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(eastward.y, eastward.x))});
}

}  // namespace game
