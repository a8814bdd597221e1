#include "game/core/helpers/game_helper.h"

#include <algorithm>
#include <climits>
#include <numbers>

#include <netdb.h>
#include <unistd.h>

#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/effects/film_grain.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/app/audio_manager.h"
#include "game/core/constants/scene_const.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/numbers.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/play_mode.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr auto lowPowerSound = "sound017";
constexpr std::array flightScenes{SceneConst::simDibai, SceneConst::simShamo, SceneConst::simFeixu,
                                  SceneConst::simShulin, SceneConst::fightScene};

constexpr float pi = std::numbers::pi_v<float>;
constexpr float edgeDegrees = 90;  // a target this far to a side puts its mark in the corner
constexpr float copiedViewWidening = 1.2f;
constexpr int stageIdsPerFamily = 10000;

constexpr double gpsUnitsPerDegree = 1e7;
constexpr double gpsRadiansPerDegree = 0.0174532925;
constexpr float centimetresPerGpsUnit = 1.113195f;
constexpr double centidegreesPerRadian = 5729.57795;

engine::Ref<engine::Image> FindGaugeImage(const engine::Node& gauge) {
    if (gauge.Find("Bg")) return gauge.At<engine::Image>("Bg");
    Logger::LogError(gauge.Name() + " can not find bg object!");
    return nullptr;
}

Vec3 Flattened(const Vec3& direction) {
    return {direction.x, 0, direction.z};
}

}  // namespace

void GameHelper::PlayeUIBtnAudio() {
    AudioManager::PlayAudioOnce("sound005");
}

void GameHelper::PlayUIPopAudio() {
    AudioManager::PlayAudioOnce("sound022");
}

void GameHelper::PlayCrossOkAudio() {
    AudioManager::PlayAudioOnce("sound019");
}

void GameHelper::PlayColliderAudio() {
    AudioManager::PlayAudioOnce("sound020");
}

void GameHelper::PlayCountDownAudio() {
    AudioManager::PlayAudioOnce("sound023");
}

void GameHelper::PlayLoseAudio() {
    AudioManager::PlayAudioOnce("sound028");
}

void GameHelper::PlaySuccessAudio() {
    AudioManager::PlayAudioOnce("sound027");
}

void GameHelper::PlayUiBgAudio() {
    AudioManager::PlayAudioAlways("sound016");
}

void GameHelper::PlayFightBgAudio() {
    AudioManager::PlayAudioAlways("sound015");
}

void GameHelper::PlayLowPowerWaringAudio() {
    AudioManager::PlayAudioAlwaysInsteadOfMusic(lowPowerSound);
}

void GameHelper::StopLowPowerWaringAudio() {
    AudioManager::StopAudioAndResumeMusic(lowPowerSound);
}

void GameHelper::StopAllBgAudio() {
    AudioManager::StopAlwaysPlayAudio();
}

void GameHelper::PlayCurBgAudio() {
    const std::string& scene = engine::Scenes::CurrentName();
    if (std::ranges::find(flightScenes, scene) == flightScenes.end()) return PlayUiBgAudio();
    const std::string music = SceneDataMgr::GetBgAudioIdBySceneName(scene);
    if (music.empty()) return PlayFightBgAudio();
    AudioManager::PlayAudioAlways(music);
}

engine::Color GameHelper::GetColorByValue(float value) {
    if (value <= 0.2f) return colorFill2;
    if (value <= 0.4f) return colorFill4;
    if (value <= 0.6f) return colorFill6;
    return value <= 0.8f ? colorFill8 : colorFill10;
}

engine::Color GameHelper::GetMaskColorByValue(float value) {
    if (value <= 0.3f) return colorFill2;
    return value <= 0.6f ? colorFill6 : colorFill10;
}

void GameHelper::UpdateStateValue(const NodeRef& go, float value) {
    if (const auto image = FindGaugeImage(*go)) {
        image->SetFillAmount(value);
        image->SetColor(GetColorByValue(value));
    }
}

