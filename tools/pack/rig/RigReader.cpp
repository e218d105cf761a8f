/*
 * Reads the XML of a rig, and of the files it includes, into a Rig. The files are first parsed and
 * flattened into one list of elements, an include being replaced by what it holds. That list is
 * then gone through twice, for the colours and for the rest, in its order. Views, bones and clips
 * are looked up among those read so far, so they have to stand before the elements that name them.
 * Errors get the file and line of the element being read.
 */
#include <algorithm>
#include <list>
#include <set>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/SourceError.h"
#include "pack/rig/Rig.h"
#include "pack/rig/RigShapes.h"

namespace ebrin::pack {
namespace {

// The rig's own file has depth 0, so includes may nest eight deep and the ninth is refused.
constexpr int kMaxIncludeDepth = 8;
constexpr int kUsualFrameCount = 8;

std::vector<std::string> WordsOf(pugi::xml_node node, const char* attribute) {
    const auto words = Words(node.attribute(attribute).value());
    return {words.begin(), words.end()};
}

// A throwaway Settings does the parsing. Commas become blanks first, so "1,2 3,4" and "1 2 3 4"
// read the same.
std::vector<float> NumbersOf(pugi::xml_node node, const char* attribute) {
    Settings parser;
    parser.Set(attribute, ReplaceAll(node.attribute(attribute).value(), ",", " "));
    return parser.Numbers(attribute);
}

// "0,0 4,2" gives two points. An odd count is refused before the loop, which reads two numbers at
// a time.
std::vector<Vec2> PointsOf(pugi::xml_node node, const char* attribute) {
    const std::vector<float> numbers = NumbersOf(node, attribute);
    if (numbers.size() % 2 != 0) throw std::runtime_error(fmt::format("{} needs pairs of numbers", attribute));
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// Serves for one Read, which moves the finished rig out. It keeps a reference to the import and a
// view of the extra element's name, so both have to outlive it.
class RigReader {
public:
    RigReader(Import& import, std::string_view extraElement) : m_Import(import), m_ExtraElement(extraElement) {}

    Rig Read() {
        // The folder's settings go in first, so that the attributes of the files can replace them.
        m_Rig.m_Settings = m_Import.FolderSettings();
        m_Rig.m_Ink = m_Import.Colors().Apply("$ink");
        Gather(m_Import.File(), 0);
        // Colours come first, so that a file can recolour what it includes.
        for (const bool colors : {true, false}) {
            for (const auto& [file, node] : m_Elements) {
                if ((node.name() == std::string_view("colors")) != colors) continue;
                At(file, node, [&, element = node] { ReadElement(element); });
            }
        }
        // This waits until everything is read, because a kept clip may be modelled on one that is
        // dropped.
        KeepWantedClips();
        if (m_Rig.m_Views.empty() || m_Rig.m_Clips.empty()) throw std::runtime_error("a rig needs a view and a clip");
        return std::move(m_Rig);
    }

private:
    // Runs a step and gives its errors the place of the node. An error that already has a place
    // passes unchanged, so a mistake in an included file is reported there and not at the include.
    // That handler has to stand before the general one.
    template <class Step>
    void At(const std::string& file, pugi::xml_node node, Step step) {
        try {
            step();
        } catch (const SourceError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw SourceError(file, LineAt(m_Import.Read(file), node.offset_debug()), error.what());
        }
    }

    // The setting "clips" decides both which clips stay and their order. When it names none, all
    // of them stay.
    void KeepWantedClips() {
        const std::string wanted = m_Rig.m_Settings.Text("clips");
        std::vector<RigClip> kept;
        for (const std::string_view name : Words(wanted)) kept.push_back(m_Rig.Clip(name));
        if (!kept.empty()) m_Rig.m_Clips = std::move(kept);
    }

    void Gather(const std::string& file, int depth) {
        if (depth > kMaxIncludeDepth) throw std::runtime_error("an include leads back to itself");
        const std::string& text = m_Import.Read(file);
        // The nodes in m_Elements point into their document, so it has to live as long as the
        // reader. A list keeps the documents in place while nested includes add more.
        pugi::xml_document& document = m_Documents.emplace_back();
        if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
            throw SourceError(file, LineAt(text, result.offset), result.description());
        }

        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node node : root.children()) {
            if (node.name() == std::string_view("include")) {
                // The included elements enter the list here, before those that follow the include,
                // which can thus refer to them.
                At(file, node, [&] { Gather(node.attribute("file").value(), depth + 1); });
            } else {
                m_Elements.emplace_back(file, node);
            }
        }
        // The root's attributes are set after its includes have been gathered, so a file overrides
        // the settings of what it includes.
        for (const pugi::xml_attribute setting : root.attributes())
            m_Rig.m_Settings.Set(setting.name(), setting.value());
    }

    void ReadElement(pugi::xml_node node) {
        const std::string_view element = node.name();
        if (element == "colors") return ReadColors(node);
        if (element == "view") return ReadView(node);
        if (element == "move") return m_Rig.m_Moves.push_back(ReadMove(node));
        if (element == "clip") return ReadClip(node);
        if (element == "part") return ReadPart(node);
        // Text between elements is a node with an empty name. Without the first test it would pass
        // as the extra element when none is asked for.
        if (element.empty() || element != m_ExtraElement)
            throw std::runtime_error(fmt::format("unknown element <{}>", element));

        RigExtra& extra = m_Rig.m_Extras.emplace_back();
        for (const pugi::xml_attribute attribute : node.attributes()) extra[attribute.name()] = attribute.value();
    }

    void ReadColors(pugi::xml_node node) {
        // The last file to name a role wins, so a recolouring has to stand after the include that
        // it changes.
        for (const pugi::xml_attribute role : node.attributes()) m_Roles[role.name()] = role.value();
    }

