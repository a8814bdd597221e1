/*
 * Helpers that find, copy, place and walk scene nodes, with some screen, angle and path
 * arithmetic. The overloads that copy a mould all narrow down to a node as the mould, are checked
 * by CanInstantiate and make the copy in NamedCopy. The recursive walks rest on CallAllObject and
 * CallAllObjectChild, which call each other down the tree, while CallEveryChild runs the callback
 * for one node under a guard. Expect logs a failed check and hands the result back, so that a
 * method can test and report in one expression. Nothing is stored here between calls.
 */
#include "game/core/helpers/scene_helper.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/config.h"
#include "game/core/helpers/logger.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using NodeRef = SceneHelper::NodeRef;

// Logs the complaint unless the condition holds.
bool Expect(bool condition, std::string_view complaint) {
    if (!condition) Logger::LogError(fmt::format("SceneHelper {}", complaint));
    return condition;
}

bool CanInstantiate(const NodeRef& mould, std::string_view name) {
    // The name is checked only if the mould is there, so one call logs one complaint at most.
    return Expect(!!mould, "InstantiateToRoot mould is null!") &&
           Expect(!name.empty(), "InstantiateToRoot name is null or empty!");
}

NodeRef NamedCopy(const Node& mould, const NodeRef& parent, std::string_view name) {
    NodeRef copy = mould.Copy(parent);
    copy->SetName(std::string(name));
    return copy;
}

NodeRef RootOf(const SceneHelper::TemplatePtr& mould) {
    // A null template becomes a null node, which CanInstantiate then reports, so the template
    // overloads need no check of their own.
    return mould ? &mould->Root() : nullptr;
}

