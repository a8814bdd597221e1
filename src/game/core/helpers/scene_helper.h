#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Template;
}

namespace game {

// Finding, making, placing and walking the nodes of the scene. A missing node or an empty name is logged,
// and the answer is then empty.
class SceneHelper {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using TemplatePtr = std::shared_ptr<engine::Template>;
    using Visitor = std::function<void(NodeRef)>;

    static constexpr auto pathSeparator = "/";
    static constexpr double PI = 0.017453292222222222;  // radians to a degree

    // --- Finding

    static NodeRef GetChildTr(const NodeRef& parentTr, std::string_view childName);
    // Searches all descendants; at every level the direct children are compared first.
    static NodeRef GetChildByName(const NodeRef& parentTr, std::string_view childName);
    static std::string GetTransformPath(const NodeRef& trans);
    // Finds only a shown node, and throws when there is none.
    static NodeRef GetTransFromPath(std::string_view path);
    // The children "Item0", "Item1" and so on.
    static std::vector<NodeRef> GetStageUITRListInfo(const NodeRef& parentTr);

    // --- Making and placing. A mould is a template, or any node that is to be copied.

    static NodeRef InstantiateToRoot(const NodeRef& mould, std::string_view name);
    static NodeRef InstantiateToRoot(const TemplatePtr& mould, std::string_view name);
    // The copy lies at its parent's origin, unturned and unscaled. With `isUI` it exactly fills its anchors.
    static NodeRef InstantiateToParent(const NodeRef& mould, const NodeRef& parentTr, std::string_view name,
                                       bool isUI = false);
    static NodeRef InstantiateToParent(const TemplatePtr& mould, const NodeRef& parentTr,
                                       std::string_view name, bool isUI = false);
    static NodeRef InstantiateToParent(std::string_view resPath, const NodeRef& parentTr,
                                       std::string_view name, bool isUI = false);
    static NodeRef InstantiateEmptyToRoot(std::string_view name);
    static NodeRef InstantiateEmptyToParent(const NodeRef& parentTr, std::string_view name);

    static void SetGoToParent(const NodeRef& childGo, const NodeRef& parentTr);
    // Resets the local position and rotation, but not the scale.
    static void InsReset(const NodeRef& gIns);
    static void SetUIDepth(const NodeRef& go, float depth);
    // Centres a UI node and gives it the design size.
    static void SetForMatchPcMobile(const NodeRef& go);

    // --- Layers, walks and activation

    // The node and all its descendants.
    static void ChangeLayer(const NodeRef& go, std::string_view layerName);
    // Only the direct children.
    static void SetLayer(const NodeRef& tr, std::string_view layerName);

    // Calls back for `go` alone, logging what the callback throws.
    static void CallEveryChild(const NodeRef& go, const Visitor& callback);
    // Depth first, parents before children, with and without `parentGo` itself.
    static void CallAllObject(const NodeRef& parentGo, const Visitor& callback);
    static void CallAllObjectChild(const NodeRef& parentGo, const Visitor& callback);
    static void CallAllGobjChildHide(const NodeRef& parentGo);
    static void HideChild(const NodeRef& obj);
    // Of the nodes in the list, only `showGo` is left active.
    static void SetOtherUnable(const std::vector<NodeRef>& goList, const NodeRef& showGo);

    // --- Geometry, screen and platform

    // Seen from above: on the node's forward line, or to the left of it.
    static bool IsPosOnVectorLeft(const NodeRef& relativeTr, const engine::Vec3& pos);
    static float ConvertAngleToRadius(float angle);
    static float CosOfAngle(float angle);
    static float SinOfAngle(float angle);

    // Between pixels and fractions of the screen.
    static engine::Vec2 GetGenScreenPos(engine::Vec2 originPos);
    static engine::Vec2 GetScreenPosFromGen(engine::Vec2 genPos);
    static float GetGenScreenDis(engine::Vec2 pos1, engine::Vec2 pos2);

    // The URL of a file that is packaged with the game.
    static std::string GetStreamingFilePath(std::string_view relativePath);
    // A steadily rising count that is no calendar time.
    static std::int64_t GetTimestamp();
};

}  // namespace game
