/*
 * Loads node trees from XML assets and checks the nodes, components and log messages that result.
 * A small component registered for the tests shows which attribute values arrive after parameters,
 * edits and slots have been applied. The later cases cover loads that finish in a later frame and
 * the replacement of one scene by another, which need frames to be run before the result is there.
 */
#include "engine/assets/properties.h"
#include "engine/assets/scenes.h"
#include "engine/scene/component_types.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Dial : Component {
    void Load(const Properties& properties) override {
        properties.Read("value", value);
        properties.Read("tint", tint);
    }

    float value = 0;
    Color tint;
};

// Makes the tag Dial known to the template reader; without it the markup below would fail as an
// unknown component.
const ComponentType<Dial> dialType("Dial");

using Templates = WorldTest;

TEST_F(Templates, AFileUsesOthersWithParametersEditsAndSlots) {
    // Copies sit at (i*2 - 1)*gap, so with a gap of 10 they land at -10 and 10. The empty layout
    // is a default that the user of the template overrides with its own #Face.
    WriteAsset("Pair.xml", R"(
        <Template layout="" gap="1"><Node name="Pair" layer="Side">
            <Repeat index="i" count="2">
                <Use template="${layout}" name="Copy${i}" position="(${i}*2 - 1)*${gap}, 0"/>
            </Repeat>
            <Node name="Extras"><Slot/></Node>
        </Node></Template>)");
    const Ref<Node> pair = Build(R"(
        <Template>
            <Define name="Face" value="3"><Node><Dial value="${value}" tint="cyan 0.5"/></Node></Define>
            <Use template="Pair" layout="#Face" gap="10">
                <Edit path="Copy1" active="false"><Dial value="4"/></Edit>
                <Use template="#Face" name="Spare" value="5"/>
            </Use>
        </Template>)");

    EXPECT_EQ(pair->At("Copy0")->LocalPosition(), Vec3(-10, 0, 0));
    EXPECT_EQ(pair->At("Copy0")->GetLayer(), Layers::Find("Side"));
    EXPECT_EQ(pair->At<Dial>("Copy0")->value, 3);
    EXPECT_EQ(pair->At<Dial>("Copy1")->value, 4);
    // The edit of Copy1 gave just a value, so the tint is still the one from Face.
    EXPECT_EQ(pair->At<Dial>("Copy1")->tint, (Color{0.07f, 0.718f, 0.961f, 0.5f}));
    EXPECT_FALSE(pair->At("Copy1")->IsShown());
    EXPECT_EQ(pair->At<Dial>("Extras/Spare")->value, 5);
}

TEST_F(Templates, AMistakeIsLoggedOnceWithItsLineAndGivesNothing) {
    const std::pair<std::string, std::string> cases[] = {{"<Node></Nod>", "mismatch"},
                                                         {"<Dail/>", "no such component"},
                                                         {"<Dial valeu='1'/>", "no attribute \"valeu\""},
                                                         {"<Dial value='1/0'/>", "is no number"},
                                                         {"<Dial tint='mauve'/>", "is no colour"},
                                                         {"<Node scale='1,2,3,4'/>", "needs 3 numbers"},
                                                         {"<Node name='${nobody}'/>", "unknown parameter"},
                                                         {"<Use template='Nowhere'/>", "no template"},
                                                         {"<Use template='Broken'/>", "uses itself"}};
    for (const auto& [line, complaint] : cases) {
        WriteAsset("Broken.xml", "<Node>\n\n" + line + "\n</Node>");
        EXPECT_EQ(Resources::Load<Template>("Broken"), nullptr) << line;
        EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("Broken.xml:3:"), HasSubstr(complaint))));
    }
    EXPECT_EQ(Resources::Load<Template>("Absent"), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Absent.xml")));
}

TEST_F(Templates, AnAsynchronousLoadFinishesInALaterFrame) {
    WriteAsset("Thing.xml", "<Node/>");
    const auto thing = Resources::LoadAsync("Thing"), absent = Resources::LoadAsync("Absent");
    EXPECT_FALSE(thing->IsDone());
    RunFrames();
    EXPECT_EQ(thing->Result(), Resources::Load<Template>("Thing"));
    EXPECT_TRUE(absent->IsDone() && !absent->Result());
}

TEST_F(Templates, ASceneReplacesAllButTheKeptNodes) {
    WriteAsset("Scenes/Next.xml", R"(<Scene><Node name="New"><Node name="Inner"/></Node></Scene>)");
    const Ref<Node> kept = Node::Create("Kept"), old = Node::Create("Old");
    kept->KeepAcrossScenes();

    // Both loads are asked for at once and end in turn: the absent scene fails and leaves the old
    // one standing before the next takes over.
    const auto broken = Scenes::LoadAsync("Absent"), next = Scenes::LoadAsync("Next");
    while (!broken->IsDone()) RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Absent.xml")));
    EXPECT_TRUE(old);

    while (!next->IsDone()) RunFrames();
    // A Ref turns false once its node is destroyed.
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    // A leading slash starts at the root, while a bare name finds a nested node too.
    EXPECT_TRUE(Node::FindShown("Inner") && Node::FindShown("/New/Inner") && !Node::FindShown("/Inner"));
}

}  // namespace
}  // namespace engine
