/*
 * Turns rigs into what the compositor of layered figures loads. ImportBody poses the rig for each
 * quad of a texture with just the bones of one category shown, and adds a compressed texture per
 * category and facing, plus a template that lists their names. ImportLayers draws nothing: it
 * poses the rig for each animation line and records a bone's depth as its layer number, in one
 * file per category and one that refers to them all. Both reach the clips through PoseOfLine, so a
 * rig needs a clip for each line they ask for.
 */
#include <algorithm>

#include <fmt/core.h>

#include "appearance/layers/LayerNumber.h"
#include "appearance/sprites/AnimationNaming.h"
#include "engine/core/Strings.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/CompressedPlayerTexture.h"
#include "pack/Import.h"
#include "pack/importers/Json.h"
#include "pack/rig/CompressQuad.h"
#include "pack/rig/RigPainter.h"

// The compositor's content, made from the same rigs as the pre-drawn skins.

namespace ebrin::pack {
namespace {

constexpr char kBodyPartCatalogue[] = "catalogues/scriptablebodypart";
/// A bone's z has one decimal, and a layer's number none.
constexpr float kLayerNumbersPerDepth = 10;

// The first name listed for the line picks the clip. A line that the table lacks, or a clip or
// view that the rig lacks, ends in an exception.
RigPose PoseOfLine(const Rig& rig, int line, const std::string& facing, int frame) {
    return rig.Pose(rig.Clip(Utils::m_NamingDicoReverse.front().at(line).front()), rig.View(facing), frame);
}

// Each attribute of a template that was not taken by name counts as a category, so a misspelt one
// is caught here.
BodyPartIndex CategoryNamed(const std::string& name) {
    if (const auto category = EnumFromName<BodyPartIndex>(name)) return *category;
    throw std::runtime_error(fmt::format("there is no body part \"{}\"", name));
}

// Taking removes the entry, so that categories alone are left in the end.
std::string TakeAttribute(RigExtra& extra, const std::string& name) {
    auto attribute = extra.extract(name);
    if (!attribute) throw std::runtime_error("a <template> needs its " + name);
    return std::move(attribute.mapped());
}

// The filter owns the list but not the characters, so the text that the names were cut from must
// outlive it.
RigPainter::BoneFilter BonesNamed(std::vector<std::string_view> names) {
    return [names = std::move(names)](const RigBone& bone) {
        return std::ranges::find(names, bone.m_Name) != names.end();
    };
}

CompressedPlayerTexture DrawTexture(const Rig& rig, const std::vector<std::string_view>& bones,
                                    const std::string& facing) {
    const RigPainter painter(rig, rig.m_Settings);
    const RigPainter::BoneFilter isShown = BonesNamed(bones);

    // Equal drawings are painted and compressed once; a figure that holds still for several frames
    // fills its later quads from here.
    std::map<RigPainter::Drawing, CompressedPlayerTextureQuad> painted;
    CompressedPlayerTexture texture;
    for (int index = 0; CompressedPlayerTextureQuad & quad : texture.m_Quads) {
        const RigPainter::Drawing drawing =
            painter.Draw(PoseOfLine(rig, index / kFramesPerClip, facing, index % kFramesPerClip), isShown);
        // For a new drawing, try_emplace leaves an empty quad, which is filled before it is
        // copied.
        const auto [known, isNew] = painted.try_emplace(drawing);
        if (isNew) known->second = CompressQuad(painter.Paint(drawing), RigPainter::ColorsOf(drawing));
        quad = known->second;
        ++index;
    }
    return texture;
}

/// `<template id="2" name="fox" ArmLeft="armL" ArmRight="armR"/>`: each category names the bones that it shows.
void ImportBody(Import& import) {
    const Rig rig = Rig::Read(import, "template");
    // A copy, because the rig is const and taking attributes removes them. The id, the name and
    // both icons must be gone before the loop over the categories, which would take them for body
    // parts.
    for (RigExtra categories : rig.m_Extras) {
        const std::string id = TakeAttribute(categories, "id");
        BodyPartTemplate part;
        part.SetName(TakeAttribute(categories, "name"));
        if (const auto icon = categories.extract("icon"))
            AddRigIcon(import, rig, "icons/looks/" + id, BonesNamed(Words(icon.mapped())));
        if (const auto icon = categories.extract("bareIcon"))
            AddRigIcon(import, rig, "icons/looks/bare/" + id, BonesNamed(Words(icon.mapped())));

        Json names;
        for (const auto& [category, bones] : categories) {
            Json& entry = names.emplace_back(Json{{"m_Category", category}});
            for (const auto& [facing, word] : Utils::m_DirectionToString) {
                // The same category and word end the asset's path below, which ties the listed
                // name to its texture.
                entry["m_Texture" + word] = category + word;
                import.Add({.m_Path = fmt::format("{}/{}{}", part.BundleName(CategoryNamed(category)), category, word),
                            .m_Kind = CompressedPlayerTexture::kPackedKind,
                            .m_Bytes = DrawTexture(rig, Words(bones), word).ToBytes(),
                            .m_Listed = true});
            }
        }
        const Json fields{{"type", "BodyPartTemplate"}, {"m_Id", id}, {"m_BodyPartTexturesName", names}};
        import.AddData(fmt::format("{}/{}/{}", kBodyPartCatalogue, id, part.Name()), fields.dump());
    }
}

/// The order is that of each clip's first frame.
Json LayerNumberOfBone(const Rig& rig, const std::string& bone) {
    Json number{{"type", "LayerNumber"}};
    for (int line = 0; line < kAnimationLines; ++line) {
        Json layers;
        for (const auto& [facing, word] : Utils::m_DirectionToString) {
            const RigPose pose = PoseOfLine(rig, line, word, 0);
            // The pose is sorted by depth, so a bone's place in it says nothing about its index in
            // the view, and it has to be found by name.
            const auto posed =
                std::ranges::find_if(pose, [&](const PosedBone& other) { return other.m_Bone->m_Name == bone; });
            if (posed == pose.end()) throw std::runtime_error(fmt::format("{} has no bone \"{}\"", word, bone));
            // A depth of 1.3 becomes 13; rounding absorbs the error of the float product.
            layers["m_Layer" + word] = RoundToInt(posed->m_Depth * kLayerNumbersPerDepth);
            // Written again for each line, but with the same value, since a bone's m_Layer depends
            // on the view and not on the clip. A layer with any name but Top counts as lower body.
            number["m_LayerAnimationForDirection"]["m_Layer" + word] =
                posed->m_Bone->m_Layer == "Top" ? LayerNumber::kUpperBody : LayerNumber::kLowerBody;
        }
        number["m_AnimationLayers"].push_back(
            {{"m_AnimationType", EnumName(Utils::AnimationOfLine(line))}, {"m_LayersForDirections", layers}});
    }
    return number;
}

/// `<order Head="head" .../>`: each category names the bone whose place in the stack it takes.
void ImportLayers(Import& import) {
    const Rig rig = Rig::Read(import, "order");
    Json fields{{"type", "LayersNumberTemplate"}};
    for (const RigExtra& order : rig.m_Extras) {
        for (const auto& [category, bone] : order) {
            // Each category gets a file of its own, and the list below refers to it by this path.
            const std::string path = import.AssetPath() + "/" + category;
            import.AddData(path, LayerNumberOfBone(rig, bone).dump());
            fields["m_LayersReferencesBodyPart"].push_back({{"m_BodyPartIndex", category}, {"m_LayerNumber", path}});
        }
    }
    import.AddData(import.AssetPath(), fields.dump());
}

REGISTER_IMPORTER(".body", ImportBody);
REGISTER_IMPORTER(".layers", ImportLayers);

}  // namespace
}  // namespace ebrin::pack
