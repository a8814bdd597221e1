/*
 * Pins down when components get their callbacks, how nodes and components die, how routines wait,
 * and what reparenting does to a pose. Most tests attach a Probe, which appends the name of each
 * callback to a string owned by the fixture, then run frames and compare that string with the
 * expected sequence. A Probe can also act from inside one chosen callback, which is how
 * destruction, stopping and exceptions are tried in the midst of the world's own work.
 */
#include "engine/scene/event.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down each callback, and runs `action` in the one named `actIn`.
class Probe : public Component {
public:
    // With no `actIn` the empty action is never called, since no callback is noted under an empty
    // name.
    explicit Probe(std::string& trace, std::string actIn = "", std::function<void(Probe&)> action = {})
        : trace(trace), actIn(std::move(actIn)), action(std::move(action)) {}

    void OnAdded() override { Note("added"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }

    // Goes through a wait for the next frame, a nested routine and the end of a frame, with a
    // letter after each, so the trace tells how far it came.
    Routine Count() {
        Note("a");
        co_await NextFrame();
        Note("b");
        co_await Pause();
        Note("c");
        co_await EndOfFrame();
        Note("d");
    }

private:
    Routine Pause() {
        co_await Seconds(0.5f);
        Note("paused");
    }

    // The action runs before the name is written. Whatever it sets off therefore comes first in
    // the trace, as in "a destroyed b", and a callback whose action throws leaves no name at all.
    // The members are still used after the action, even when it has destroyed this probe's node.
    void Note(const std::string& callback) {
        if (callback == actIn) action(*this);
        trace += callback + " ";
    }

    std::string& trace;
    std::string actIn;
    std::function<void(Probe&)> action;
};

// A base and not fields of Lifecycle: bases are torn down last to first and after the derived
// class's own fields, so these strings outlive WorldTest.
struct Traces {
    std::string trace;
    std::string other;

    std::string TakeTrace() { return std::exchange(trace, ""); }
};

// The traces come first, since the world writes to them to the last.
class Lifecycle : public Traces, public WorldTest {};

TEST_F(Lifecycle, CallbacksComeInOrder) {
    const Ref<Node> node = Node::Create("Node");
    node->Add<Probe>(trace);
    EXPECT_EQ(TakeTrace(), "added shown ");
    RunFrames(2);
    // The first frame has no physics step; it comes from the second frame on.
    EXPECT_EQ(TakeTrace(), "start frame late step frame late ");

    node->SetActive(false);
    RunFrames(2);
    node->SetActive(true);
    RunFrames();
    world.Quit();
    node->DestroyNow();
    // Hiding and showing again does not repeat "start", and the two frames spent hidden leave
    // nothing.
    EXPECT_EQ(TakeTrace(), "hidden shown step frame late quit hidden destroyed ");
}

TEST_F(Lifecycle, AComponentOfAHiddenNodeWaitsUntilItIsShown) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetActive(false);
    Node::Create("Child", parent)->Add<Probe>(trace);
    Node::Create("Never", parent)->Add<Probe>(other)->GetNode().DestroyNow();
    RunFrames();
    // Even "added" is held back while the parent is hidden, and a probe destroyed before it was
    // ever shown gets no callback, not even "destroyed".
    EXPECT_EQ(trace + other, "");
    parent->SetActive(true);
    EXPECT_EQ(trace, "added shown ");
}

TEST_F(Lifecycle, AnyCallbackMayDestroyItsOwnNodeItsSiblingOrItsParent) {
    for (const char* callback : {"added", "shown", "start", "step", "frame", "late", "hidden", "destroyed"}) {
        for (const char* victim : {"", "../Sibling", ".."}) {
            SCOPED_TRACE(std::string(callback) + " destroys " + victim);
            trace = other = "";
            const Ref<Node> parent = Node::Create("Parent");
            const Ref<Node> node = Node::Create("Node", parent);
            Node::Create("Sibling", parent)->Add<Probe>(other);
            const Ref<Node> target = node->At(victim);

            node->Add<Probe>(trace, callback, [target](Probe&) {
                // The callback may come again after its victim is gone, as "frame" does when only
                // the sibling was destroyed.
                if (target) target->DestroyNow();
            });
            RunFrames(4);
            // Frames alone never bring "hidden" or "destroyed", so those two cases act only here.
            if (node) node->DestroyNow();
            EXPECT_FALSE(target);

            if (parent) parent->DestroyNow();
            RunFrames();
            EXPECT_THAT(other, testing::EndsWith("hidden destroyed "));
            EXPECT_THAT(trace, HasSubstr("destroyed"));
            EXPECT_EQ(world.NodeCount(), 0);
        }
    }
}

