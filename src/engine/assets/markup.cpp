/*
 * Builds the finished element tree of a content file. Parse turns the XML into Properties;
 * Instantiate and Expand then call each other down the tree, copying elements while they replace
 * parameters, unroll repeats and put templates in the place of their uses. Parsed files are kept
 * in `sources` and only copied from, so one definition can serve many uses. The order at a use
 * matters: its children are expanded in the caller's scope, the template's body in its own, then
 * slots are filled, and the rest of the use is merged over the body.
 */
#include "engine/assets/markup.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/resources.h"

namespace engine {
namespace {

constexpr int deepestUse = 32;  // deeper than this, a template must be using itself

bool IsDefinition(const Properties& element) {
    return element.Element() == "Template" || element.Element() == "Define";
}

bool IsNode(const Properties& element) {
    return element.Element() == "Node";
}

// Looks only at the direct children of the file's root; of two with the same name the first wins.
// The pointer leads into `fileRoot`.
const Properties* FindDefine(const Properties& fileRoot, std::string_view name) {
    for (const Properties& child : fileRoot.Children()) {
        if (child.Element() == "Define" && child.Get<std::string>("name") == name) return &child;
    }
    return nullptr;
}

// The listed words come first, then the counted numbers: values="a b" from="1" count="3" gives a,
// b, 1, 2, 3. With neither, the repeat yields nothing.
std::vector<std::string> RepeatValues(const Properties& repeat) {
    std::vector<std::string> values;
    std::istringstream words(repeat.Get<std::string>("values"));
    for (std::string word; words >> word;) values.push_back(word);
    const int from = repeat.Get("from", 0);
    for (int i = 0; i < repeat.Get("count", 0); ++i) values.push_back(std::to_string(from + i));
    return values;
}

}  // namespace

Properties Markup::Read(const std::filesystem::path& file) {
    Markup markup;
    return markup.Instantiate(markup.Source(file), {}, {});
}

// Instantiate holds on to the returned reference while nested uses load more files, so adding to
// `sources` must not move what is already in it.
const Properties& Markup::Source(const std::filesystem::path& file) {
    const auto known = sources.find(file);
    return known != sources.end() ? known->second : sources[file] = Parse(file);
}

Properties Markup::Parse(const std::filesystem::path& file) {
    const auto name = std::make_shared<const std::string>(file.string());
    std::ostringstream content;
    // A file that can't be opened gives an empty text, which the parser then refuses for having no
    // document element.
    content << std::ifstream(file).rdbuf();
    const std::string text = content.str();

    // Elements are met in the order of the text, so each line is counted once.
    std::ptrdiff_t counted = 0;
    int line = 1;
    const auto placeAt = [&](std::ptrdiff_t offset) {
        // An offset before `counted` is raised to it, so the line number never goes back.
        offset = std::clamp(offset, counted, std::ssize(text));
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
        counted = offset;
        return Properties::Place{name, line};
    };

    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) placeAt(result.offset).Fail(result.description());

    const auto convert = [&](const auto& self, const pugi::xml_node& node) -> Properties {
        Properties element;
        element.element = node.name();
        element.place = placeAt(node.offset_debug());
        for (const auto& attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node& child : node.children()) {
            // By default pugixml drops comments and text that is only blanks, so neither of them
            // ends up here.
            if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
            element.children.push_back(self(self, child));
        }
        return element;
    };
    return convert(convert, document.document_element());
}

