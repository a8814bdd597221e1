#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/properties.h"

namespace engine {

// Reads an XML content file and writes out what it reuses, so that its readers see plain elements only.
// These elements work anywhere, among nodes as among the parts of a mesh:
//
//   <Template width="200">   As a file's root: declares parameters with their defaults and holds the one
//                            element that the file stands for. "${width}" in an attribute is replaced.
//   <Define name="Row" y="0">   Directly under a file's root: the same, for use inside this file.
//   <Use template="Prefabs/UI/Button" width="120" name="Ok">
//                            Stands for a file's element, or for "#Row" or "Prefabs/UI/Parts#Row". An
//                            attribute that is no parameter is set on that element. Child elements are added
//                            to it, but a component that its node already has only gets their attributes.
//   <Edit path="Icon/Glow" active="false">   Inside <Use>: changes a descendant node in the same way.
//   <Slot/>                  In a template: where the child nodes of <Use> go; there may be several.
//   <Repeat index="i" count="3" from="0">, <Repeat index="side" values="Left Right">
//                            Its children once for each value, with "${i}" replaced.
class Markup {
public:
    // Throws a ContentError for any mistake.
    static Properties Read(const std::filesystem::path& file);

private:
    using Scope = std::map<std::string, std::string, std::less<>>;
    using Attribute = Properties::Attribute;

    const Properties& Source(const std::filesystem::path& file);
    static Properties Parse(const std::filesystem::path& file);

    Properties Instantiate(const Properties& definition, const Properties& use, Scope scope);
    Properties Expand(const Properties& source, const Scope& scope);
    void ExpandChildren(const Properties& source, const Scope& scope, std::vector<Properties>& into);
    void ExpandRepeat(const Properties& source, Scope scope, std::vector<Properties>& into);
    const Properties& FindDefinition(const Properties& use);
    void QualifyLocalNames(Properties& use);

    static Properties WithValues(const Properties& source, const Scope& scope);
    static void SetAttribute(Properties& target, const Attribute& attribute);
    static void Merge(Properties& target, const Properties& addition);
    static void MergeEdit(Properties& target, const Properties& edit);
    static bool FillSlots(Properties& target, const std::vector<Properties>& nodes);

    std::map<std::filesystem::path, Properties> sources;
    int depth = 0;
};

}  // namespace engine
