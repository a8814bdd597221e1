/*
 * Checks how assets, sprites and sounds are found and what happens when one is missing. Assets are
 * requested through one counting callback, sprites are looked up in their atlases, and sounds are
 * judged by which sources under the AudioManager node are playing. A failed lookup leaves a
 * message in the log, and the tests compare its exact text.
 */
#include <cctype>
#include <regex>

#include "core/core_test.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/atlas_manager.h"
#include "game/core/app/audio_manager.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/flight/link/video_stream.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Assets = CoreTest;

TEST_F(Assets, ComeAtOnceOnlyFromTheCache) {
    int deliveries = 0;
    // Counts deliveries, so the checks can tell a callback run inside the request from one that
    // comes frames later.
    const auto request = [&](const char* path) {
        AssetManager::GetAssetAsync(path, [&](const auto&) { ++deliveries; });
    };
    request("Prefabs/UI/Kit/Frame");
    request("Prefabs/UI/Nothing");
    EXPECT_EQ(deliveries, 0);
    RunFrames(3);
    // Only the existing prefab was delivered; a missing one logs an error and never calls back.
    EXPECT_EQ(deliveries, 1);
    ExpectError("AssetManager  DoGetAsset can not get asset for path = Prefabs/UI/Nothing");
    request("Prefabs/UI/Kit/Frame");
    EXPECT_EQ(deliveries, 2);

    AssetManager::ClearAssetCache();
    request("Prefabs/UI/Kit/Frame");
    // With the cache emptied the same request has to wait again, so the count stays at 2.
    EXPECT_EQ(deliveries, 2);
    EXPECT_FALSE(AssetManager::GetAssetSync("Prefabs/UI/Nothing"));
    request("");
    ExpectError("AssetManager GetAssets  assetPath is null!");
}

TEST_F(Assets, AnUnknownSpriteLeavesTheImageAlone) {
    const auto node = engine::Node::Create("Picture", UIManager::UINormalRootTr());
    const auto image = node->Add<engine::Image>();
    GuiHelper::ChangeSprite(node, AtlasConsts::shareAtlas, AtlasConsts::share_ico_forum);
    GuiHelper::ChangeSprite(node, "common", "btn_fanhui");
    // The failed change keeps the earlier sprite instead of clearing it. Two messages follow,
    // first from the atlas lookup, then from the helper that asked.
    EXPECT_EQ(image->GetSprite()->Name(), "ico_forum");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("can not get sprite = btn_fanhui in atlas = common",
                            "GuiHelper ChangeSprite error, can not load sprite for  atlasName = common  "
                            "spriteName = btn_fanhui"));
}

// The constants cannot be walked, so their header is read.
TEST_F(Assets, EveryNamedSpriteIsInItsAtlas) {
    const std::string header = FileHelper::ReadText(NORVANE_ATLAS_CONSTS);
    // The first group stops at the first underscore: share_ico_forum = "ico_forum" gives share and
    // ico_forum. Its first letter is then raised, so the sprite is sought in the atlas Share.
    const std::regex constant(R"re(auto ([A-Za-z]+)_\w+ = "(\w+)")re");
    int count = 0;
    for (std::sregex_iterator match(header.begin(), header.end(), constant), end; match != end;
         ++match, ++count) {
        std::string atlas = match->str(1);
        atlas.front() = static_cast<char>(std::toupper(atlas.front()));
        EXPECT_TRUE(AssetManager::GetAtlasManager()->GetSprite(atlas, match->str(2))) << match->str();
    }
    // Without a fixed count, a pattern that matches nothing would pass. The number has to change
    // along with the constants.
    EXPECT_EQ(count, 283);
}

class Sounds : public CoreTest {
protected:
    // Names come in child order, which the exact lists in the tests depend on.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const auto& sound : Find("AudioManager")->Children()) {
            if (sound->Get<engine::AudioSource>()->IsPlaying()) names.push_back(sound->Name());
        }
        return names;
    }
};

TEST_F(Sounds, OneLoopPlaysAtATimeAndEffectsShareASource) {
    GameHelper::PlayCurBgAudio();
    GameHelper::StopAllBgAudio();
    GameHelper::PlayUiBgAudio();
    GameHelper::PlayeUIBtnAudio();
    GameHelper::PlayeUIBtnAudio();
    // Three effects are asked for in one frame, yet only one effect source exists afterwards, and
    // it holds the last sound.
    AudioManager::PlayAudioOnce("0");
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("AudioAlways_sound016", "AudioOnce_sound005"));

    GameHelper::PlayLowPowerWaringAudio();
    RunSeconds(1);
    // The effect source has been removed once its sound was over; the one child left is the loop.
    EXPECT_EQ(Find("AudioManager")->ChildCount(), 1);
    AudioManager::SetCanPlayBgAudio(false);
    AudioManager::SetCanPlayEffectAudio(false);
    GameHelper::PlayFightBgAudio();
    GameHelper::PlayUIPopAudio();
    // The alarm plays on although both switches are off. They only keep the fight music and the
    // pop sound from starting.
    EXPECT_THAT(Playing(), ElementsAre("AudioAlways_sound017"));
    GameHelper::StopLowPowerWaringAudio();
    EXPECT_THAT(Playing(), IsEmpty());

    AudioManager::SetCanPlayEffectAudio(true);
    AudioManager::PlayAudioOnce("noise");
    // Effects are allowed again first, so the unknown id gets as far as the table lookup.
    EXPECT_THAT(TakeErrors(), testing::Contains("audioId = noise is not set in soundData table!!!"));
}

TEST_F(Sounds, TheMenuMusicStartsAfterTheLanguageChoiceEvenWithoutTheVideoLink) {
    // Removes the video link first: its absence must be logged, but must not keep the music from
    // starting.
    VideoStream::GetInstance()->DestroyNow();
    EventHook::OnFirstSetLanguage();
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("AudioAlways_sound016"));
    EXPECT_THAT(TakeErrors(), ElementsAre("EventHook OnFirstSetLanguage VideoStream is null!"));
}

TEST_F(Sounds, TheEngineFollowsTheThrottle) {
    AudioManager::PlayEngineEffectAudio();
    const auto source = Find("AudioManager/engine")->Get<engine::AudioSource>();
    // Pitch is 0.4 + 3 * throttle, capped at 3: 0.4 gives 1.6, while 1 would give 3.4. The drop
    // from 0.4 to 0.02 checks that a running engine falls silent again.
    const std::tuple<float, float, bool> cases[] = {
        {0, 0.4f, false}, {0.4f, 1.6f, true}, {0.02f, 0.46f, false}, {0.8f, 2.8f, true}, {1, 3, true}};
    for (const auto& [throttle, pitch, playing] : cases) {
        AudioManager::UpdateEngineVolume(throttle);
        EXPECT_FLOAT_EQ(source->Volume(), throttle);
        EXPECT_FLOAT_EQ(source->Pitch(), pitch);
        EXPECT_EQ(source->IsPlaying(), playing) << throttle;
    }
    EventHook::OnQuitFight();
    EXPECT_THAT(Playing(), ElementsAre("AudioAlways_sound016"));
}

}  // namespace
}  // namespace game
