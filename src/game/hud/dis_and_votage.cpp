#include "game/hud/dis_and_votage.h"

#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/numbers.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/texts/language_id.h"
#include "game/flight/link/drone_protocol.h"

namespace game {

namespace {

// By the drone's fly mode.
constexpr std::array modeIconTab{AtlasConsts::fighting_ico_mm, AtlasConsts::fighting_ico_gpsm,
                                 AtlasConsts::fighting_ico_sm};

}  // namespace

void DisAndVotageLogic::Init() {
    // A fight has a battery bar instead.
    At("Voltage")->SetActive(!FightConsts::IsFightMode(PlayerInfo::GetCurPlayMode()));
    SetText("FlyMode/Text", LanguageId::GAME_REAL_FLY_MODE);
    ShowFlyMode();
}

void DisAndVotageLogic::OnLateFrame() {
    SetText("Voltage/Text", fmt::format("{}v", RoundToInt(DroneProtocol::fCurVoltage * 100.0) / 100.0));
    SetText("Distance/Text", fmt::format("{}m", std::trunc(DroneProtocol::droneDistance) / 100));
    ShowFlyMode();
}

// A mode without an icon of its own leaves the last one standing.
void DisAndVotageLogic::ShowFlyMode() const {
    if (DroneProtocol::FlyMode >= modeIconTab.size()) return;
    GuiHelper::ChangeSprite(At("FlyMode/Image"), AtlasConsts::fightingAtlas,
                            modeIconTab[DroneProtocol::FlyMode]);
}

void DisAndVotage::OnInit() {
    GetNode().SetSiblingIndex(1);  // just above the HUD, and beneath every panel
    copies.Attach(GetNode());
    FollowDisplayMode([this] { copies.ShowCurrent(); });
}

}  // namespace game