Properties Markup::Instantiate(const Properties& definition, const Properties& use, Scope scope) {
    // Counts the instantiations that are under way inside one another, not their total: it is
    // lowered again once the body is expanded, so uses side by side don't add up.
    if (++depth > deepestUse) use.Fail("a template uses itself");
    // A template declares its parameters by its own attributes, whose values are the defaults. The
    // "name" of a Define only identifies it, so a "name" given at the use goes to the resulting
    // element.
    const auto isParameter = [&](const Attribute& attribute) {
        const bool namesTheDefine = attribute.name == "name" && definition.element == "Define";
        return IsDefinition(definition) && !namesTheDefine && definition.Has(attribute.name);
    };
    // Defaults first, then the values of the use, which overwrite them. Both are worked out before
    // the loop begins, so a default may refer to the caller's parameters but not to another one of
    // its own template.
    for (const Properties& values : {WithValues(definition, scope), WithValues(use, {})}) {
        for (const Attribute& attribute : values.attributes) {
            if (isParameter(attribute)) scope[attribute.name] = attribute.value;
        }
    }

    std::vector<Properties> body;
    if (IsDefinition(definition)) {
        ExpandChildren(definition, scope, body);
        // Counted after expansion: a Define among the children doesn't count, and a Repeat counts
        // once for each element it yields.
        if (body.size() != 1) definition.Fail("must hold exactly one element");
    } else {
        body.push_back(Expand(definition, scope));
    }
    --depth;

    // What remains is laid over the body: with a definition that declares width="10", a use with
    // width="20" x="5" sets the parameter width to 20 and passes on only x.
    Properties addition = use;
    std::erase_if(addition.attributes,
                  [&](const Attribute& a) { return a.name == "template" || isParameter(a); });
    std::vector<Properties> nodes;
    std::ranges::copy_if(addition.children, std::back_inserter(nodes), IsNode);
    // Without a slot the nodes stay in `addition`, and Merge appends them to the body's outermost
    // element.
    if (FillSlots(body.front(), nodes)) std::erase_if(addition.children, IsNode);
    Merge(body.front(), addition);
    return std::move(body.front());
}

Properties Markup::Expand(const Properties& source, const Scope& scope) {
    Properties result = WithValues(source, scope);
    // Children handed to a template are expanded here, before Instantiate, so they see the
    // parameters of the place where they are written and not those of the template.
    ExpandChildren(source, scope, result.children);
    if (result.element != "Use") return result;
    QualifyLocalNames(result);
    return Instantiate(FindDefinition(result), result, scope);
}

void Markup::ExpandChildren(const Properties& source, const Scope& scope, std::vector<Properties>& into) {
    for (const Properties& child : source.children) {
        if (child.element == "Repeat") {
            ExpandRepeat(child, scope, into);
        } else if (child.element != "Define") {
            // A Define is passed over because it yields nothing where it stands; FindDefine looks
            // it up when a use asks for it.
            into.push_back(Expand(child, scope));
        }
    }
}

// `scope` is a copy, so the index is gone after the repeat. A repeat within another hides the
// outer index unless it names its own, as both are "i" by default.
void Markup::ExpandRepeat(const Properties& source, Scope scope, std::vector<Properties>& into) {
    const Properties repeat = WithValues(source, scope);
    const auto index = repeat.Get<std::string>("index", "i");
    for (const std::string& value : RepeatValues(repeat)) {
        scope[index] = value;
        ExpandChildren(source, scope, into);
    }
    repeat.ExpectAllRead();
}

// "#Row" may be handed on as a parameter, and must still mean this file's Row where it is used.
void Markup::QualifyLocalNames(Properties& use) {
    const std::filesystem::path file = *use.place.file;
    for (Attribute& attribute : use.attributes) {
        // Any attribute may be a parameter, so all are tried. A value that starts with '#' but
        // names no Define of this file, such as a color, is left alone.
        if (!attribute.value.starts_with('#') || !FindDefine(Source(file), attribute.value.substr(1)))
            continue;
        // The extension goes because FindDefinition adds ".xml" again.
        attribute.value.insert(0, std::filesystem::absolute(file).replace_extension().string());
    }
}

const Properties& Markup::FindDefinition(const Properties& use) {
    const auto reference = use.Require<std::string>("template");
    const std::size_t hash = reference.rfind('#');
    // A qualified reference holds an absolute path, which replaces the resource folder when joined
    // to it; others are relative to that folder. Without a '#', substr takes the whole reference,
    // and the file's root is the template.
    const auto file = Resources::Folder() / (reference.substr(0, hash) + ".xml");

    const Properties* found = std::filesystem::exists(file) ? &Source(file) : nullptr;
    if (found && hash != std::string::npos) found = FindDefine(*found, reference.substr(hash + 1));
    if (!found) use.Fail(fmt::format("there is no template \"{}\"", reference));
    return *found;
}

