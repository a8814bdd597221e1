#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "game/core/ui/ui_manager.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {

// A test that flies a stage and looks at its HUD.
class HudTest : public support::GameTest {
protected:
    static constexpr auto race = "11001";
    static constexpr auto collecting = "12001";
    static constexpr auto fight = "13001";
    static constexpr auto freeFlight = "15001";
    static constexpr auto lesson = "16001";
    static constexpr auto groundRace = "22001";
    static constexpr auto simulatedFreeFlight = "25001";
    static constexpr std::array copyPaths{"Normal/", "Goggle/Left/", "Goggle/Right/"};

    void Fly(const std::string& stageId) {
        support::StartStage(*this, stageId);
        RunFrames(4);
    }

    static void UseGoggles(bool use = true) {
        PlayerInfoStore::SetDisplayMode(use ? DisplayMode::Lumen5 : DisplayMode::Normal);
        UIManager::OnDisplayModeSwitch();
        UIManager::Update3DContent(true);
    }

    // A node of the HUD, shown or not.
    static engine::Ref<engine::Node> Hud(const std::string& path) {
        return UIManager::UINormalRootTr()->At("FightUIPanel/" + path);
    }

    // The text at that path of the three copies, which must agree.
    static std::string Reading(const std::string& path) {
        const auto textOf = [&](const char* copy) {
            return Hud(copy + path)->Get<engine::Text>()->GetText();
        };
        for (const char* copy : copyPaths) EXPECT_EQ(textOf(copy), textOf("Normal/")) << copy << path;
        return textOf("Normal/");
    }

    // Whether the three copies, which must agree, have that node active.
    static bool Has(const std::string& path) {
        const bool isActive = Hud("Normal/" + path)->IsActive();
        for (const char* copy : copyPaths) EXPECT_EQ(Hud(copy + path)->IsActive(), isActive) << copy << path;
        return isActive;
    }

    static engine::Ref<engine::Camera> View() { return FightManager::GetMainRole()->GetCurCamera(); }
    // The point of the world at that offset from the craft's camera.
    static engine::Vec3 Ahead(const engine::Vec3& offset) {
        return View()->GetNode().Position() + View()->GetNode().Rotation() * offset;
    }
};

}  // namespace game
