#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/node.h"

namespace engine {

// A tree of nodes from an XML file, kept outside the world and never shown, from which objects are copied.
//
//     <Node name="Gate" position="0,2,0" rotation="0,90,0" scale="2" layer="Npc" tag="Npc" active="true">
//         <Animator .../>      any registered component; each takes enabled="false"
//         <Node .../>          children, which are on their parent's layer unless they name another
//     </Node>
//
// A scene has <Scene> for its root, with any number of nodes in it. See Markup for reuse within and between
// files, and Properties for the forms of values.
class Template : public Resource {
public:
    static std::shared_ptr<Template> FromFile(const std::filesystem::path& file);

    // The stored node itself. Changing it changes all later copies; it lives as long as this template.
    Node& Root() const;

    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const { return Root().Copy(parent); }

    // Copies all nodes of a scene into the world.
    void InstantiateScene() const;

private:
    static void Build(const Properties& element, Node& parent);
    static void BuildComponent(const Properties& element, Node& node);

    std::unique_ptr<Node> holder{new Node};
};

}  // namespace engine