void GameHelper::SetMaskImageColorByValue(const NodeRef& go, float value) {
    if (const auto image = FindGaugeImage(*go)) image->SetColor(GetMaskColorByValue(value));
}

void GameHelper::SetImageColorByValue(const NodeRef& go, float value) {
    if (!go) return Logger::LogError("SetImageColorByValue go is null!");
    go->At<engine::Image>("")->SetColor(GetMaskColorByValue(value));
}

void GameHelper::UpdataUIMarkTr(const engine::Ref<engine::Camera>& worldCamera, const NodeRef& uiGo,
                                const NodeRef& worldTr, bool back) {
    if (!worldCamera || !uiGo) return Logger::LogError("UpdataUIMarkTr args is valid!!");
    engine::Node& eye = worldCamera->GetNode();
    const Vec3 offset = worldTr->Position() - eye.Position();
    const float angle = engine::AngleBetween(Flattened(offset), Flattened(eye.Forward()));
    const float bearing = SceneHelper::IsPosOnVectorLeft(eye, worldTr->Position()) != back ? -angle : angle;

    const Vec2 mark(engine::Lerp(xMin, xMax, engine::InverseLerp(-edgeDegrees, edgeDegrees, bearing)),
                    offset.y < 0 ? yMin : yMax);
    const float lean = engine::AngleBetween(mark, Vec2(0, 1));
    uiGo->At<engine::Rect>("")->SetAnchoredPosition(mark);
    uiGo->SetEuler({0, 0, mark.x > 0 ? -lean : lean});
}

std::pair<Vec2, Vec2> GameHelper::GetSplitScreenUIPos(Vec2 srcPos, UILogicType logicType) {
    if (logicType != UILogicType::NormalPart) return {{srcPos.x * 2, srcPos.y}, srcPos};
    const Vec2 inEye(srcPos.x / 2, srcPos.y);
    return {inEye, inEye};
}

std::pair<Vec2, Vec2> GameHelper::GetSplitScreenUIPosInRoot(Vec2 srcPos, UILogicType logicType) {
    if (logicType != UILogicType::NormalPart) return GetSplitScreenUIPos(srcPos, logicType);
    const Vec2 rightEye(Config::designedWidth / 4, 0);
    return {srcPos / 2.0f - rightEye, srcPos / 2.0f + rightEye};
}

float GameHelper::FixedInTwo(float val) {
    return std::trunc(val * 100) / 100;
}

Vec3 GameHelper::FixVectorInTwo(const Vec3& vec) {
    return {FixedInTwo(vec.x), FixedInTwo(vec.y), FixedInTwo(vec.z)};
}

float GameHelper::GetValidRotAxis(float rotVal) {
    return rotVal > 180 ? rotVal - 360 : rotVal;
}

Vec3 GameHelper::GetValidRotEulerAngle(const Vec3& rotVec) {
    return {GetValidRotAxis(rotVec.x), GetValidRotAxis(rotVec.y), GetValidRotAxis(rotVec.z)};
}

Vec3 GameHelper::ConvertToDegree(const Vec3& angularVelocity) {
    return FixVectorInTwo(angularVelocity / pi * 180.0f);
}

Vec3 GameHelper::ConvertToRadian(const Vec3& degreeVec) {
    return FixVectorInTwo(degreeVec * pi / 180.0f);
}

float GameHelper::ConvertToRadian(float degree) {
    return FixedInTwo(degree * pi / 180);
}

void GameHelper::SetUIText(const NodeRef& textGo, std::string content) {
    if (textGo) textGo->At<engine::Text>("")->SetText(std::move(content));
}

void GameHelper::SetGoTransByStr(const NodeRef& go, std::string_view infoStr) {
    if (!go) return Logger::LogError("SetGoTransByStr go is null!");
    const auto fields = StringHelper::GetInfoList(infoStr);
    go->SetLocalPosition(StringHelper::GetVector3FromStrArr(fields));
    if (fields.size() >= 6) {
        go->SetEuler(StringHelper::GetVector3FromStrArr({fields.begin() + 3, fields.end()}));
    } else if (fields.size() >= 4) {
        go->SetEuler({0, ParseNumber(fields[3]), 0});
    }
}

