/*
 * Feeds raw channel values to the remote input and checks the stick values that its handlers hear,
 * both at once and in later steps, and what a throwing handler does to the others.
 */
#include "game/flight/input/remote_input.h"

#include "engine/world_test_base.h"

namespace game {
namespace {

using engine::Vec4;

class Remote : public engine::WorldTest {
protected:
    void SetUp() override {
        RemoteInput::RemoteAxisInput(1900, 1900, 1900, 1900);  // too early, so lost
        RemoteInput::InitInstance();
    }

    void Listen() {
        RemoteInput::GetInstance()->onAxisInput.Add([this](float elev, float aile, float thro, float rudd) {
            heard.emplace_back(elev, aile, thro, rudd);
        });
    }

    std::vector<Vec4> heard;
};

TEST_F(Remote, ChannelsBecomeSticksAtOnceAndAgainEachStep) {
    Listen();
    RunSeconds(0.025);
    EXPECT_THAT(heard, testing::ElementsAre(Vec4(0, 0, -1, 0)));

    // Channels run from 1100 to 1900. The first two are reversed, so 1700 gives -0.5, and the
    // throttle maps to 0 to 1. A value outside the range, even 1099, counts as the centre, 1500.
    const std::pair<glm::ivec4, Vec4> cases[] = {{{1100, 1500, 1900, 1900}, {1, 0, 1, 1}},
                                                 {{1900, 1700, 1100, 1100}, {-1, -0.5f, 0, -1}},
                                                 {{1099, 1901, 1099, 0}, {0, 0, 0.5f, 0}},
                                                 {{-1500, -1100, -1900, -1500}, {0, 0, 0.5f, 0}}};
    for (const auto& [channels, sticks] : cases) {
        heard.clear();
        RemoteInput::RemoteAxisInput(channels[0], channels[1], channels[2], channels[3]);
        RunSeconds(0.1);
        // One call comes at once and five more in the 0.1 seconds that follow.
        EXPECT_EQ(heard, std::vector(6, sticks));
    }
}

TEST_F(Remote, AHandlerThatThrowsEndsOnlyThatRaise) {
    RemoteInput::GetInstance()->onAxisInput.Add([](float elev, float, float, float) {
        if (elev > 0) throw std::runtime_error("stuck");
    });
    Listen();
    RemoteInput::RemoteAxisInput(1100, 1500, 1500, 1500);
    RemoteInput::RemoteAxisInput(1900, 1500, 1500, 1500);
    // The first input threw before the second handler's turn, so that handler hears the next one
    // alone.
    EXPECT_THAT(heard, testing::ElementsAre(Vec4(-1, 0, 0.5f, 0)));
    EXPECT_THAT(TakeLog(), testing::ElementsAre("stuck"));
}

}  // namespace
}  // namespace game
