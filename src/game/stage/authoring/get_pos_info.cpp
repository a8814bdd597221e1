#include "game/stage/authoring/get_pos_info.h"

#include "engine/assets/properties.h"
#include "engine/platform/application.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/string_helper.h"

namespace game {

namespace {

const engine::ComponentType<GetPosInfo> getPosInfoType("GetPosInfo");

}  // namespace

std::filesystem::path GetPosInfo::DumpFile() {
    return engine::Application::DataFolder() / "Test" / "PosInfo.txt";
}

void GetPosInfo::Load(const engine::Properties& properties) {
    properties.Read("posInfo", posInfo);
    properties.Read("cpRootTr", cpRootTr);
    properties.Read("gfRootTr", gfRootTr);
    properties.Read("obRootTr", obRootTr);
}

void GetPosInfo::OnStart() {
    AppendSection("Cp pos info (穿越圈圈):", cpRootTr);
    AppendSection("gift pos info (收集奖励物):", gfRootTr);
    AppendSection("obstacle pos info(障碍物) :", obRootTr);
    FileHelper::WriteTextToPath(DumpFile().string(), posInfo);
}

void GetPosInfo::AppendSection(std::string_view title, const std::string& rootPath) {
    posInfo += fmt::format("\n{}\n", title);
    const engine::Ref<engine::Node> root = GetNode().Find(rootPath);
    if (!root) return;
    const auto text = StringHelper::GetStringFromFloat;
    for (const auto& child : root->Children()) {
        const engine::Vec3& at = child->LocalPosition();
        posInfo +=
            fmt::format("{},{},{},{}\n", text(at.x), text(at.y), text(at.z), text(child->LocalEuler().y));
    }
    posInfo += '\n';
}

}  // namespace game
