/*
 * Copies the elements of a scene or template into one new document, working out variables,
 * conditions, uses and inclusions on the way. The theme is read first, so its definitions,
 * constants and shorthands are known when the scene needs them. Expand is the hub: it picks a
 * handler by the element's name, and the handlers call it again for what lies inside. A Frame
 * travels along with the parameters and the id scope of the place where an element is written.
 * Components are not merged here: amendments become further component elements, marked for
 * SceneReader to apply.
 */
#include "engine/scene/format/ExpandScene.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/scene/format/DataNode.h"
#include "engine/scene/format/SceneMarkup.h"

namespace ebrin {
namespace {

using Node = pugi::xml_node;
using Values = std::map<std::string, std::string, std::less<>>;

/// Where an element is written: a file, or one use of a definition.
struct Frame {
    // Goes in front of each id written in this frame: empty for the starting file, else a chain
    // such as "menu.play." with its final dot.
    std::string m_Scope;
    Values m_Parameters;
    /// The element that this frame expands, the frame it is written in, and whether its objects have been placed.
    Node m_Use;
    Frame* m_Outer = nullptr;
    bool m_PlacedChildren = false;
};

[[noreturn]] void Refuse(Node element, std::string_view reason) {
    throw ContentError(fmt::format("{}: {}", element.attribute(markup::kSource).value(), reason));
}

bool IsNamed(Node element, std::string_view name) {
    return element.name() == name;
}

// The cast is needed because isupper is undefined for negative char values, which the bytes of
// UTF-8 can be.
bool IsComponent(Node element) {
    return std::isupper(static_cast<unsigned char>(element.name()[0])) != 0;
}

std::vector<Node> ElementsIn(Node parent) {
    std::vector<Node> elements;
    for (const Node child : parent.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

void SetAttribute(Node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)) = value.c_str();
}

class Expander {
public:
    Expander(const SourceReader& readSource, const SourceLister& listSources)
        : m_ReadSource(readSource), m_ListSources(listSources) {}

    void ReadTheme(const std::string& path) { ReadDeclarations(Open(path, {})); }

    // A scene's root only groups its children, while a template's root is itself expanded. This
    // frame has no use, so a children element in it finds nothing to place.
    void ExpandFile(const std::string& path, Node output) {
        Frame frame;
        const Node root = Open(path, {});
        if (IsNamed(root, "scene")) return ExpandChildren(root, output, frame);
        Expand(root, output, frame);
    }

private:
    // Parses a file once. Later calls give the same nodes, which lets Declare tell a definition
    // met again from a second one of that name.
    Node Open(const std::string& path, Node user) {
        const auto [file, isNew] = m_Files.try_emplace(path);
        if (!isNew) return file->second.document_element();

        const std::optional<std::string> text = m_ReadSource(path);
        if (!text) Refuse(user, fmt::format("there is no file {}", path));
        std::ptrdiff_t counted = 0;
        std::ptrdiff_t line = 1;
        const auto sourceAt = [&](std::ptrdiff_t offset) {
            offset = std::clamp(offset, counted, std::ssize(*text));
            line += std::count(text->begin() + std::exchange(counted, offset), text->begin() + offset, '\n');
            return fmt::format("{}:{}", path, line);
        };

        const pugi::xml_parse_result result = file->second.load_buffer(text->data(), text->size());
        if (!result) throw ContentError(fmt::format("{}: {}", sourceAt(result.offset), result.description()));
        // The predicate always says false, which makes find_node visit all nodes, in document
        // order as sourceAt needs.
        file->second.find_node([&](Node node) {
            if (node.type() == pugi::node_element) SetAttribute(node, markup::kSource, sourceAt(node.offset_debug()));
            return false;
        });
        return file->second.document_element();
    }

    void ReadDeclarations(Node theme) {
        for (const Node element : ElementsIn(theme)) {
            if (!Declare(element)) Refuse(element, "a theme holds only define, constant, shorthand and use");
        }
    }

    /// False when the element is not a declaration.
    bool Declare(Node element) {
        if (IsNamed(element, "define")) {
            // Meeting the same element again is fine, as when its file is included twice or it
            // lies inside a repeat.
            const auto [known, isNew] = m_Definitions.emplace(element.attribute("element").value(), element);
            if (known->second != element) Refuse(element, fmt::format("{} is defined twice", known->first));
        } else if (IsNamed(element, "constant")) {
            // Worked out now and with an empty frame, so the value can use constants declared
            // before it but no parameters.
            m_Constants[element.attribute("name").value()] =
                Substitute(element.attribute("value").value(), element, {});
        } else if (IsNamed(element, "shorthand")) {
            for (const std::string_view name : Words(element.attribute("attributes").value())) {
                m_Shorthands[std::string(name)] = element.attribute("component").value();
            }
        } else if (IsNamed(element, "use")) {
            const std::string path = element.attribute("src").value();
            // Open enters the file in m_Files before its declarations are read, so files that use
            // each other come to an end.
            if (!m_Files.contains(path)) ReadDeclarations(Open(path, element));
        } else {
            return false;
        }
        return true;
    }

