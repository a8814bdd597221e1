/*
 * Finds nodes by path or name and reports what is absent. Follow resolves a path one name at a
 * time from a fixed start, and FollowFromAnywhere retries it from each deeper node. The public
 * searches choose the start and whether hidden nodes count, while At and ThrowMissing turn a
 * failure into MissingObject.
 */
#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Shown may skip a hidden child with its whole subtree, because nothing below a hidden node is
// shown.
enum class Among { All, Shown };

// Tries every child of the right name, since names need not be unique.
Node* Follow(Node& from, std::string_view path, Among among) {
    if (path.empty()) return &from;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // "Panel/Title" splits into "Panel" and "Title". The last name leaves an empty rest, which
    // ends the recursion at the child that matched.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (first == "..") return from.ParentPointer() ? Follow(*from.ParentPointer(), rest, among) : nullptr;
    for (const auto& child : from.ChildList()) {
        if (child->Name() != first || (among == Among::Shown && !child->IsShown())) continue;
        if (Node* found = Follow(*child, rest, among)) return found;
    }
    return nullptr;
}

Node* FollowFromAnywhere(Node& from, std::string_view path, Among among) {
    if (Node* found = Follow(from, path, among)) return found;
    // Depth first: a match deep below the first child wins over a shallower one below the second.
    for (const auto& child : from.ChildList()) {
        if (among == Among::Shown && !child->IsShown()) continue;
        if (Node* found = FollowFromAnywhere(*child, path, among)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Node> Node::Find(std::string_view path) const {
    return Follow(const_cast<Node&>(*this), path, Among::All);
}

Ref<Node> Node::FindDeep(std::string_view childName) const {
    return FollowFromAnywhere(const_cast<Node&>(*this), childName, Among::All);
}

Ref<Node> Node::FindShown(std::string_view path) {
    // Either would otherwise resolve to the hidden top node itself.
    if (path.empty() || path == "/") return nullptr;
    Node& top = *World::Current().top;
    return path.starts_with('/') ? Follow(top, path.substr(1), Among::Shown)
                                 : FollowFromAnywhere(top, path, Among::Shown);
}

Ref<Node> Node::At(std::string_view path) const {
    Ref<Node> found = Find(path);
    if (!found) throw MissingObject(fmt::format("{} has no \"{}\"", Path(), path));
    return found;
}

void Node::ThrowMissing(const std::type_info& componentType) const {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, hence
    // the fallback text.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(componentType.name(), nullptr, nullptr, nullptr), std::free);
    throw MissingObject(fmt::format("{} has no {}", Path(), readable ? readable.get() : "such component"));
}

}  // namespace engine
