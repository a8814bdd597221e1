/*
 * Checks the minimap's icons, arrows, compass, radar, zoom and layout switches. Most tests put a
 * probe gift at a known offset from the craft and then look at the icon that the map made for it.
 * Positions on the map are relative to the craft and turned by its heading, so the same offset
 * must give the same place whichever way the drone faces. Icons exist just in the views of the
 * layout in use, which is why tests ask for them by view.
 */
#include "engine/ui/graphics/image.h"
#include "game/core/helpers/scene_helper.h"
#include "game/hud/minimap/hud_mini_map.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/minimap/qm_mini_map.h"
#include "game/hud/minimap/qm_mini_map_item.h"
#include "hud/hud_test.h"

namespace game {
namespace {

class MinimapTest : public HudTest {
protected:
    static qm_MiniMap& Map() { return *HudMiniMapMgr::GetMiniMap(MiniMapModel::Normal)->Map(); }

    static std::vector<Ref<Node>> Icons(const std::string& view = "Normal") {
        return UIManager::UIRootTr()->At("HudMiniMap/" + view + "/MapUI/MinimapItems")->Children();
    }

    // A gift that is no part of the stage, too high to be touched.
    void PlaceGift(float right, float ahead) {
        // The gift is made on the first call and only moved by later ones, so a test has a single
        // probe and a single icon for it.
        if (!gift)
            gift = SceneHelper::InstantiateToParent("Prefabs/Roles/Gifts/Gift", Find("FightRoot"), "Probe");
        const Node& craft = *FightManager::GetPlayerTr();
        // Only the heading is used: with pitch and roll included, a tilted craft would shift the
        // gift sideways or in height.
        const auto heading = engine::FromEuler({0, craft.Euler().y, 0});
        gift->SetPosition(craft.Position() + heading * Vec3(right, 100, ahead));
        RunSeconds(0.1);
        // The probe joins after the stage's gifts, so its icon is the last child. This looks in
        // the normal view, so the goggles must be off.
        icon = Icons().back()->Get<engine::Image>();
    }

    bool Shows(const std::string& sprite) const {
        return icon->GetSprite() == engine::Sprite::Find("Fighting/" + sprite);
    }

    Ref<Node> gift;
    // Refers to an icon that the map owns, and tests false once the map has removed it; the radar
    // test relies on that.
    Ref<engine::Image> icon;
};

TEST_F(MinimapTest, IconsLieHeadingUpAndTurnIntoArrowsOnTheRim) {
    Fly(collecting);
    // Turns the craft well away from north and lets it settle, so that a map which ignored the
    // heading would fail the table below.
    drone.SetSticks({.turn = 1});
    RunSeconds(1.5);
    drone.SetSticks({});
    RunSeconds(1.5);

    // The small map draws half a unit per unit of the world: (40, 60) lies at (20, 30). Past a rim
    // of about 51 units the icon is pulled back along its direction and becomes an arrow: (-80,
    // -80) would lie at (-40, -40), 56.6 from the centre, and ends at (-36.3, -36.3). The angle
    // turns the arrow outward, -90 for right and 135 for behind on the left.
    const struct {
        Vec2 fromCraft, onMap;
        const char* sprite;
        float angle;
    } places[] = {
        {{40, 60}, {20, 30}, "map_gift", 0},
        {{900, 0}, {51.6f, 0.1f}, "map_arrow_gift", -90},
        {{-0.6f, 60}, {-0.3f, 30}, "map_gift", 0},  // all but dead ahead
        {{-80, -80}, {-36.3f, -36.3f}, "map_arrow_gift", 135},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.fromCraft.x);
        PlaceGift(place.fromCraft.x, place.fromCraft.y);
        EXPECT_LT(glm::distance(icon->GetRect().AnchoredPosition(), place.onMap), 0.5f);
        EXPECT_TRUE(Shows(place.sprite));
        EXPECT_NEAR(std::remainder(icon->GetNode().LocalEuler().z - place.angle, 360), 0, 1);
    }

