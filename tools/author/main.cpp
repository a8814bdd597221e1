// Runs the stage authors' tools on a scene file, without a window. See README.md in this folder.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/template.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "game/core/constants/layer_consts.h"
#include "game/stage/authoring/create_guide_lamp.h"
#include "game/stage/authoring/get_pos_info.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Ref;

// Searches the top nodes in order, and the first match wins. `element` serves only the error
// message.
template <class Tool>
Ref<Tool> FindTool(std::string_view element) {
    for (const Ref<Node>& top : engine::World::Current().TopNodes()) {
        if (Ref<Tool> tool = top->GetInChildren<Tool>()) return tool;
    }
    throw std::runtime_error(fmt::format("the scene has no <{}>", element));
}

void SetVector(pugi::xml_node element, const char* name, const engine::Vec3& value) {
    // Always three decimals: 1.5, 0, -2 becomes "1.500,0.000,-2.000".
    element.append_attribute(name) = fmt::format("{:.3f},{:.3f},{:.3f}", value.x, value.y, value.z).c_str();
}

// A <Use> cannot take a component away, so one that the piece has lost is switched off instead.
template <class Part>
void SwitchOffIfLost(pugi::xml_node use, const char* element, const Node& model, const Node& piece) {
    // Writes nothing if the template never had the part or the piece still has it, so an untouched
    // piece adds no elements to the file.
    if (model.Get<Part>() && !piece.Get<Part>())
        use.append_child(element).append_attribute("enabled") = false;
}

// Walks down the tree until it meets a placed piece, which becomes a <Use>. The walk stops there,
// because the piece's children come from its template and would otherwise be written a second
// time.
void WriteNode(const Node& node, pugi::xml_node parent) {
    const auto placed = node.Get<game::PlacedModel>();
    pugi::xml_node element = parent.append_child(placed ? "Use" : "Node");
    element.append_attribute("name") = node.Name().c_str();
    if (!placed) {
        for (const Ref<Node>& child : node.Children()) WriteNode(*child, element);
        return;
    }
    element.append_attribute("template") = placed->path.c_str();
    SetVector(element, "position", node.LocalPosition());
    SetVector(element, "rotation", node.LocalEuler());
    // The template as it was loaded is the yardstick for what this piece has lost.
    const auto model = engine::Resources::Load<engine::Template>(placed->path);
    SwitchOffIfLost<engine::BoxCollider>(element, "BoxCollider", model->Root(), node);
    SwitchOffIfLost<engine::Body>(element, "Body", model->Root(), node);
}

// The tools can report trouble in the log instead of throwing. This turns it into a failure, and
// has to run before anything is saved for its message to hold.
void ExpectNoErrors() {
    if (!engine::Log::Take().empty()) throw std::runtime_error("nothing was written");
}

void BuildPath(const fs::path& output, bool keepColliders) {
    const auto tool = FindTool<game::CreateGuideLamp>("CreateGuideLamp");
    tool->RefreshPath();
    const Ref<Node> path =
        tool->lampType == game::LampType::BALL ? tool->CreateBalls() : tool->CreateLampArrows();
    if (!path) throw std::runtime_error("the loop has too few points");
    // Has to come before WriteNode, which compares each piece with its template to decide what to
    // switch off.
    if (!keepColliders) tool->DeleteAllBallsColliders();
    ExpectNoErrors();

    pugi::xml_document document;
    WriteNode(*path, document);
    // A bare file name has an empty parent path. Making it absolute first gives a real folder to
    // create.
    fs::create_directories(fs::absolute(output).parent_path());
    if (!document.save_file(output.c_str())) throw std::runtime_error("cannot write " + output.string());
}

void DumpPositions() {
    const auto tool = FindTool<game::GetPosInfo>("GetPosInfo");
    const fs::path file = game::GetPosInfo::DumpFile();
    fs::create_directories(file.parent_path());
    // No frame loop runs in this program, so the start step is called by hand once the folder
    // exists.
    tool->OnStart();
    fmt::print("{}\n", file.string());
}

}  // namespace

// The try covers the whole body, so a failure anywhere below ends in one line on stderr and exit
// code 1. Mistakes on the command line are handled by CLI11_PARSE, which prints its own message
// and returns its own code.
int main(int argc, char** argv) try {
    fs::path assets = engine::Application::PackagedFolder();
    fs::path scene;
    fs::path output;
    bool keepColliders = false;

    CLI::App app("Builds parts of a stage from a scene file.");
    app.require_subcommand(1);
    app.add_option("--assets", assets, "The folder with the templates that the scene uses");
    CLI::App* path = app.add_subcommand("path", "Run the scene's <CreateGuideLamp> and save its guide path");
    CLI::App* positions = app.add_subcommand("positions", "Run the scene's <GetPosInfo>");
    // Both subcommands can fill the same variable, since exactly one of them must be given.
    for (CLI::App* command : {path, positions}) {
        command->add_option("scene", scene, "The scene file")->required()->check(CLI::ExistingFile);
    }
    path->add_option("template", output, "The file to write")->required();
    path->add_flag("--keep-colliders", keepColliders, "Leave the pieces their colliders and bodies");
    CLI11_PARSE(app, argc, argv);

    engine::World world;
    // The folder and the layers are set before the scene is instantiated, because the scene uses
    // templates from that folder. BuildPath loads from it again later.
    engine::Resources::SetFolder(assets);
    for (const char* layer : game::LayerConsts::all) engine::Layers::Define(layer);
    engine::Template::FromFile(scene)->InstantiateScene();

    if (path->parsed()) BuildPath(output, keepColliders);
    if (positions->parsed()) DumpPositions();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
