#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"

namespace engine {

// One object of the world: a name, a pose, components, and children in order. A parent owns its children
// and a node its components; everything else holds a Ref. An empty parent means the top of the scene.
class Node : public Object {
public:
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    // Copies this node, its descendants and those of their components that templates can hold. The copy
    // keeps the local pose. This is how a template becomes an object.
    Ref<Node> Copy(const Ref<Node>& parent = {}) const;

    void Destroy();  // at the end of this frame
    void DestroyAfter(float gameSeconds);
    void DestroyNow();

    // Spares a node at the top of the scene, with its descendants, when another scene is loaded.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;  // "/Top/Child/This"

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    void SetLayer(std::string_view layerName);  // an unknown name is logged and refused

    // A node is shown when it and all its ancestors are active.
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }
    void SetActive(bool value);

    // --- Family

    enum class Keep { LocalPose, WorldPose };

    Ref<Node> Parent() const { return ParentPointer(); }
    void SetParent(const Ref<Node>& newParent, Keep keep = Keep::WorldPose);
    bool IsWithin(const Node& ancestor) const;  // also true for the node itself

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const;  // a snapshot: the loop may destroy and add

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }  // last, so drawn over its siblings

    // For walks that change nothing and must be quick.
    Node* ParentPointer() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children; }

    // --- Searching

    // The descendant at a path such as "Panel/Title", shown or not; "" is this node and ".." its parent.
    Ref<Node> Find(std::string_view path) const;

    // The first descendant of that name; direct children are compared before deeper ones.
    Ref<Node> FindDeep(std::string_view childName) const;

    // A shown node anywhere in the world, by name or path; a leading "/" starts at the top of the scene.
    static Ref<Node> FindShown(std::string_view path);

    // As Find, for what must be there: throws MissingObject, naming the path, when it is not.
    Ref<Node> At(std::string_view path) const;
    template <class T>
    Ref<T> At(std::string_view path) const {
        const Ref<Node> found = At(path);
        if (T* component = found->Pointer<T>()) return component;
        found->ThrowMissing(typeid(T));
    }

    // --- Components

    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        Ref<T> ref = component.get();
        Attach(std::move(component));
        return ref;
    }
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        return Pointer<T>();
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // The first `T`, which may also be an interface that is no Component; null when there is none.
    template <class T>
    T* Pointer() const {
        for (const auto& component : components) {
            if (T* match = Matching<T>(*component)) return match;
        }
        return nullptr;
    }

    // On this node or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        if (T* own = Pointer<T>()) return own;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    // On this node and all its descendants, shown or not, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : SubtreeComponents()) {
            if (T* match = Matching<T>(*component)) found.emplace_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Calls `callback(component)` inside the guard for each running component.
    template <class Callback>
    void Notify(Callback&& callback) {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (components[i]->IsRunning()) Guard([&] { callback(*components[i]); });
        }
    }

    // Destroyed components stay in this list until the frame is over.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }

    // --- Pose

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void ResetLocalPose();

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Scale() const { return Pose().scale; }  // exact unless an ancestor is stretched and turned
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }

    // Along and about the node's own axes; the distance is in world units.
    void Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void LookAt(const Vec3& point, const Vec3& up = axis::up);

    const Mat4& WorldMatrix() const { return Pose().matrix; }
    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // Changes whenever the world pose may have, so that what is derived from it can be kept.
    std::uint32_t PoseVersion() const { return Pose().version; }

private:
    friend class Template;
    friend class World;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    Node() = default;

    template <class T>
    static T* Matching(Component& component) {
        return component.IsAlive() ? dynamic_cast<T*>(&component) : nullptr;
    }
    [[noreturn]] void ThrowMissing(const std::type_info& componentType) const;

    static Node& ParentOrTop(const Ref<Node>& parent);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    std::unique_ptr<Node> Duplicate() const;
    bool IsInWorld() const;

    // Brings fresh duplicates to life together, so that each finds the others.
    static void Introduce(const std::vector<Node*>& duplicates);
    void UpdateShown();
    void PropagateShown(std::vector<Component*>& affected);
    std::vector<Component*> SubtreeComponents() const;
    void ForSubtree(const std::function<void(Node&)>& visit);

    const WorldPose& Pose() const {
        if (poseIsStale) ComputeWorldPose();
        return worldPose;
    }
    void ComputeWorldPose() const;
    void MarkPoseStale();

    std::string name;
    std::string tag;
    Layer layer = Layers::standard;
    bool active = true;
    bool shown = false;
    bool dying = false;
    bool keptAcrossScenes = false;

    // The world and each template hang their nodes from a hidden node, which alone has no parent.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose worldPose;
    mutable bool poseIsStale = true;
};

}  // namespace engine
