#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/core/constants/config.h"
#include "game/core/ui/layouts.h"

namespace engine {
class Camera;
class FilmGrain;
}  // namespace engine

namespace game {

template <class T>
class Handle;
struct StageDataItem;
enum class SaveGameType;

// Small decisions that many panels and stage objects share: which sound goes with what, the colours of the
// gauges, where a mark sits on the HUD's edge and in the goggle copies, and the flight model's roundings.
class GameHelper {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    // The rectangle along which edge marks move, about the centre of the HUD.
    static constexpr float xOffset = 60;
    static constexpr float yOffset = 80;
    static constexpr float xMax = Config::designedWidth / 2 - xOffset;
    static constexpr float xMin = -xMax;
    static constexpr float yMax = Config::designedHeight / 2 - yOffset;
    static constexpr float yMin = -yMax;

    // From a full gauge's green to an empty one's red.
    static constexpr engine::Color colorFill10{0, 235 / 255.0f, 72 / 255.0f, 1};
    static constexpr engine::Color colorFill8{211 / 255.0f, 1, 0, 1};
    static constexpr engine::Color colorFill6{1, 205 / 255.0f, 0, 1};
    static constexpr engine::Color colorFill4{1, 126 / 255.0f, 0, 1};
    static constexpr engine::Color colorFill2{1, 0, 0, 1};

    // --- Sounds

    static void PlayeUIBtnAudio();
    static void PlayUIPopAudio();
    static void PlayCrossOkAudio();
    static void PlayColliderAudio();
    static void PlayCountDownAudio();
    static void PlayLoseAudio();
    static void PlaySuccessAudio();
    static void PlayUiBgAudio();
    static void PlayFightBgAudio();
    static void PlayLowPowerWaringAudio();
    static void StopLowPowerWaringAudio();
    static void StopAllBgAudio();
    // The music of the current scene.
    static void PlayCurBgAudio();

    // --- Gauges, by a fill of 0..1: five bands, or three for a mask

    static engine::Color GetColorByValue(float value);
    static engine::Color GetMaskColorByValue(float value);
    // These two set the image of the child "Bg".
    static void UpdateStateValue(const NodeRef& go, float value);
    static void SetMaskImageColorByValue(const NodeRef& go, float value);
    static void SetImageColorByValue(const NodeRef& go, float value);

    // --- Marks

    // Puts `uiGo` on the HUD's top or bottom edge, pointing toward `worldTr`. `back` mirrors left and right.
    static void UpdataUIMarkTr(const engine::Ref<engine::Camera>& worldCamera, const NodeRef& uiGo,
                               const NodeRef& worldTr, bool back);
    // Where a position in one copy lies in its relative0 and its relative1: for marks inside the copies, and
    // for marks under a root that spans both eyes.
    static std::pair<Vec2, Vec2> GetSplitScreenUIPos(Vec2 srcPos, UILogicType logicType);
    static std::pair<Vec2, Vec2> GetSplitScreenUIPosInRoot(Vec2 srcPos, UILogicType logicType);

    // --- Angles and two-decimal values

    // Cuts off toward zero.
    static float FixedInTwo(float val);
    static Vec3 FixVectorInTwo(const Vec3& vec);
    // Takes an angle of 0..360 to -180..180.
    static float GetValidRotAxis(float rotVal);
    static Vec3 GetValidRotEulerAngle(const Vec3& rotVec);
    static Vec3 ConvertToDegree(const Vec3& angularVelocity);
    static Vec3 ConvertToRadian(const Vec3& degreeVec);
    static float ConvertToRadian(float degree);
    static float Abs(float val) { return val > 0 ? val : -val; }

    // --- Objects, cameras and poses

    static void SetUIText(const NodeRef& textGo, std::string content);
    // "x,y,z,yaw" or "x,y,z,pitch,yaw,roll": the position is local, the rotation is the world's.
    static void SetGoTransByStr(const NodeRef& go, std::string_view infoStr);
    // The copy's field of view is a fifth wider.
    static engine::Ref<engine::Camera> CopyCameraTo(const NodeRef& targetGo,
                                                    const engine::Ref<engine::Camera>& srcCam);
    static engine::Ref<engine::FilmGrain> CopyNoiseEffect(const engine::Ref<engine::FilmGrain>& srcCom,
                                                          const NodeRef& rootGo);

    // --- Lookups

    static int GetStageIndex(std::string_view ID);
    static SaveGameType GetSimCrossSaveType(const Handle<const StageDataItem>& stageDataItem);
    static void ShowForbidenInfo();
    // Dotted addresses.
    static std::vector<std::string> GetLocalIpv4();
    static std::string GetDefaultIp();

    // Latitudes and longitudes count in 1e-7 degree. The pair is the distance and the bearing in degrees.
    static float CalGPSScaleLonDown(int lat);
    static std::pair<float, float> CalGPSDistanceBearing(int lat1, int lon1, int lat2, int lon2);
};

}  // namespace game
