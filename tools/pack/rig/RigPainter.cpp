/*
 * Turns posed bones into SVG text, and that text into bitmaps and sprites. A drawing is a list of
 * coats, each a run of consecutive bones that either paints or erases, and painting combines the
 * coats pixel by pixel in their order. The drawing's text also serves as the key of a cache, so
 * frames that look alike share one painted picture under several paths. Icons take the same way
 * through a painter of their own.
 */
#include "pack/rig/RigPainter.h"

#include <algorithm>

#include <fmt/core.h>

#include "pack/Import.h"
#include "pack/art/Atlas.h"
#include "pack/art/Svg.h"

namespace ebrin::pack {
namespace {

constexpr float kUsualOutline = 1.7f;
constexpr int kFullAlpha = 255;

// Lowers the alpha by the share that the eraser covers: 200 under an eraser of 128 becomes 200 *
// 127 / 255 = 99. The colour stays until nothing is left of the pixel, and is then cleared too.
void EraseWith(Pixel& below, Pixel above) {
    below.a = below.a * (kFullAlpha - above.a) / kFullAlpha;
    if (below.a == 0) below = {};
}

// Lays one pixel over another with colours that are not multiplied by alpha. An alpha of 128 over
// 255 leaves 127 of the lower one, 255 together, and the colours mix as 128 to 127. The two alphas
// must not both be 0, as their sum is the divisor; Paint skips empty pixels for that reason.
void CoverWith(Pixel& below, Pixel above) {
    const int left = below.a * (kFullAlpha - above.a) / kFullAlpha;
    const int alpha = above.a + left;
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * above.a + under * left) / alpha);
    };
    below = {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

RigPainter::RigPainter(const Rig& rig, const Settings& settings)
    : m_Ink(rig.m_Ink), m_Outline(settings.Number("outline", kUsualOutline)), m_Sprite(SpriteSettings::From(settings)) {
    const std::vector<float> box = settings.Numbers("viewBox");
    // The size divides the origin below, so it has to be checked first.
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::runtime_error("a rig needs a viewBox");
    m_Corner = {box[0], box[1]};
    m_Size = {box[2], box[3]};

    const std::vector<float> origin = settings.Numbers("origin");
    const Vec2 pivot = ((origin.size() == 2 ? Vec2(origin[0], origin[1]) : Vec2()) - m_Corner) / m_Size;
    // SVG counts y downwards and the pivot counts it upwards. In the box "0 0 100 200" the origin
    // "50 150" gives the pivot (0.5, 0.25).
    m_Sprite.m_Pivot = {pivot.x, 1 - pivot.y};
}

RigPainter::Drawing RigPainter::Draw(const RigPose& pose, const BoneFilter& isShown, bool isMasked) const {
    Drawing drawing;
    std::vector<const PosedBone*> run;
    bool erases = false;
    // Erasing before anything is painted would have no effect, so such a run is dropped. The first
    // coat therefore paints, which Paint relies on, and a pose without shown bones gives an empty
    // drawing.
    const auto endRun = [&] {
        if (!run.empty() && !(erases && drawing.empty())) drawing.push_back({SvgOf(run), erases});
        run.clear();
    };

    for (const PosedBone& posed : pose) {
        const bool isOther = !isShown(*posed.m_Bone);
        if (!posed.m_Part || (isOther && !isMasked)) continue;
        // A coat ends where shown and hidden bones alternate: shown, shown, hidden, shown gives a
        // painting, an erasing and a painting coat. Without the mask hidden bones are skipped
        // above, and the whole pose is one coat.
        if (isOther != erases) endRun();
        erases = isOther;
        run.push_back(&posed);
    }
    endRun();
    return drawing;
}

std::string RigPainter::SvgOf(const std::vector<const PosedBone*>& bones) const {
    std::string silhouette;
    std::string shapes;
    for (const PosedBone* posed : bones) {
        const auto& [right, down, joint] = posed->m_Placement;
        // The fixed number of decimals lets poses with tiny differences come out as the same text,
        // and so share a sprite.
        const std::string open =
            fmt::format(R"svg(<g transform="matrix({:.3f} {:.3f} {:.3f} {:.3f} {:.2f} {:.2f})">)svg", right.x, right.y,
                        down.x, down.y, joint.x - m_Corner.x, joint.y - m_Corner.y);
        silhouette += open + posed->m_Part->m_Silhouette + "</g>";
        shapes += open + posed->m_Part->m_Shapes + "</g>";
    }
    // All silhouettes lie beneath all shapes, so the bones of a coat get one outline around them
    // together and none where they overlap. A stroke is centred on its path, hence twice the
    // width: 1.7 outside needs 3.4.
    return fmt::format(R"(<svg width="{}" height="{}"><g stroke-linejoin="round" stroke-linecap="round">)"
                       R"(<g fill="none" stroke="{}" stroke-width="{}">{}</g>{}</g></svg>)",
                       m_Size.x, m_Size.y, m_Ink, 2 * m_Outline, silhouette, shapes);
}

Bitmap RigPainter::Paint(const Drawing& drawing) const {
    const Vec2i size(glm::round(m_Size * m_Sprite.m_Scale));
    if (drawing.empty()) return Bitmap(size);

    Bitmap picture = RasterizeSvg(drawing.front().m_Svg, size);
    for (const Coat& coat : std::span(drawing).subspan(1)) {
        const Bitmap painted = RasterizeSvg(coat.m_Svg, size);
        for (Pixel* below = picture.Pixels().data(); const Pixel above : painted.Pixels()) {
            if (above.a > 0) (coat.m_Erases ? EraseWith : CoverWith)(*below, above);
            // Both bitmaps have the same size and are walked in step, so this has to move on for
            // skipped pixels too.
            ++below;
        }
    }
    return picture;
}

std::vector<Pixel> RigPainter::ColorsOf(const Drawing& drawing) {
    constexpr std::size_t kColorLength = std::string_view("#rrggbb").size();
    std::vector<Pixel> colors;
    for (const auto& [svg, erases] : drawing) {
        // Lists each colour once, in the order of appearance. What follows a '#' without being a
        // colour counts as white.
        for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
            const Pixel color = Pixel::From(Color::Parse(svg.substr(at, kColorLength)).value_or(Color::White()));
            if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
        }
    }
    return colors;
}

void RigPainter::AddSprite(Import& import, std::string path, const Drawing& drawing, const std::string& atlas) {
    const auto [painted, isNew] = m_Painted.try_emplace({atlas, drawing});
    if (isNew) {
        SpriteSettings settings = m_Sprite;
        settings.m_Atlas = import.AssetPath() + "-" + atlas;
        painted->second = MakeLooseSprite({}, Paint(drawing), settings);
    }
    // The cached sprite is reused, and takes the path of its current use just before it is added.
    painted->second.m_Path = std::move(path);
    import.Add(painted->second);
}

void AddRigIcon(Import& import, const Rig& rig, std::string path, const RigPainter::BoneFilter& isShown) {
    Settings settings = rig.m_Settings;
    // The painter reads its settings when it is built, so these are replaced before that. The
    // origin and outline stay those of the rig.
    settings.Set("viewBox", settings.Text("iconBox"));
    settings.Set("scale", settings.Text("iconScale"));
    RigPainter painter(rig, settings);

    const RigPose pose = rig.Pose(rig.m_Clips.front(), rig.m_Views.front(), 0);
    painter.AddSprite(import, std::move(path), painter.Draw(pose, isShown), "icon");
}

}  // namespace ebrin::pack