    static std::size_t EndOfWord(const std::string& text, std::size_t at) {
        while (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_') ++at;
        return at;
    }

    /// Replaces each "$name" and "${name}" by a parameter or a constant. The inner of "${font_$style}" goes first.
    std::string Substitute(std::string text, Node element, const Frame& frame) const {
        // With style set to bold, "${font_$style}" turns into "${font_bold}" and then into that
        // value. The search goes on to the left of each replacement, so a dollar sign inside an
        // inserted value is not expanded in its turn.
        for (std::size_t at = text.size(); at > 0 && (at = text.rfind('$', at - 1)) != std::string::npos;) {
            // A doubled dollar sign stands for one: "$$5" becomes "$5", and the next search starts
            // before the one kept.
            if (at > 0 && text[at - 1] == '$') {
                text.erase(--at, 1);
                continue;
            }
            const bool braced = text[at + 1] == '{';
            const std::size_t first = at + 1 + braced;
            std::size_t end = EndOfWord(text, first);
            // A hyphen ends a name, unless it is part of a constant's: "$gold-dark".
            if (text[end] == '-' && m_Constants.contains(text.substr(first, EndOfWord(text, end + 1) - first)))
                end = EndOfWord(text, end + 1);

            const std::string name = text.substr(first, end - first);
            const Values& values = frame.m_Parameters.contains(name) ? frame.m_Parameters : m_Constants;
            if (!values.contains(name)) Refuse(element, fmt::format("${} is neither a parameter nor a constant", name));
            text.replace(at, end + braced - at, values.at(name));
        }
        return text;
    }

    /// The element's attributes as the frame makes them. One that is only an empty parameter is left out.
    Values AttributesOf(Node element, const Frame& frame) const {
        Values values;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == markup::kSource || name == "if" || name == "unless") continue;
            std::string value = Substitute(attribute.value(), element, frame);
            // Dropping it lets a definition hand on an optional parameter: when that is empty, the
            // element inside uses its own fallback.
            if (!value.empty() || attribute.value()[0] == '\0') values.emplace(name, std::move(value));
        }
        return values;
    }

    // A value with two sides is a comparison of texts: "$kind=gold" holds when kind is gold. Any
    // other holds unless empty or "false".
    bool IsWanted(Node element, const Frame& frame) const {
        const auto holds = [&](const char* name) {
            const std::string value = Substitute(element.attribute(name).value(), element, frame);
            const std::vector<std::string_view> sides = Split(value, '=');
            return sides.size() == 2 ? sides[0] == sides[1] : !value.empty() && value != "false";
        };
        // A missing attribute reads as empty and so does not hold. That is right for unless, but
        // if needs the extra test.
        return (!element.attribute("if") || holds("if")) && !holds("unless");
    }

    void ExpandChildren(Node source, Node output, Frame& frame) {
        for (const Node child : ElementsIn(source)) Expand(child, output, frame);
    }

    /// Gives the object that the element became, if any.
    Node Expand(Node element, Node output, Frame& frame) {
        // The condition is tested first, so an unwanted declaration declares nothing.
        if (!IsWanted(element, frame) || Declare(element)) return {};
        // Counts nested calls. A throw leaves the count raised, which does no harm because it ends
        // the whole expansion.
        if (++m_Depth > markup::kDeepest) Refuse(element, "this is nested too deeply, or includes itself");

        Node object;
        if (IsComponent(element)) {
            AddComponent(element, output, frame);
        } else if (IsNamed(element, "children")) {
            PlaceChildren(output, frame);
        } else if (IsNamed(element, "repeat")) {
            Repeat(element, output, frame);
        } else if (IsNamed(element, "include") && element.attribute("folder")) {
            IncludeFolder(element, output, frame);
        } else if (IsNamed(element, "amend")) {
            Amend(element, output, frame);
        } else if (IsNamed(element, markup::kObject)) {
            object = output.append_child(markup::kObject);
            // Attributes go first, so that components made by shorthands stand ahead of the
            // written ones that amend them.
            ApplyAttributes(AttributesOf(element, frame), element, object, frame);
            ExpandChildren(element, object, frame);
        } else {
            object = ExpandUse(element, output, frame);
        }
        --m_Depth;
        return object;
    }