// The element without its children, and with the parameters in its attributes replaced.
Properties Markup::WithValues(const Properties& source, const Scope& scope) {
    Properties result;
    result.element = source.element;
    result.place = source.place;
    for (const Attribute& attribute : source.attributes) {
        std::string value = attribute.value;
        for (std::size_t start = 0; (start = value.find("${", start)) != std::string::npos;) {
            const std::size_t end = value.find('}', start);
            const auto found = scope.find(value.substr(start + 2, end - start - 2));
            if (found == scope.end()) source.Fail(fmt::format("unknown parameter in \"{}\"", value));
            value.replace(start, end - start + 1, found->second);
            // Goes on behind the inserted text, so a "${" inside a parameter's value isn't
            // replaced in turn. With i = 3, "row${i}_${j}" becomes "row3_${j}" and the search
            // resumes at the underscore.
            start += found->second.size();
        }
        result.attributes.push_back({attribute.name, std::move(value), attribute.place});
    }
    return result;
}

// Replaces instead of adding, so a name occurs once, and keeps the place of the new value, so that
// a complaint about it points to where it was written.
void Markup::SetAttribute(Properties& target, const Attribute& attribute) {
    std::erase_if(target.attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    target.attributes.push_back({attribute.name, attribute.value, attribute.place});
}

void Markup::Merge(Properties& target, const Properties& addition) {
    for (const Attribute& attribute : addition.attributes) SetAttribute(target, attribute);
    for (const Properties& child : addition.children) {
        // A component is merged into the first of its kind that the node has: a Label with
        // size="30" laid over one with size="20" color="red" leaves a single Label, sized 30 and
        // still red. Nodes are appended, and so is a Slot, which an enclosing template can then
        // fill.
        const bool isComponent = IsNode(target) && !IsNode(child) && child.element != "Slot";
        const auto twin = std::ranges::find(target.children, child.element, &Properties::element);
        if (child.element == "Edit") {
            MergeEdit(target, child);
        } else if (isComponent && twin != target.children.end()) {
            Merge(*twin, child);
        } else {
            target.children.push_back(child);
        }
    }
}

// Walks down from `target` by the names of child nodes, so "panel/title" is the node title
// directly inside panel. As the body is already expanded and its slots filled, the path can also
// reach nodes that came from nested templates or from the use.
void Markup::MergeEdit(Properties& target, const Properties& edit) {
    Properties* node = &target;
    std::istringstream path(edit.Require<std::string>("path"));
    for (std::string name; std::getline(path, name, '/');) {
        const auto found = std::ranges::find_if(node->children, [&](const Properties& child) {
            return IsNode(child) && child.Get<std::string>("name") == name;
        });
        if (found == node->children.end()) edit.Fail(fmt::format("there is no node \"{}\"", name));
        node = &*found;
    }
    Properties addition = edit;
    // Otherwise Merge would set "path" on the node itself.
    std::erase_if(addition.attributes, [](const Attribute& attribute) { return attribute.name == "path"; });
    Merge(*node, addition);
}

// Each slot gets its own copy of the nodes, and with no nodes it simply disappears. The inserted
// nodes aren't searched, so a Slot within them is kept for an enclosing template.
bool Markup::FillSlots(Properties& target, const std::vector<Properties>& nodes) {
    bool filled = false;
    for (Properties& child : std::exchange(target.children, {})) {
        if (child.element == "Slot") {
            target.children.insert(target.children.end(), nodes.begin(), nodes.end());
            filled = true;
        } else {
            // `|=` always makes the call, so the search goes on after a first slot is filled.
            filled |= FillSlots(target.children.emplace_back(std::move(child)), nodes);
        }
    }
    return filled;
}

}  // namespace engine
