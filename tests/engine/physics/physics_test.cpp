/*
 * Runs small scenes built from markup through the frame loop and checks what bodies, colliders and
 * triggers do. A test builds nodes, moves them or sets velocities, lets frames pass, then compares
 * positions and the events that Witness components gather from callbacks. Physics advances in
 * steps of 0.02 s while a frame lasts 0.0125 s, so some frames contain no step, and many numbers
 * below come from the distance covered in one step or one frame.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what its node runs into.
struct Witness : Component {
    void OnContactStart(const Contact& contact) override {
        normal = contact.normal;
        Note("hit", contact.other);
    }
    // Stays leave only their time, as a text for each would swamp the exact event lists.
    void OnContactStay(const Contact&) override { lastStay = Clock::GameTime(); }
    void OnContactEnd(const Contact& contact) override { Note("left", contact.other); }
    void OnTriggerStart(Collider& other) override {
        Note("in", other);
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerEnd(Collider& other) override { Note("out", other); }

    void Note(const std::string& what, Collider& other) {
        events.push_back(what + " " + other.GetNode().Name());
    }

    std::vector<std::string> events;
    std::function<void(Collider&)> onTrigger;
    Vec3 normal{};
    float lastStay = 0;
};

struct EachStep : Component {
    explicit EachStep(std::function<void()> action) : action(std::move(action)) {}
    void OnPhysicsStep() override { action(); }
    std::function<void()> action;
};

class PhysicsTest : public WorldTest {
protected:
    Ref<Node> Ground() {
        return Build(R"(<Node name="Ground"><BoxCollider size="2000,1,2000" center="0,-0.5,0"/></Node>)");
    }

    // Scaled by 2, the hull measures 1 x 0.3 x 1, so a craft lying flat rests with its centre 0.15
    // above the ground. The collider sits on the child, so other nodes' events name Hull, not
    // Craft.
    Ref<Node> Craft(const Vec3& position, std::string_view bodyAttributes = "") {
        auto craft = Build(fmt::format(R"(<Node name="Craft"><Body {}/>
            <Node name="Hull" scale="2"><BoxCollider size="0.5,0.15,0.5"/></Node></Node>)",
                                       bodyAttributes));
        craft->SetPosition(position);
        craft->Add<Witness>();
        return craft;
    }

    Ref<Node> Gate(std::string_view name, float z) {
        return Build(fmt::format(
            R"(<Node name="{}" position="0,0,{}"><BoxCollider size="10,10,0.05" trigger="true"/></Node>)",
            name, z));
    }

    Ref<Node> Bullet() {
        auto bullet = Build(R"(<Node name="Bullet"><Body kinematic="true" sweep="true"/>
            <SphereCollider radius="0.1" trigger="true"/></Node>)");
        bullet->Add<Witness>();
        return bullet;
    }

    void Fly(const Ref<Node>& node, float speed, float seconds) {
        for (float flown = 0; flown < seconds && node; flown += frameSeconds) {
            node->Translate({0, 0, speed * frameSeconds});
            RunFrames();
        }
    }

    static std::vector<std::string>& Events(const Ref<Node>& node) { return node->Get<Witness>()->events; }
};

TEST_F(PhysicsTest, ForcesAndDragFollowTheirFormulas) {
    const auto body =
        Craft({}, R"(mass="2" drag="1.5" spinDrag="0" inertia="1,4,1" maxSpin="100")")->Get<Body>();
    body->GetNode().SetEuler({0, 0, 90});
    const Vec3 up = body->GetNode().Up();
    body->SetVelocity({0, 0, 30});
    body->AddForce({100, 0, 0});
    body->AddRelativeTorque({0, 400, 0});
    RunFrames(2);  // one step

    // Force 100 on mass 2 for 0.02 s adds 1 to x, gravity takes 0.1962 from y, and drag then
    // scales everything by 1 - 1.5 * 0.02 = 0.97. Torque 400 against inertia 4 gives 100 * 0.02 =
    // 2 about the body's own up, which the roll of 90 degrees has laid on its side.
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(1, -9.81f * 0.02f, 30) * (1 - 1.5f * 0.02f), 1e-4f));
    EXPECT_THAT(body->AngularVelocity(), IsNear(up * 2.f, 1e-4f));

    // 1 - 80 * 0.02 is -0.6; the factor must stop at zero, or the body would fly backwards. The
    // spin of 2 is cut to the new limit.
    body->SetDrag(80);
    body->SetMaxSpin(0.5f);
    RunFrames(2);
    EXPECT_EQ(body->Velocity(), Vec3());
    EXPECT_THAT(body->AngularVelocity(), IsNear(up * 0.5f, 1e-4f));
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyEvenWhileHeldAtABorder) {
    const auto craft = Craft({}, R"(gravity="false")");
    craft->Get<Body>()->SetVelocity({8, 0, 8});
    // The turn comes in steps, 1.6 degrees every 0.02 s, yet it must show as an even 1 degree in
    // each frame of 0.0125 s.
    craft->Add<EachStep>([&] { craft->SetEuler({0, craft->Euler().y + 1.6f, 0}); });
    RunFrames(4);
    for (int frame = 0; frame < 16; ++frame) {
        const Vec3 before = craft->Position();
        const float heading = craft->Euler().y;
        // Pushes only x back to the border. z must still gain 8 * 0.0125 = 0.1 a frame, and x can
        // get no more than one step, 0.16, beyond.
        craft->SetPosition({std::min(before.x, 0.f), before.y, before.z});
        RunFrames();
        EXPECT_NEAR(craft->Position().z - before.z, 0.1f, 1e-3f);
        EXPECT_NEAR(craft->Euler().y - heading, 1, 0.02f);
        EXPECT_LT(craft->Position().x, 0.17f);
    }
}

TEST_F(PhysicsTest, AFallenBodyGoesSilentUntilItIsMoved) {
    const auto ground = Ground();
    const auto craft = Craft({700, 0.5f, -700});
    craft->SetEuler({0, 30, 180});
    const auto witness = craft->Get<Witness>();
    for (int frame = 0; frame < 160; ++frame) {
        // Writing back the same position must not count as a move, or the body could not fall
        // asleep and its stays would go on for the whole 2 s.
        craft->SetPosition(craft->Position());
        RunFrames();
    }
    EXPECT_THAT(witness->events, ElementsAre("hit Ground"));
    EXPECT_THAT(witness->normal, IsNear(axis::up, 0.01f));
    EXPECT_NEAR(craft->Position().y, 0.15f, 0.03f);
    EXPECT_GT(witness->lastStay, 0.4f);
    EXPECT_LT(witness->lastStay, 0.9f);  // it lands after 0.27 s

    craft->SetPosition({0, 1, 0});
    RunSeconds(2);
    EXPECT_THAT(witness->events, ElementsAre("hit Ground", "left Ground", "hit Ground"));

    ASSERT_TRUE(craft->Get<Body>()->IsAsleep());
    // A sleeping body has to wake when its support vanishes; a second of free fall is about 4.9 m.
    ground->Destroy();
    RunSeconds(1);
    EXPECT_LT(craft->Position().y, -3);
}

TEST_F(PhysicsTest, AKinematicSpellHoldsABodyAndThenLetsItFlyOn) {
    const auto craft = Craft({});
    const auto body = craft->Get<Body>();
    body->SetVelocity({0, 0, 10});
    RunSeconds(0.5);
    body->SetKinematic(true);
    const Vec3 held = craft->Position();
    RunSeconds(1);
    EXPECT_EQ(craft->Position(), held);

    // The velocity from before the spell must be back: 10 m/s for 0.5 s is 5 m, give or take a
    // step of 0.2.
    body->SetKinematic(false);
    RunSeconds(0.5);
    EXPECT_NEAR(craft->Position().z, held.z + 5, 0.3f);
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWall) {
    // At 120 m/s a step covers 2.4 m: the centre would go from 19.2 to 21.6, and with 0.5 m of
    // hull either way it would touch the wall at neither place.
    Build(R"(<Node name="Wall" position="0,0,20.3"><BoxCollider size="50,50,0.05"/></Node>)");
    const auto craft = Craft({}, R"(gravity="false")");
    craft->Get<Body>()->SetVelocity({0, 0, 120});
    RunSeconds(0.5);
    EXPECT_THAT(Events(craft), testing::Contains("hit Wall"));
    EXPECT_LT(craft->Position().z, 20.3f);
}

TEST_F(PhysicsTest, AThinTumblingBodyNeverBreaksThroughHollowGround) {
    Build(R"(<Node name="Ground" scale="4"><MeshCollider/>
        <MeshRenderer><Quad size="200,200" rotation="90,0,0"/></MeshRenderer></Node>)");
    // The quad has no thickness that could push a body back out. Scaled by 0.4, the hull is 0.12
    // thick and falls 0.9 a step, and each random attitude tries another way through.
    for (int crash = 0; crash < 20; ++crash) {
        const auto craft = Craft({150, 5, 0}, R"(maxSpin="100")");
        craft->SetLocalScale(Vec3(0.4f));
        craft->SetEuler(Random::InsideUnitSphere() * 180.f);
        craft->Get<Body>()->SetVelocity({10, -45, 0});
        RunSeconds(1);
        EXPECT_GT(craft->Position().y, 0);
        EXPECT_THAT(Events(craft), testing::Contains("hit Ground"));
        craft->DestroyNow();
    }
}

TEST_F(PhysicsTest, AFastCraftMeetsThinTriggersInTheOrderOfItsWay) {
    // Exit is built first, so that the order of building cannot pass for the order of the way. At
    // 10 m a step, both gates lie between z = 20 and z = 30 and are crossed in one step.
    const auto exit = Gate("Exit", 21.5f)->Add<Witness>();
    Gate("Enter", 21);
    const auto craft = Craft({}, R"(gravity="false")");
    craft->Get<Body>()->SetVelocity({0, 0, 500});
    RunSeconds(0.2);
    EXPECT_THAT(Events(craft), ElementsAre("in Enter", "in Exit", "out Enter", "out Exit"));
    EXPECT_THAT(exit->events, ElementsAre("in Hull", "out Hull"));

    // Putting it back at the start is no flight through the gates.
    Events(craft).clear();
    craft->Get<Body>()->SetVelocity({});
    craft->SetPosition({});
    RunSeconds(0.2);
    EXPECT_THAT(Events(craft), IsEmpty());
}

TEST_F(PhysicsTest, AFastBulletHitsOnlyTheFirstThingOnItsWayAndCanBeFiredAgain) {
    const auto far = Gate("Far", 103)->Add<Witness>();
    const auto near = Gate("Near", 101)->Add<Witness>();
    const auto bullet = Bullet();
    // A frame covers 37.5 m, so both gates lie on the stretch from 75 to 112.5. Switching the
    // bullet off at Near must keep the rest of that sweep from reaching Far.
    bullet->Get<Witness>()->onTrigger = [&](Collider&) { bullet->SetActive(false); };
    for (int shot = 0; shot < 2; ++shot) {
        bullet->SetPosition({});
        bullet->SetActive(true);
        Fly(bullet, 3000, 0.1f);
    }
    EXPECT_THAT(Events(bullet), ElementsAre("in Near", "in Near"));
    EXPECT_THAT(near->events, ElementsAre("in Bullet", "in Bullet"));
    EXPECT_THAT(far->events, IsEmpty());
}

TEST_F(PhysicsTest, ShapesAreWhereTheirNodesPutThem) {
    struct Case {
        const char* target;
        bool hit;  // by a bullet of radius 0.1 along the z axis
    };
    // The bullet's 0.1 adds to each shape: 1.05 is within 1 + 0.1, but (0.8, 0.8) is 1.13 away. A
    // scale of 1,2,1 gives the sphere radius 2 sideways too. The centre -2, scaled by 2, undoes x
    // = 4. The bar turned by 45 degrees passes through the z axis, the one turned by -45 does not.
    // The torus lets the bullet through its hole unless convex closes it.
    const Case cases[] = {
        {R"(position="1.05,0,50"><SphereCollider radius="1"/>)", true},
        {R"(position="0.8,0.8,50"><SphereCollider radius="1"/>)", false},
        {R"(position="2,0,50" scale="1,2,1"><SphereCollider radius="1"/>)", true},
        {R"(position="4,0,50" scale="2"><BoxCollider center="-2,0,0"/>)", true},
        {R"(position="0,2.9,50"><CapsuleCollider length="6"/>)", true},
        {R"(position="0,2.9,50"><CapsuleCollider length="6" axis="x"/>)", false},
        {R"(position="2,2,50" rotation="0,0,45"><BoxCollider size="8,0.1,0.1"/>)", true},
        {R"(position="2,2,50" rotation="0,0,-45"><BoxCollider size="8,0.1,0.1"/>)", false},
        {R"(position="0,0,50"><MeshCollider/><MeshRenderer><Torus radius="3"/></MeshRenderer>)", false},
        {R"(position="6,0,50" scale="2"><MeshCollider/><MeshRenderer><Torus radius="3"/></MeshRenderer>)",
         true},
        {R"(position="0,0,50"><MeshCollider convex="true"/><MeshRenderer><Torus radius="3"/></MeshRenderer>)",
         true},
        {R"(position="0,0,50"><BoxCollider enabled="false"/>)", false},
        {R"(position="0,0,50" layer="Friend"><BoxCollider/><LayerRule layer="Friend" touches="Friend"/>)",
         false},
    };
    for (const auto& [target, hit] : cases) {
        const auto node = Build(fmt::format(R"(<Node name="Target" {}</Node>)", target));
        const auto bullet = Bullet();
        Fly(bullet, 1000, 0.1f);
        EXPECT_EQ(!Events(bullet).empty(), hit) << target;
        node->DestroyNow();
        bullet->DestroyNow();
    }
}

TEST_F(PhysicsTest, TriggersWithoutABodyIgnoreScenery) {
    Ground();
    // The gate reaches 5 below the top of the ground, so the two overlap, but neither has a Body.
    const auto gate = Gate("Gate", 0)->Add<Witness>();
    RunSeconds(0.1);
    EXPECT_THAT(gate->events, IsEmpty());
}

TEST_F(PhysicsTest, LayersKeepSolidsApart) {
    Ground()->SetLayer(Layers::Define("Land"));
    Build(R"(<Node name="Rules"><LayerRule layer="Default" touches="all -Land"/></Node>)");
    const auto craft = Craft({0, 1, 0});
    RunSeconds(1);
    EXPECT_LT(craft->Position().y, -3);
}

TEST_F(PhysicsTest, ACallbackMayDestroyBothSidesAndTheGroundBelow) {
    const auto ground = Ground();
    const auto gate = Gate("Gate", 3);
    const auto craft = Craft({0, 0.15f, 0}, R"(friction="0")");
    craft->Get<Body>()->SetVelocity({0, 0, 10});
    craft->Get<Witness>()->onTrigger = [&](Collider& other) {
        // The list takes its handles before anything is destroyed, because other goes with the
        // first DestroyNow.
        for (const Ref<Node>& node : {Ref<Node>(other.GetNode()), ground, craft}) node->DestroyNow();
        Craft({0, 5, 0});
    };
    RunSeconds(1);
    EXPECT_FALSE(craft);
    EXPECT_FALSE(gate);
    // Finds the craft built inside the callback; it has to fall in the steps that follow.
    EXPECT_LT(Node::FindShown("Craft")->Position().y, 4);
}

}  // namespace
}  // namespace engine