    void ReadView(pugi::xml_node node) {
        RigView view{.m_Source = node.attribute("name").value(), .m_Flip = node.attribute("flip").as_bool()};
        if (const pugi::xml_attribute mirrored = node.attribute("mirror")) {
            // The mirrored view is copied with its bones and its m_Source, and only the flip is
            // turned round, so mirroring a flipped view gives an unflipped one. A view "left" that
            // mirrors a plain view "right" keeps "right" as its m_Source.
            view = m_Rig.View(mirrored.value());
            view.m_Flip = !view.m_Flip;
        }
        view.m_Name = node.attribute("name").value();
        ReadBones(node, -1, view.m_Bones);
        m_Rig.m_Views.push_back(std::move(view));
    }

    // Adds the bones depth first, so that a parent has a lower index than its children; -1 marks a
    // bone without a parent. Bones given inside a mirroring view are appended to the copied ones.
    void ReadBones(pugi::xml_node holder, int parentIndex, std::vector<RigBone>& bones) {
        // This is a copy because push_back below may move the bones. Layer and depth pass from it
        // to children that don't set their own.
        const RigBone parent = parentIndex < 0 ? RigBone() : bones[parentIndex];
        for (const pugi::xml_node node : holder.children("bone")) {
            const char* name = node.attribute("name").value();
            const std::vector<Vec2> joint = PointsOf(node, "at");
            bones.push_back({.m_Name = name,
                             .m_Part = node.attribute("part").as_string(name),
                             .m_Layer = node.attribute("layer").as_string(parent.m_Layer.c_str()),
                             .m_Parent = parentIndex,
                             .m_Joint = joint.empty() ? Vec2() : joint.front(),
                             .m_Depth = node.attribute("z").as_float(parent.m_Depth),
                             .m_Length = node.attribute("length").as_float(1),
                             .m_Flip = node.attribute("flip").as_bool(),
                             .m_Upright = node.attribute("upright").as_bool()});
            m_BoneNames.insert(name);
            ReadBones(node, static_cast<int>(bones.size()) - 1, bones);
        }
    }

    std::vector<std::string> ViewsOf(pugi::xml_node node) const {
        std::vector<std::string> views = WordsOf(node, "views");
        for (const std::string& view : views) m_Rig.View(view);
        return views;
    }

    RigMove ReadMove(pugi::xml_node node) const {
        const std::vector<std::string> bones = WordsOf(node, "bones");
        // The names come from all views read so far, so a bone that exists in just one of them is
        // accepted.
        for (const std::string& bone : bones) {
            if (!m_BoneNames.contains(bone)) throw std::runtime_error(fmt::format("there is no bone \"{}\"", bone));
        }
        // "size" fills both width and height, and the attributes of those names are then not
        // looked at.
        const bool isUniform = node.attribute("size");
        return {.m_Bones = bones,
                .m_Views = ViewsOf(node),
                .m_X = NumbersOf(node, "x"),
                .m_Y = NumbersOf(node, "y"),
                .m_Turn = NumbersOf(node, "turn"),
                .m_Width = NumbersOf(node, isUniform ? "size" : "width"),
                .m_Height = NumbersOf(node, isUniform ? "size" : "height"),
                .m_Depth = NumbersOf(node, "z"),
                .m_Aim = PointsOf(node, "aim"),
                .m_Look = WordsOf(node, "look")};
    }

    void ReadClip(pugi::xml_node node) {
        RigClip clip{.m_Frames = kUsualFrameCount};
        // The copy brings the frames, atlas and moves of the other clip. The attributes below
        // replace the first two if given, while new moves are added after the copied ones.
        if (const pugi::xml_attribute like = node.attribute("like")) clip = m_Rig.Clip(like.value());
        clip.m_Name = node.attribute("name").value();
        clip.m_Atlas = node.attribute("atlas").as_string(clip.m_Atlas.c_str());
        clip.m_Frames = node.attribute("frames").as_int(clip.m_Frames);
        for (const pugi::xml_node move : node.children("move")) clip.m_Moves.push_back(ReadMove(move));

        // A clip with a known name replaces the earlier one in its place, so the order of the
        // clips is unchanged. Since "like" has made a copy by then, a clip may be like the one it
        // replaces, and so extend an included clip.
        const auto earlier = std::ranges::find(m_Rig.m_Clips, clip.m_Name, &RigClip::m_Name);
        (earlier == m_Rig.m_Clips.end() ? m_Rig.m_Clips.emplace_back() : *earlier) = std::move(clip);
    }

    void ReadPart(pugi::xml_node node) {
        const RigPart part = DrawRigPart(node, m_Roles, m_Import.Colors());
        std::vector<std::string> views = ViewsOf(node);
        // A part without views is stored once, under an empty view name. Otherwise it is drawn
        // once and stored under each view, and a later part with the same name, look and view
        // replaces it.
        if (views.empty()) views.emplace_back();
        for (const std::string& view : views) {
            m_Rig.m_Parts[{node.attribute("name").value(), node.attribute("look").as_string(Rig::kPlainLook), view}] =
                part;
        }
    }

    Import& m_Import;
    std::string_view m_ExtraElement;
    std::list<pugi::xml_document> m_Documents;
    /// Each with the file that it is in.
    std::vector<std::pair<std::string, pugi::xml_node>> m_Elements;
    // Filled in the first pass of Read, before ReadPart draws with it.
    ColorRoles m_Roles;
    // The bones of all views, filled by ReadBones and checked by ReadMove.
    std::set<std::string> m_BoneNames;
    Rig m_Rig;
};

}  // namespace

Rig Rig::Read(Import& import, std::string_view extraElement) {
    return RigReader(import, extraElement).Read();
}

}  // namespace ebrin::pack