TEST_F(Lifecycle, DestroyingWaitsAsLongAsItWasAskedTo) {
    const Ref<Node> soon = Node::Create("Soon"), later = Node::Create("Later");
    const Ref<Probe> probe = later->Add<Probe>(trace);
    soon->Destroy();
    probe->Destroy();
    later->DestroyAfter(1);
    EXPECT_TRUE(soon && probe);
    RunSeconds(0.9);
    // Destroying the probe takes only the component: its node must still be alive here to be asked
    // for it, and goes after the full second.
    EXPECT_FALSE(soon || probe || later->Get<Probe>());
    RunSeconds(0.2);
    EXPECT_FALSE(later);
}

TEST_F(Lifecycle, ADeadRefEndsOneCallbackAndNoMore) {
    const Ref<Node> gone = Node::Create("Gone");
    Event<int> event;
    event.Add(gone.Get(), &Node::SetSiblingIndex);
    event.Add([this](int) { other += "heard"; });
    gone->DestroyNow();
    Node::Create("User")->Add<Probe>(trace, "frame", [gone](Probe&) { gone->SetActive(true); });
    RunFrames();
    event.Raise(3);

    // Using the dead ref throws out of "frame", so that name is missing, yet "late" still follows.
    // The listener bound to the dead node is passed over without a log line, and the next one is
    // still heard.
    EXPECT_EQ(trace + other, "added shown start late heard");
    EXPECT_THAT(TakeLog(), ElementsAre("use of a destroyed engine::Node"));
}

TEST_F(Lifecycle, ARoutineWaitsAcrossFramesAndEndsWithItsOwner) {
    const auto start = [this](const std::string& actIn, const std::function<void(Probe&)>& action) {
        const Ref<Probe> probe = Node::Create("Node")->Add<Probe>(trace, actIn, action);
        // Disabling keeps frame callbacks out of the trace, while the routine runs on regardless.
        probe->SetEnabled(false);
        trace = "";
        probe->StartRoutine(probe->Count());
    };
    start("", {});
    RunSeconds(0.4);
    EXPECT_EQ(trace, "a b ");
    RunSeconds(0.2);
    EXPECT_EQ(trace, "a b paused c d ");

    start("b", [](Probe& probe) { probe.GetNode().DestroyNow(); });
    RunSeconds(1);
    // Destroying the owner does not cut off the code that is running: "b" is still written, and
    // the routine ends at its next wait. "hidden" is absent because the probe was already
    // disabled.
    EXPECT_EQ(trace, "a destroyed b ");

    start("b", [](Probe& probe) { probe.StopRoutines(); });
    RunSeconds(1);
    EXPECT_EQ(trace, "a b ");

    start("paused", [](Probe&) { throw std::runtime_error("inner"); });
    RunSeconds(1);
    // The exception leaves the nested routine and ends the outer one too, so "c" never comes, and
    // it is logged once.
    EXPECT_EQ(trace, "a b ");
    EXPECT_THAT(TakeLog(), ElementsAre("inner"));
}

TEST_F(WorldTest, MovingUnderAnotherParentKeepsThePoseAskedFor) {
    const Ref<Node> parent = Build(R"(<Node position="10,0,0" rotation="0,90,0" scale="2"/>)");
    const Ref<Node> child = Build(R"(<Node position="0,0,1"/>)");
    child->SetParent(parent, Node::Keep::LocalPose);
    // The local offset of 1 along z is doubled by the scale and turned onto x by the rotation: 10
    // + 2 = 12.
    EXPECT_THAT(child->Position(), IsNear(Vec3(12, 0, 0), 1e-4f));

    // Without Keep::LocalPose the world pose is kept, so the former parent's position, turn and
    // scale move into the child's local values.
    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-4f));
    EXPECT_THAT(child->LocalScale(), IsNear(Vec3(2), 1e-4f));
    EXPECT_THAT(child->Forward(), IsNear(axis::right, 1e-4f));

    child->SetParent(parent);
    parent->SetPosition({0, 5, 0});
    // Back under the parent the local offset is again 1 along z, so the child follows the move at
    // 2 along x from it.
    EXPECT_THAT(child->Position(), IsNear(Vec3(2, 5, 0), 1e-4f));
    // A node cannot go under its own child, which would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace engine
