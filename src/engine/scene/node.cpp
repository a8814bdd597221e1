/*
 * Builds, copies, moves and destroys the nodes of the tree. Ownership travels as a unique_ptr:
 * Adopt puts a node into a parent's list and LeaveParent takes it out again. UpdateShown and, for
 * copies, Introduce settle the shown flags of a whole subtree before the affected components catch
 * up. DestroyNow does not free a node but hands it to the world's buriedNodes, so the pointers its
 * own loops hold outlast the callbacks.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = ParentOrTop(parent).Adopt(std::unique_ptr<Node>(new Node));
    node.name = std::move(name);
    node.UpdateShown();
    return node;
}

Ref<Node> Node::Copy(const Ref<Node>& newParent) const {
    // The copy must hang from its parent before Introduce runs, because a node is shown only below
    // a shown parent.
    Node& copy = ParentOrTop(newParent).Adopt(Duplicate());
    Introduce({&copy});
    return copy;
}

// Builds a detached copy without announcing its components: each twin gets its node directly
// instead of through Attach. The shown and keptAcrossScenes flags are not copied and start out
// false.
std::unique_ptr<Node> Node::Duplicate() const {
    std::unique_ptr<Node> copy(new Node);
    copy->name = name;
    copy->tag = tag;
    copy->layer = layer;
    copy->active = active;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    for (const auto& component : components) {
        if (auto twin = component->IsAlive() ? ComponentTypes::Copy(*component) : nullptr) {
            twin->node = copy.get();
            copy->components.push_back(std::move(twin));
        }
    }
    for (const auto& child : children) copy->Adopt(child->Duplicate());
    return copy;
}

void Node::Introduce(const std::vector<Node*>& duplicates) {
    // Gathered before the first callback, so that a component added by a callback is left to
    // Attach and not announced twice.
    std::vector<Component*> all;
    for (const Node* node : duplicates) std::ranges::copy(node->SubtreeComponents(), std::back_inserter(all));
    for (Component* component : all) {
        if (component->IsAlive()) Guard([&] { component->OnAttached(); });
    }

    std::vector<Component*> affected;
    for (Node* node : duplicates) node->PropagateShown(affected);
    for (Component* component : affected) component->CatchUp();
}

void Node::Attach(std::unique_ptr<Component> owned) {
    if (dying) throw MissingObject(fmt::format("adding a component to the destroyed node {}", name));
    // This refers to the component itself, not to its slot, so it stays good when a callback adds
    // more components and the list grows.
    Component& component = *components.emplace_back(std::move(owned));
    component.node = this;
    if (!IsInWorld()) return;
    Guard([&] { component.OnAttached(); });
    component.CatchUp();
}

void Node::Destroy() {
    DestroyAfter(0);
}

void Node::DestroyAfter(float gameSeconds) {
    World::Current().doomedNodes.push_back({this, Clock::GameTime() + gameSeconds});
}

void Node::DestroyNow() {
    if (dying) return;
    // With the whole subtree marked first, a callback that destroys part of it again returns at
    // once, and UpdateShown hides all of it.
    ForSubtree([](Node& node) { node.dying = true; });
    const std::vector<Component*> all = SubtreeComponents();
    for (Component* component : all) component->dying = true;
    UpdateShown();
    for (Component* component : all) component->SayDestroyed();

    // Lives end only after the last component has been told, so Refs within the subtree still work
    // during those calls.
    for (Component* component : all) component->EndLife();
    ForSubtree([](Node& node) { node.EndLife(); });
    World::Current().buriedNodes.push_back(LeaveParent());
}

std::string Node::Path() const {
    // The hidden root yields an empty string, so Panel below Menu gives "/Menu/Panel".
    return parent ? parent->Path() + "/" + name : "";
}

void Node::SetLayer(std::string_view layerName) {
    if (const auto found = Layers::Find(layerName)) {
        layer = *found;
    } else {
        Log::Error(fmt::format("{}: there is no layer named \"{}\"", Path(), layerName));
    }
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateShown();
}

// All the flags change before the first callback, so that a callback finds the tree in one state.
void Node::UpdateShown() {
    std::vector<Component*> affected;
    PropagateShown(affected);
    for (Component* component : affected) component->CatchUp();
}

void Node::PropagateShown(std::vector<Component*>& affected) {
    const bool shouldShow = active && !dying && parent && parent->shown;
    // An unchanged flag ends the walk, since the descendants' flags depend on this one and cannot
    // have changed either.
    if (std::exchange(shown, shouldShow) == shouldShow) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateShown(affected);
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
    Node& target = ParentOrTop(newParent);
    if (dying || &target == parent) return;
    // A node below itself would form a loop cut off from the tree.
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved inside itself");

    // A copy, not a reference: the cached pose is recomputed once the node has a new parent.
    const WorldPose before = Pose();
    target.Adopt(LeaveParent());
    if (keep == Keep::WorldPose) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        const Vec3 outer = target.Scale();
        // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
        // parent's scale is zero the division is meaningless, so the local scale stays.
        SetLocalScale(glm::mix(before.scale / outer, localScale, glm::equal(outer, Vec3(0))));
    }
    for (Component* component : SubtreeComponents()) {
        if (component->IsAlive())
            component->OnParentChanged(keep == Keep::WorldPose && component->node == this);
    }
    UpdateShown();
}

Node& Node::ParentOrTop(const Ref<Node>& parent) {
    // Applies while DestroyNow is still calling back and Refs to the node work. Once its life has
    // ended, a Ref counts as empty and means the top.
    if (parent && parent->dying) throw MissingObject("adding a child to the destroyed node " + parent->name);
    return parent ? *parent : *World::Current().top;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkPoseStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out first, because erasing a slot that still owned the node would delete it. The
    // parent field stays set, which SetSiblingIndex relies on.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

bool Node::IsInWorld() const {
    return World::Exists() && IsWithin(*World::Current().top);
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (dying) return;
    std::unique_ptr<Node> self = LeaveParent();
    // The index counts without this node: in A, B, C, moving A to 1 leaves B, C and gives B, A, C.
    // Larger values are clamped to the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

std::vector<Component*> Node::SubtreeComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const Node& node) {
        for (const auto& component : node.components) all.push_back(component.get());
    };
    collect(*this);
    for (const auto& child : children) child->ForSubtree(collect);
    return all;
}

// Parents come before children. The visitor must not add or remove children, as the lists are
// being iterated.
void Node::ForSubtree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->ForSubtree(visit);
}

}  // namespace engine
