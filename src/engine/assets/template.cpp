/*
 * Builds a tree of nodes from an expanded markup file, from which copies are made. Build calls
 * itself for nested nodes and gives other elements to BuildComponent, with everything hanging
 * below the holder. A mistake throws out of FromFile, so a half-built template is not handed out.
 */
#include "engine/assets/template.h"

#include "engine/assets/markup.h"
#include "engine/scene/component_types.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const ResourceType<Template> templateType(".xml");

}  // namespace

std::shared_ptr<Template> Template::FromFile(const std::filesystem::path& file) {
    const Properties root = Markup::Read(file);
    auto result = std::make_shared<Template>();
    if (root.Element() == "Scene") {
        for (const Properties& child : root.Children()) Build(child, *result->holder);
    } else {
        Build(root, *result->holder);
    }
    // Has to follow the building, during which nodes and components mark what they know.
    root.ExpectAllRead();
    return result;
}

// For a scene with several nodes this is just the first.
Node& Template::Root() const {
    return *holder->Child(0);
}

void Template::InstantiateScene() const {
    std::vector<Node*> copies;
    for (const auto& node : holder->children)
        copies.push_back(&World::Current().top->Adopt(node->Duplicate()));
    Node::Introduce(copies);
}

void Template::Build(const Properties& element, Node& parent) {
    if (element.Element() != "Node") element.Fail("a <Node> belongs here");
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node));
    element.Read("name", node.name);
    element.Read("tag", node.tag);
    element.Read("active", node.active);
    // The parent's own layer is settled before its children are built, so a layer passes down
    // through any depth until a node names another.
    node.layer = element.Has("layer") ? Layers::Define(element.Get<std::string>("layer")) : parent.layer;
    node.SetLocalPosition(element.Get<Vec3>("position"));
    node.SetLocalEuler(element.Get<Vec3>("rotation"));
    // The default of 1 also fills gaps: "2,3" gives 2,3,1, and a missing scale does not shrink the
    // node to nothing.
    node.SetLocalScale(element.Get("scale", Vec3(1)));

    for (const Properties& child : element.Children()) {
        if (child.Element() == "Node") {
            Build(child, node);
        } else {
            BuildComponent(child, node);
        }
    }
}

void Template::BuildComponent(const Properties& element, Node& node) {
    std::unique_ptr<Component> component = ComponentTypes::Make(element.Element());
    if (!component) element.Fail("there is no such component");
    // Enabling and loading come before Attach, so the node receives a component that is set up.
    // Load must therefore not rely on the node.
    component->SetEnabled(element.Get("enabled", true));
    component->Load(element);
    node.Attach(std::move(component));
}

}  // namespace engine