void FillAnchors(Node& node) {
    const auto rect = node.Get<engine::Rect>();
    // Without a Rect the copy keeps the pose it was copied with, and the caller still receives it.
    if (!Expect(!!rect, "InstantiateToParent the copy has no Rect!")) return;
    node.ResetLocalPose();
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

// Looks at direct children only and returns the first of several with the same name. A miss is not
// logged, which lets GetStageUITRListInfo probe for names; the parent must not be null.
NodeRef SceneHelper::GetChildTr(const NodeRef& parentTr, std::string_view childName) {
    for (const NodeRef& child : parentTr->Children()) {
        if (child->Name() == childName) return child;
    }
    return nullptr;
}

NodeRef SceneHelper::GetChildByName(const NodeRef& parentTr, std::string_view childName) {
    if (!Expect(!!parentTr, "GetChildByName parentTr is null!")) return nullptr;
    if (!Expect(!childName.empty(), "GetChildByName childName is null or empty!")) return nullptr;
    return parentTr->FindDeep(childName);
}

std::string SceneHelper::GetTransformPath(const NodeRef& trans) {
    return Expect(!!trans, "GetTransformPath trans is null!") ? trans->Path() : "";
}

NodeRef SceneHelper::GetTransFromPath(std::string_view path) {
    if (!Expect(!path.empty(), "GetTransFromPath path is null or empty!")) return nullptr;
    // An empty path gives null, but a path that finds nothing throws, so callers have two kinds of
    // failure to handle.
    if (NodeRef found = Node::FindShown(path)) return found;
    throw engine::MissingObject(fmt::format("no shown node answers to \"{}\"", path));
}

std::vector<NodeRef> SceneHelper::GetStageUITRListInfo(const NodeRef& parentTr) {
    std::vector<NodeRef> items;
    // The child count limits the numbers tried, and the result follows the numbers, not the order
    // of the children. With children Item2, Title and Item0 it tries 0 to 2 and returns Item0 and
    // Item2, so after a gap an index in the result no longer equals the item's number.
    for (int i = 0; i < parentTr->ChildCount(); ++i) {
        if (const NodeRef item = GetChildTr(parentTr, fmt::format("Item{}", i))) items.push_back(item);
    }
    return items;
}

NodeRef SceneHelper::InstantiateToRoot(const NodeRef& mould, std::string_view name) {
    return CanInstantiate(mould, name) ? NamedCopy(*mould, nullptr, name) : nullptr;
}

NodeRef SceneHelper::InstantiateToRoot(const TemplatePtr& mould, std::string_view name) {
    return InstantiateToRoot(RootOf(mould), name);
}

NodeRef SceneHelper::InstantiateToParent(const NodeRef& mould, const NodeRef& parentTr, std::string_view name,
                                         bool isUI) {
    // Everything is checked before copying, so a refused call leaves no stray node in the scene.
    if (!CanInstantiate(mould, name) || !Expect(!!parentTr, "InstantiateToParent parentTr is null!")) {
        return nullptr;
    }
    NodeRef copy = NamedCopy(*mould, parentTr, name);
    if (isUI) {
        FillAnchors(*copy);
    } else {
        copy->ResetLocalPose();
    }
    return copy;
}

NodeRef SceneHelper::InstantiateToParent(const TemplatePtr& mould, const NodeRef& parentTr,
                                         std::string_view name, bool isUI) {
    return InstantiateToParent(RootOf(mould), parentTr, name, isUI);
}

NodeRef SceneHelper::InstantiateToParent(std::string_view resPath, const NodeRef& parentTr,
                                         std::string_view name, bool isUI) {
    if (!resPath.empty()) {
        // The template is loaded before the name and the parent are checked, and the call waits
        // for the load.
        return InstantiateToParent(AssetManager::GetAssetSync<engine::Template>(resPath), parentTr, name,
                                   isUI);
    }
    Logger::LogError("InstantiateToParent prefabs is null or empty!");
    return nullptr;
}

NodeRef SceneHelper::InstantiateEmptyToRoot(std::string_view name) {
    return Node::Create(std::string(name));
}

NodeRef SceneHelper::InstantiateEmptyToParent(const NodeRef& parentTr, std::string_view name) {
    return Node::Create(std::string(name), parentTr);
}

void SceneHelper::SetGoToParent(const NodeRef& childGo, const NodeRef& parentTr) {
    if (!Expect(childGo && parentTr, "SetGoToParent childGo or parentTr is null!")) return;
    childGo->SetParent(parentTr);
    // Comes after the change of parent, so that the pose being reset is the one relative to the
    // new parent.
    childGo->ResetLocalPose();
}

void SceneHelper::InsReset(const NodeRef& gIns) {
    gIns->SetLocalPosition(Vec3(0));
    gIns->SetLocalEuler(Vec3(0));
}

void SceneHelper::SetUIDepth(const NodeRef& go, float depth) {
    go->SetLocalPosition({Vec2(go->LocalPosition()), depth});
}

void SceneHelper::SetForMatchPcMobile(const NodeRef& go) {
    const auto rect = go->At<engine::Rect>("");
    // With both anchors at the centre they span no area, so the size delta set next is the node's
    // whole size, whatever its parent measures.
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetSizeDelta({Config::designedWidth, Config::designedHeight});
}

void SceneHelper::ChangeLayer(const NodeRef& go, std::string_view layerName) {
    if (!go) return Logger::LogError("ChangeLayer ChangeLayer go is null!");
    // Each node is handled under its own guard, so an exception at one is logged and the rest
    // still change layer.
    CallAllObject(go, [layerName](const NodeRef& node) { node->SetLayer(layerName); });
}

void SceneHelper::SetLayer(const NodeRef& tr, std::string_view layerName) {
    for (const NodeRef& child : tr->Children()) child->SetLayer(layerName);
}

void SceneHelper::CallEveryChild(const NodeRef& go, const Visitor& callback) {
    if (!go || !callback) return Logger::LogError("callback is null or go is null!");
    engine::Guard([&] { callback(go); });
}

void SceneHelper::CallAllObject(const NodeRef& parentGo, const Visitor& callback) {
    CallEveryChild(parentGo, callback);
    // CallEveryChild logs a null argument but returns nothing, so the test is repeated here before
    // the children are read.
    if (parentGo && callback) CallAllObjectChild(parentGo, callback);
}

void SceneHelper::CallAllObjectChild(const NodeRef& parentGo, const Visitor& callback) {
    // The recursion ends at nodes without children. A parent's callback has finished before its
    // children are listed.
    for (const NodeRef& child : parentGo->Children()) CallAllObject(child, callback);
}

void SceneHelper::CallAllGobjChildHide(const NodeRef& parentGo) {
    // Every descendant is switched off itself, not just the direct children, so showing one child
    // again does not bring back what lies below it.
    CallAllObjectChild(parentGo, HideChild);
}

void SceneHelper::HideChild(const NodeRef& obj) {
    obj->SetActive(false);
}

void SceneHelper::SetOtherUnable(const std::vector<NodeRef>& goList, const NodeRef& showGo) {
    // Without this check a null node would match no entry and the whole list would be hidden. A
    // node that is not in the list has that same effect, and is itself left as it was.
    if (!Expect(!!showGo, "SetOtherUnable showGo is null!")) return;
    for (const NodeRef& go : goList) go->SetActive(go == showGo);
}

bool SceneHelper::IsPosOnVectorLeft(const NodeRef& relativeTr, const Vec3& pos) {
    const Vec3 forward = relativeTr->Forward();
    // The second vector is forward turned a quarter to the right with its height dropped, and only
    // the sign of the product counts. For forward (0, 0, 1) it is (1, 0, 0): an offset of (-2, 7,
    // 5) gives -2 and true, (3, 7, 5) gives 3 and false.
    return glm::dot(pos - relativeTr->Position(), Vec3(forward.z, 0, -forward.x)) <= 0;
}

float SceneHelper::ConvertAngleToRadius(float angle) {
    // PI holds radians per degree here, so 180 gives about 3.14159 and no further division is
    // needed.
    return static_cast<float>(angle * PI);
}

float SceneHelper::CosOfAngle(float angle) {
    return std::cos(ConvertAngleToRadius(angle));
}

float SceneHelper::SinOfAngle(float angle) {
    return std::sin(ConvertAngleToRadius(angle));
}

Vec2 SceneHelper::GetGenScreenPos(Vec2 originPos) {
    return originPos / engine::Screen::Size();
}

Vec2 SceneHelper::GetScreenPosFromGen(Vec2 genPos) {
    return genPos * engine::Screen::Size();
}

float SceneHelper::GetGenScreenDis(Vec2 pos1, Vec2 pos2) {
    // Each axis is scaled by its own side of the screen, so equal pixel distances can differ: at
    // 2000 by 1000, 200 pixels across count 0.1 and 200 pixels upward 0.2.
    return glm::distance(GetGenScreenPos(pos1), GetGenScreenPos(pos2));
}

std::string SceneHelper::GetStreamingFilePath(std::string_view relativePath) {
    using engine::Application;
    const std::string data = Application::DataFolder();
    switch (Application::CurrentPlatform()) {
        case engine::Platform::Android:
            // On Android the packaged files sit inside the application archive, so this URL names
            // an entry in it and cannot be opened as an ordinary file path. All three forms add
            // the slash before the relative path themselves.
            return fmt::format("jar:file://{}!/assets/{}", data, relativePath);
        case engine::Platform::IPhone:
            return fmt::format("file://{}/Raw/{}", data, relativePath);
        default:
            return fmt::format("file://{}/{}/{}", data, Application::packagedFolderName, relativePath);
    }
}

std::int64_t SceneHelper::GetTimestamp() {
    return engine::Application::Ticks();
}

}  // namespace game
