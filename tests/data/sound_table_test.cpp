/*
 * Checks the rows of the sound table against the baked clips they name: a clip has to load, and
 * its length has to match unless the row loops.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/world_test_base.h"

namespace game {
namespace {

using SoundTableTest = engine::WorldTest;

TEST_F(SoundTableTest, EveryRowNamesABakedClipOfItsLength) {
    const auto rows =
        nlohmann::json::parse(std::ifstream(folder / "Config/SoundData.bin")).at("tablecontent");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const auto clip = engine::Resources::Load<engine::AudioClip>("Audio/" + row.at(1).get<std::string>());
        ASSERT_NE(clip, nullptr) << row;
        const bool loops = row.at(3) == 1;
        // Lengths may differ by less than a millisecond.
        EXPECT_TRUE(loops || std::abs(clip->Length() - row.at(4).get<float>()) < 0.001f) << row;
    }
}

}  // namespace
}  // namespace game