engine::Ref<engine::Camera> GameHelper::CopyCameraTo(const NodeRef& targetGo,
                                                     const engine::Ref<engine::Camera>& srcCam) {
    const engine::Camera& source = *srcCam;
    auto camera = targetGo->Add<engine::Camera>();
    camera->clear = source.clear;
    camera->background = source.background;
    camera->layerMask = source.layerMask;
    camera->orthographic = source.orthographic;
    camera->fieldOfView = source.fieldOfView * copiedViewWidening;
    camera->nearClip = source.nearClip;
    camera->farClip = source.farClip;
    camera->viewport = source.viewport;
    camera->depth = source.depth;
    return camera;
}

engine::Ref<engine::FilmGrain> GameHelper::CopyNoiseEffect(const engine::Ref<engine::FilmGrain>& srcCom,
                                                           const NodeRef& rootGo) {
    if (!srcCom || !rootGo) return nullptr;
    auto grain = rootGo->Add<engine::FilmGrain>();
    grain->settings = srcCom->settings;
    return grain;
}

int GameHelper::GetStageIndex(std::string_view ID) {
    return ID == FightConsts::challengeStageId() ? 0 : ParseInt(ID) % stageIdsPerFamily - 1;
}

SaveGameType GameHelper::GetSimCrossSaveType(const Row<StageDataItem>& stageDataItem) {
    if (!stageDataItem) {
        Logger::LogError("GetSaveGameTypeByStageData stageDataItem is null!");
        return SaveGameType::None;
    }
    switch (stageDataItem->groundOrSky) {
        case 1:
            return SaveGameType::SimCrossSky;
        case 2:
            return SaveGameType::SimCrossGround;
        case 3:
            return SaveGameType::SimCrossFree;
        default:
            return SaveGameType::None;
    }
}

void GameHelper::ShowForbidenInfo() {
    UIManager::MessageBoxShowYes(LanguageDataMgr::GetLanguageTxt(LanguageId::STAGE_FORBIDEN));
}

std::vector<std::string> GameHelper::GetLocalIpv4() {
    std::array<char, HOST_NAME_MAX + 1> hostName{};
    gethostname(hostName.data(), HOST_NAME_MAX);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(hostName.data(), nullptr, &wanted, &found)) {
        throw std::runtime_error(std::string("cannot resolve this device's name: ") + gai_strerror(error));
    }
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::array<char, INET_ADDRSTRLEN> dotted{};
        getnameinfo(entry->ai_addr, entry->ai_addrlen, dotted.data(), dotted.size(), nullptr, 0,
                    NI_NUMERICHOST);
        addresses.emplace_back(dotted.data());
    }
    freeaddrinfo(found);
    return addresses;
}

std::string GameHelper::GetDefaultIp() {
    const auto addresses = GetLocalIpv4();
    return addresses.empty() ? "" : addresses.front();
}

float GameHelper::CalGPSScaleLonDown(int lat) {
    return static_cast<float>(std::cos(std::abs(lat / gpsUnitsPerDegree) * gpsRadiansPerDegree));
}

std::pair<float, float> GameHelper::CalGPSDistanceBearing(int lat1, int lon1, int lat2, int lon2) {
    // Two longitudes can lie farther apart than 32 bits hold.
    const auto dLat = static_cast<double>(std::int64_t{lat2} - lat1);
    const double dLon = static_cast<double>(std::int64_t{lon2} - lon1) * CalGPSScaleLonDown(lat2);
    const float centimetres =
        std::sqrt(static_cast<float>(dLat * dLat + dLon * dLon)) * centimetresPerGpsUnit;
    float centidegrees = static_cast<float>(std::atan2(-dLat, dLon) * centidegreesPerRadian) + 9000;
    if (centidegrees < 0) centidegrees += 36000;
    return {static_cast<float>(centimetres / 1e6), centidegrees / 100};
}

}  // namespace game
