#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

// Aids for whoever builds scenes. Any of them may stand in a template, and none acts by itself in the game.
namespace game {

// Plays an effect on request, at a point of the world or under a node.
//
//     <EffectTest effectId="effect001" curType="Pos|Trans" playPos="0,0,10" rootTr="path"/>
class EffectTest : public engine::Component {
public:
    enum class EffectPlayType { Pos = 0, Trans = 1 };

    void Load(const engine::Properties& properties) override;
    void OnAttached() override;
    void Play() const;

    std::string effectId;
    engine::Ref<engine::Node> rootTr;
    engine::Vec3 playPos{};
    EffectPlayType curType = EffectPlayType::Pos;

private:
    std::string rootPath;
};

// Marks an otherwise invisible node in an editor's view of the scene.
class Gizmo : public engine::Component {
public:
    using DrawWireSphere = std::function<void(const engine::Vec3& centre, float radius, engine::Color color)>;

    void DrawOverlay(const DrawWireSphere& draw) const { draw(GetNode().Position(), radius, color); }

private:
    static constexpr float radius = 0.3f;
    static constexpr engine::Color color{1, 0, 0, 1};
};

// The heading of a group of settings in an editor.
struct SeparatorAttribute {
    std::string title;
};

// The last three only carry settings.
class PrintPosRot : public engine::Component {};

class ResetSprite : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> uiSprite;
    engine::Ref<engine::Node> srcGo;
    engine::Ref<engine::Node> desGo;
};

class MyPlayer : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;

    int damage = 0;
    int armor = 0;
    engine::Ref<engine::Node> gun;
};

}  // namespace game