    Node ExpandUse(Node use, Node output, Frame& frame) {
        Values attributes = AttributesOf(use, frame);
        const Node definition = DefinitionOf(use, attributes);
        const auto id = attributes.find("id");
        // A use without an id gets a scope such as "~1.", so the ids inside two such uses do not
        // clash.
        const std::string scopeName = id != attributes.end() ? id->second : fmt::format("~{}", ++m_UnnamedScopes);
        Frame inner{frame.m_Scope + scopeName + '.', {}, use, &frame};

        Node object;
        if (IsNamed(definition, "define")) {
            // The definition's attributes are its parameters, with their fallbacks. Extracting the
            // given ones leaves the rest for ApplyAttributes to put on the object.
            for (const auto& [name, fallback] : AttributesOf(definition, {})) {
                const auto given = attributes.extract(name);
                inner.m_Parameters[name] = given ? given.mapped() : fallback;
            }
            // Nothing is expanded after the first object, so a definition can list alternatives
            // with if and unless.
            for (const Node body : ElementsIn(definition)) {
                if (!object) object = Expand(body, output, inner);
            }
        } else {
            object = Expand(definition, output, inner);
        }
        if (!object) Refuse(use, "this does not stand for an object");

        // Runs after the body, so the use overrides the definition. The outer frame is passed
        // because the use was written there, and its ids belong to that scope.
        ApplyAttributes(attributes, use, object, frame);
        for (const Node child : ElementsIn(use)) {
            if (IsComponent(child) && IsWanted(child, frame)) AddAmendment(child, object, frame);
            if (IsNamed(child, "amend")) Expand(child, object, frame);
        }
        // The flag is set while the body is expanded, so this test has to come after it.
        if (!inner.m_PlacedChildren) PlaceChildren(object, inner);
        return object;
    }

    Node DefinitionOf(Node use, Values& attributes) {
        if (IsNamed(use, "include")) {
            const auto src = attributes.extract("src");
            return Open(src ? src.mapped() : "", use);
        }
        const auto found = m_Definitions.find(use.name());
        if (found == m_Definitions.end()) Refuse(use, fmt::format("unknown element {}", use.name()));
        return found->second;
    }

    /// As if each file of the folder were included by a line of its own, with its name as the id.
    void IncludeFolder(Node element, Node output, Frame& frame) {
        constexpr std::string_view kEnding = ".xml";
        const std::string folder = AttributesOf(element, frame)["folder"] + '/';
        for (const std::string& path : m_ListSources(folder)) {
            // In the folder "rooms", "rooms/010-cave.xml" gets the id "cave": leading digits can
            // order the files without showing in the id.
            std::string name = path.substr(folder.size());
            if (!name.ends_with(kEnding) || name.starts_with('_') || name.find('/') != std::string::npos) continue;
            name.resize(name.size() - kEnding.size());
            name.erase(0, name.find_first_not_of("0123456789-"));

            // The element needs a document that outlives its expansion, since the frame of the use
            // keeps a handle to it.
            const Node include = m_FolderIncludes.append_child("include");
            SetAttribute(include, "src", path);
            SetAttribute(include, "id", name);
            SetAttribute(include, markup::kSource, path + ":1");
            Expand(include, output, frame);
        }
    }

    // Expands the children in the frame where they were written, so their variables and ids keep
    // their meaning. A children element among them reaches one use further out.
    void PlaceChildren(Node output, Frame& frame) {
        frame.m_PlacedChildren = true;
        for (const Node child : ElementsIn(frame.m_Use)) {
            if (!IsComponent(child) && !IsNamed(child, "amend")) Expand(child, output, *frame.m_Outer);
        }
    }

    void Repeat(Node element, Node output, const Frame& frame) {
        Values attributes = AttributesOf(element, frame);
        const int first = ParseNumber<int>(attributes["from"]).value_or(0);
        const std::optional<int> count = ParseNumber<int>(attributes["count"]);
        if (!count) Refuse(element, "repeat needs a count");

        // Works on a copy, so i does not leak out, and an inner repeat hides the outer i. From 1
        // with count 3 gives 1, 2 and 3. The scope is the same in each pass, so an id written
        // directly inside needs $i to stay unique.
        Frame pass = frame;
        for (int i = 0; i < *count; ++i) {
            pass.m_Parameters["i"] = std::to_string(first + i);
            ExpandChildren(element, output, pass);
        }
    }

