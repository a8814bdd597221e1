/*
 * Fixes the conventions of the rotation helpers by turning axes and comparing the results: sign
 * and order of Euler angles, the range they are read back in, LookRotation and Nlerp.
 */
#include "engine/math/rotation.h"

#include "engine/world_test_base.h"

namespace engine {
namespace {

TEST(Rotation, AnglesTurnTheWayTheAxesSay) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, IsNear(axis::right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::forward, IsNear(-axis::up, 1e-5f));
    EXPECT_THAT(FromEuler({0, 0, 90}) * axis::right, IsNear(axis::up, 1e-5f));
    // Roll first, then pitch, then yaw: right goes up, then forward, then right again.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, IsNear(axis::right, 1e-5f));
}

TEST(Rotation, EulerAnglesComeBackWithinAFullTurn) {
    // Angles given and angles read back. Pitch 120 reads as 180 - 120 = 60 with yaw and roll
    // turned by 180. At pitch 90 and 270 yaw and roll share an axis, so roll reads 0 and yaw takes
    // 50 - 20 = 30 or 50 + 20 = 70.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{10, 200, 30}, {10, 200, 30}}, {{-20, -45, -170}, {340, 315, 190}},
        {{0, 360, -360}, {0, 0, 0}},  {{120, 0, 0}, {60, 180, 180}},  {{90, 50, 20}, {90, 30, 0}},
        {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.01f));
}

TEST(Rotation, LookRotationSurvivesLookingAlongUp) {
    for (const Vec3& direction : {Vec3(1, 2, 3), Vec3(0, 5, 0), Vec3(0, -1, 0), Vec3(0, 0, -1)}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(glm::normalize(direction), 1e-5f));
    }
    EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(Rotation, InterpolationTakesTheShorterWay) {
    // From 350 to 30 is 40 degrees through zero, so halfway is 10; the long way would give 190.
    const Quat halfway = Nlerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f);
    EXPECT_NEAR(AngleBetween(halfway, FromEuler({0, 10, 0})), 0, 0.01f);
}

}  // namespace
}  // namespace engine
