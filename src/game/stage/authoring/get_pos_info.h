#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

namespace game {

// A stage author's tool, which the game never runs. When it starts it writes down where the children of its
// node's "CpRoot", "GiftRoot" and "ObstacleRoot" stand, in the form that the tables take.
//
//     <GetPosInfo posInfo="" cpRootTr="CpRoot" gfRootTr="GiftRoot" obRootTr="ObstacleRoot"/>
class GetPosInfo : public engine::Component {
public:
    // Its folder must exist.
    static std::filesystem::path DumpFile();

    void Load(const engine::Properties& properties) override;
    void OnStart() override;

    std::string posInfo;

private:
    void AppendSection(std::string_view title, const std::string& rootPath);

    // Paths from its node.
    std::string cpRootTr = "CpRoot";
    std::string gfRootTr = "GiftRoot";
    std::string obRootTr = "ObstacleRoot";
};

}  // namespace game
