/*
 * Checks the meshes that shape markup turns into by measuring them, not by comparing lists of
 * vertices. Each test hands a snippet to MeshOf, which builds a node around it and returns the
 * mesh that results. Volume reveals holes and faces turned the wrong way, corner positions show
 * where scattered props land, and chunk bounds and error messages cover size limits and mistakes.
 */
#include <numbers>

#include <fmt/format.h>

#include "engine/render/models/mesh_renderer.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

class ShapesTest : public WorldTest {
protected:
    std::shared_ptr<const Mesh> MeshOf(std::string_view shapes) {
        const auto xml = fmt::format(R"(<Node name="Model"><MeshRenderer>{}</MeshRenderer></Node>)", shapes);
        return Build(xml)->Get<MeshRenderer>()->mesh;
    }
};

// Comes out right only for a closed surface whose faces all look outward.
float EnclosedVolume(const std::vector<Vec3>& corners) {
    const Vec3 apex(0.3f, 1.7f, -2.9f);  // off every face, so that a missing one shows
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Adds the signed volume of the tetrahedron between the apex and one triangle. Over a
        // closed surface the parts outside the body cancel out, wherever the apex is; a face
        // turned the wrong way takes its share off instead.
        volume += glm::dot(corners[i] - apex, glm::cross(corners[i + 1] - apex, corners[i + 2] - apex)) / 6;
    }
    return volume;
}

TEST_F(ShapesTest, BodiesAreClosedAndFaceOutward) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Volumes follow from plain geometry. The box tapered to a point is a pyramid, 3 * 3 * 3 / 3 =
    // 9, and leaning does not change that; the quarter arc of a dome is an eighth of a sphere; the
    // tube is 6 long with a square section of diagonal 2, so 6 * 2 = 12.
    const std::pair<const char*, float> cases[] = {
        {R"(<Box size="1,2,3" rotation="10,20,30" scale="-1,1,1"/>)", 6},
        {R"(<Box size="3" taper="0" lean="1,0"/>)", 9},
        {R"(<Sphere radius="1" segments="64" rings="32"/>)", 4 * pi / 3},
        {R"(<Sphere radius="1" segments="32" rings="32" dome="true" arc="90" start="20"/>)", pi / 6},
        {R"(<Cylinder radius="1" height="2" segments="64" arc="270"/>)", 1.5f * pi},
        {R"(<Cone radius="1" height="3" segments="64"/>)", pi},
        {R"(<Torus radius="2" tube="0.5" depth="2" sides="4" segments="64" arc="180"/>)", 4 * pi},
        {R"(<Lathe profile="1,0; 2,0; 2,1; 1,1; 1,0" segments="64"/>)", 3 * pi},
        {R"(<Extrude points="0,0; 0,2; 1,2; 1,1; 2,1; 2,0" depth="2"/>)", 6},
        {R"(<Tube points="0,0,0; 1,2,2; 2,4,4" radius="1"/>)", 12},
        {R"(<Mirror axis="xz"><Box position="2,0,2"/></Mirror>)", 4},
        {R"(<Ring count="5" radius="3"><Array count="2,3,1" step="2"><Box/></Array></Ring>)", 30},
        {R"(<Box/><Box size="5" solid="false"/>)", 1},
    };
    for (const auto& [shapes, volume] : cases) {
        // Flat facets cut inside the true curve, hence the 1%: a section of 64 sides has about
        // 0.2% less area than its circle.
        EXPECT_NEAR(EnclosedVolume(MeshOf(shapes)->SolidTriangles()), volume, volume * 0.01f) << shapes;
    }
}

TEST_F(ShapesTest, ScatteredPropsStandOnTheTerrainAndKeepOffTheRoad) {
    const auto mesh = MeshOf(R"(
        <Terrain size="200" cells="40" level="3" hidden="true"><Flat at="100,-100; 100,100" radius="100" height="9" blend="0"/></Terrain>
        <Scatter count="400" area="180" turn="0">
            <Avoid at="0,-100; 0,100" radius="20"/>
            <Quad size="0.1" rotation="90,0,0"/>
        </Scatter>)");
    EXPECT_EQ(mesh->TriangleCount(), 800);
    for (const Vec3& corner : mesh->SolidTriangles()) {
        // Centres keep 20 away from the line x = 0 and a quad reaches 0.05 to each side, so a
        // corner may come as near as 19.95.
        ASSERT_GT(std::abs(corner.x), 19.9f);
        ASSERT_NEAR(corner.y, corner.x > 0 ? 9 : 3, 1e-3f);
    }
}

TEST_F(ShapesTest, LargeSceneryIsCutIntoSmallChunks) {
    const auto mesh = MeshOf(R"(<Terrain size="400" cells="64" height="5"/>)");
    int triangles = 0;
    for (const Mesh::Chunk& chunk : mesh->Chunks()) {
        triangles += chunk.triangleCount;
        // The whole terrain measures about 566 from corner to corner, so one uncut chunk would
        // fail.
        EXPECT_LT(glm::length(chunk.bounds.Size()), 130);
    }
    EXPECT_EQ(triangles, 2 * 64 * 64);
}

TEST_F(ShapesTest, MistakesNameTheirLine) {
    for (const char* shapes : {"\n<Bocks/>", "\n<Sphere segments='0'/>", "\n<Box onTerrain='true'/>",
                               "\n<Scatter/>", "\n<Extrude points='0,0; 1,1'/>", "\n<Box raduis='1'/>"}) {
        EXPECT_THAT([&] { MeshOf(shapes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Built.xml:2")))
            << shapes;
    }
}

}  // namespace
}  // namespace engine