    const float heading = FightManager::GetPlayerTr()->Euler().y;
    ASSERT_NEAR(heading, 112, 30);
    // The compass moves 2 units per degree: at a heading of 112, East lies at 2 * (90 - 112) =
    // -44, left of the middle.
    EXPECT_NEAR(Find("HudMiniMap/Normal/Compass/East")->LocalPosition().x, 2 * (90 - heading), 3);
}

// Race 1 is laid out ahead of the drone facing a little aside from north; the drone hovers on into the next
// stage, facing the same way throughout.
TEST_F(MinimapTest, TheCompassReadsTheSameBeforeAndAfterTheStartOfAStageLaidOutAhead) {
    const auto northAt = [&] { return Find("HudMiniMap/Normal/Compass/North")->LocalPosition().x; };
    for (const char* stage : {collecting, fight}) {
        SCOPED_TRACE(stage);
        Fly(race);
        support::EnterStage(*this, stage);
        RunSeconds(1);
        const float before = northAt();
        support::PressStart(*this);
        RunFrames(4);
        EXPECT_NEAR(northAt(), before, 1);
    }
}

TEST_F(MinimapTest, TheRadarLightsAnIconUntilItsGiftIsTakenAndItDiesAway) {
    Fly(collecting);
    PlaceGift(50, 50);
    // Alpha is compared exactly, so the icon has to come to precisely 0.5 after the sweep and
    // return to precisely 1.
    RunUntil([&] { return icon->GetColor().a == 0.5f; }, 3, "the sweep to pass");
    RunUntil([&] { return icon->GetColor().a == 1; }, 3, "the sweep to come round");

    // A taken gift keeps an icon with another sprite for about 2 seconds: it is still there after
    // 1.9 and gone after 2.1.
    gift->Get<qm_MiniMapItem>()->DestroyItem(false);
    RunSeconds(1.9);
    EXPECT_TRUE(Shows("map_gone"));
    RunSeconds(0.2);
    EXPECT_FALSE(icon);
}

TEST_F(MinimapTest, EachStageGetsItsOwnZoomAndIconsInTheViewsOfTheLayout) {
    Fly(collecting);
    EXPECT_EQ(Icons().size(), 10);
    EXPECT_EQ(Map().height, 120);

    Fly(race);
    EXPECT_FALSE(IsShown("HudMiniMap/Normal"));

    UseGoggles();
    for (const auto& [stage, height] : {std::pair{fight, 540}, {"24001", 54}, {"23001", 19}}) {
        SCOPED_TRACE(stage);
        Fly(stage);
        RunSeconds(3);
        EXPECT_NEAR(HudMiniMapMgr::MiniMapCameraDic.at(MiniMapModel::Right)->orthographicSize, height, 0.1f);
        EXPECT_TRUE(IsShown("HudMiniMap/Goggle/Left"));
        // The normal view must be left without icons, while both eyes hold the same ones in the
        // same places.
        EXPECT_TRUE(Icons().empty());
        ASSERT_FALSE(Icons("Goggle/Left").empty());
        EXPECT_LT(glm::distance(Icons("Goggle/Left")[0]->LocalPosition(),
                                Icons("Goggle/Right")[0]->LocalPosition()),
                  0.01f);
    }
}

TEST_F(MinimapTest, ItsIconsAndTheTelemetryFollowALayoutSwitchInAPause) {
    Fly("23001");
    const size_t gifts = Icons().size();
    ASSERT_GT(gifts, 0);
    Click("FightUIPanel/Normal/PauseBtn");

    for (const bool goggles : {true, false}) {
        SCOPED_TRACE(goggles);
        UseGoggles(goggles);
        RunSeconds(0.1);
        for (const std::string display : {"HudMiniMap", "DisAndVoltage"}) {
            EXPECT_EQ(IsShown(display + "/Normal"), !goggles) << display;
            EXPECT_EQ(IsShown(display + "/Goggle/Right"), goggles) << display;
        }
        // Icons have to move to the views of the new layout and back, neither doubled nor lost,
        // although the stage is paused.
        EXPECT_EQ(Icons().size(), goggles ? 0 : gifts);
        EXPECT_EQ(Icons("Goggle/Left").size(), goggles ? gifts : 0);
    }

    Fly(race);
    UseGoggles();
    EXPECT_FALSE(IsShown("HudMiniMap/Goggle/Left"));
}

TEST_F(MinimapTest, TheLargeMapOpensByItsKeyAndGivesWayToTheSmallOneAgain) {
    Fly(collecting);
    Map().toggleKey = engine::Key::Up;
    PressKey(engine::Key::Up);
    RunSeconds(3);
    // On the large map 114 lies at 190 units and is still inside. On the small one it would lie at
    // 57, past the rim, so the same gift turns into an arrow after ToggleSize.
    PlaceGift(0, 114);
    EXPECT_NEAR(glm::length(icon->GetRect().AnchoredPosition()), 190, 1);
    EXPECT_TRUE(Shows("map_gift"));

    Map().ToggleSize();
    RunSeconds(3);
    EXPECT_TRUE(Shows("map_arrow_gift"));
}

}  // namespace
}  // namespace game