    /// Changes an object inside what `top` was expanded from.
    void Amend(Node element, Node top, Frame& frame) {
        Values attributes = AttributesOf(element, frame);
        // The dot makes whole names match: part "label" finds "menu.play.label" but not
        // "menu.play.biglabel". The first match below top in document order is taken.
        const std::string wanted = '.' + attributes["part"];
        attributes.erase("part");
        const Node object = top.find_node([&](Node node) {
            return std::ranges::any_of(Words(node.attribute(markup::kIds).value()),
                                       [&](std::string_view id) { return id.ends_with(wanted); });
        });
        if (!object) Refuse(element, fmt::format("there is no part {}", wanted.substr(1)));

        ApplyAttributes(attributes, element, object, frame);
        for (const Node child : ElementsIn(element)) {
            if (!IsComponent(child)) {
                Expand(child, object, frame);
            } else if (IsWanted(child, frame)) {
                AddAmendment(child, object, frame);
            }
        }
    }

    void ApplyAttributes(const Values& attributes, Node element, Node object, const Frame& frame) {
        SetAttribute(object, markup::kSource, element.attribute(markup::kSource).value());
        std::map<std::string, Node> shorthandComponents;
        for (const auto& [name, value] : attributes) {
            if (name == "id") {
                std::string ids = object.attribute(markup::kIds).value();
                ids.append(1, ' ').append(frame.m_Scope).append(value);
                SetAttribute(object, markup::kIds, ids);
                // Values come sorted by name, so a written name replaces the one from the id. A
                // name set inside a definition is kept when the use adds its id.
                if (!object.attribute("name")) SetAttribute(object, "name", value);
            } else if (const auto shorthand = m_Shorthands.find(name); shorthand != m_Shorthands.end()) {
                Node& component = shorthandComponents[shorthand->second];
                if (!component) component = NewComponent(shorthand->second.c_str(), element, object, frame);
                SetAttribute(component, markup::kAmends, "");
                SetAttribute(component, name.c_str(), value);
            } else {
                SetAttribute(object, name.c_str(), value);
            }
        }
    }

    static Node NewComponent(const char* className, Node element, Node object, const Frame& frame) {
        if (!IsNamed(object, markup::kObject)) Refuse(element, "a component needs an object");
        const Node component = object.append_child(className);
        SetAttribute(component, markup::kSource, element.attribute(markup::kSource).value());
        // The scope is that of the place where the component is written, so references in its
        // fields resolve from there.
        SetAttribute(component, markup::kScope, frame.m_Scope);
        return component;
    }

    Node AddComponent(Node element, Node object, const Frame& frame) {
        const Node component = NewComponent(element.name(), element, object, frame);
        CopyFields(element, component, frame);
        // A class that shorthands can set is marked as an amendment. Otherwise an object with both
        // the shorthand and the written component would get two of them.
        const auto namesIt = [&](const auto& shorthand) { return shorthand.second == element.name(); };
        if (std::ranges::any_of(m_Shorthands, namesIt)) SetAttribute(component, markup::kAmends, "");
        return component;
    }

    void AddAmendment(Node element, Node object, const Frame& frame) {
        SetAttribute(AddComponent(element, object, frame), markup::kAmends, "");
    }

    // Child elements are copied as plain fields at any depth; only variables and conditions are
    // worked out in them.
    void CopyFields(Node from, Node to, const Frame& frame) const {
        for (const auto& [name, value] : AttributesOf(from, frame)) SetAttribute(to, name.c_str(), value);
        if (from.text()) to.text() = Substitute(from.child_value(), from, frame).c_str();
        for (const Node child : ElementsIn(from)) {
            if (IsWanted(child, frame)) CopyFields(child, to.append_child(child.name()), frame);
        }
    }

    const SourceReader& m_ReadSource;
    const SourceLister& m_ListSources;
    // A map does not move its documents as files are added, so the nodes held in m_Definitions and
    // in frames stay valid.
    std::map<std::string, pugi::xml_document> m_Files;
    pugi::xml_document m_FolderIncludes;
    std::map<std::string, Node> m_Definitions;
    Values m_Constants;
    Values m_Shorthands;
    int m_UnnamedScopes = 0;
    int m_Depth = 0;
};

}  // namespace

std::string ExpandScene(const std::string& path, const std::string& themePath, const SourceReader& readSource,
                        const SourceLister& listSources) {
    Expander expander(readSource, listSources);
    if (!themePath.empty()) expander.ReadTheme(themePath);
    pugi::xml_document expanded;
    expander.ExpandFile(path, expanded.append_child("scene"));

    std::ostringstream text;
    expanded.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace ebrin
