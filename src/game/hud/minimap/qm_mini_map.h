#pragma once

#include <optional>

#include "engine/input/key.h"
#include "engine/ui/canvas/rect.h"
#include "game/data/play/play_mode.h"
#include "game/hud/minimap/mini_map_model.h"

namespace engine {
class Camera;
}

namespace game {

// The map of one minimap view. Its node follows the view's "TargetPos" and carries a camera that looks down.
// That camera only says where on the map a point of the world lies: the map is made of sprites, so nothing is
// drawn twice. It turns with the craft or keeps north up, and eases to a zoom that suits the play mode.
//
//     <qm_MiniMap view="Left" dynamicRotation="true" compassRotation="true" lerpHeight="8" lerpTransition="7"
//                 mode="2D" fullPosition="0,0" fullSize="400,400"
//                 picture="Atlas/sprite" pictureCentre="0,0,0" pictureSize="400,400"/>
//
//     mode      "3D" sees the objects in perspective
//     picture   lays a chart of the ground under the icons; its centre and size are in world units
class qm_MiniMap : public engine::Component {
public:
    enum class RenderMode { Mode2D, Mode3D };

    // Sets the zoom, the frame and the radar for a play mode.
    void Init(PlayMode mode);

    // The first two give the map's own node when there is nothing to follow.
    engine::Node& Target() const { return m_Target ? *m_Target : GetNode(); }
    engine::Node& TargetRotation() const { return m_TargetRotation ? *m_TargetRotation : GetNode(); }
    engine::Vec3 TargetPosition() const { return m_Target ? m_Target->Position() : engine::Vec3(0); }

    // Where a point of the ground lies on the map, in its UI root's units from the centre.
    engine::Vec2 ToMap(const engine::Vec3& worldPoint) const;

    // Between the small map and a large one that keeps north up. No screen of the game offers these.
    void ToggleSize() { ChangeMapSize(!isFullScreen); }
    void ChangeMapSize(bool fullScreen);
    void RotationMap(bool turnsWithCraft) { defaultDynamicRotation = turnsWithCraft; }
    void ResetMapRotation();
    // These take the UI root's present layout as the small one, and as the large one.
    void GetMiniMapSize() { miniLayout = CurrentLayout(); }
    void GetFullMapSize() { fullLayout = CurrentLayout(); }
    void radarShow(bool show) { rotateCheckGo->SetActive(show); }

    void Load(const engine::Properties& properties) override;
    void OnAttached() override;
    void OnAdded() override;
    void OnFrame() override;

    static inline bool isFullScreen = false;
    static inline engine::Ref<engine::Camera> MiniMapCamera;  // of the view that woke last
    static inline engine::Ref<engine::Rect> MapUIRoot;

    float height = 190;              // world units from the centre to the map's edge
    float CompassSize = 103;         // the diameter of the circle that holds the arrows of distant objects
    bool useCompassRotation = true;  // without it they are held by the map's rectangle
    std::optional<engine::Key> toggleKey, zoomInKey, zoomOutKey;

private:
    struct Layout {
        engine::Vec2 size{0};
        engine::Vec2 position{0};
        engine::Quat rotation;
    };

    static float HeightFor(PlayMode mode);
    Layout CurrentLayout() const;
    void CreateMapPlane();
    void ReadKeys();
    void Turn();
    void EaseLayout();
    void Zoom();
    void PlaceMapPlane();

    MiniMapModel CurMapModel = MiniMapModel::Normal;
    RenderMode m_Mode = RenderMode::Mode2D;
    engine::Ref<engine::Node> m_Target;
    engine::Ref<engine::Node> m_TargetRotation;
    engine::Ref<engine::Camera> MMCamera;
    engine::Ref<engine::Rect> MMUIRoot;
    engine::Ref<engine::Node> PlayerIcon;
    engine::Ref<engine::Node> bgGO;
    engine::Ref<engine::Node> rotateCheckGo;

    float LerpHeight = 8;  // both are the share of the way that is covered in a second
    float LerpTransition = 7;
    bool DynamicRotation = true;
    bool SmoothRotation = true;
    bool defaultDynamicRotation = true;
    bool defaultCompassRotation = true;
    engine::Quat defaultRotation;
    Layout miniLayout;
    Layout fullLayout;

    std::string picture;
    engine::Vec3 pictureCentre{0};
    engine::Vec2 pictureSize{0};
    engine::Ref<engine::Rect> mapPlane;
};

}  // namespace game
