/*
 * Paints sprites from typed rows of characters. The lines are first sorted into pictures, each
 * with its own settings and rows, and only then painted, so a colour may be defined below the rows
 * that use it.
 */
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "pack/Import.h"
#include "pack/SourceError.h"

namespace ebrin::pack {
namespace {

constexpr char kClearPixel = '.';

/// A picture typed as rows of characters. Settings whose key is one character say which colour that stands for.
struct PixelText {
    std::string m_Path;
    Settings m_Settings;
    // Views into the import's text, not copies: PaintPixelText subtracts the two addresses to find
    // the line of a faulty row.
    std::vector<std::string_view> m_Rows;
};

Bitmap PaintPixelText(Import& import, const PixelText& text, int scale) {
    const int width = static_cast<int>(text.m_Rows.front().size());
    Bitmap picture(Vec2i(width, text.m_Rows.size()) * scale);
    for (int y = 0; const std::string_view row : text.m_Rows) {
        const auto fail = [&](std::string_view message) {
            import.Fail(LineAt(import.Text(), row.data() - import.Text().data()), message);
        };
        if (std::ssize(row) != width) fail(fmt::format("this row has {} pixels, the first has {}", row.size(), width));
        for (int x = 0; x < width; ++x) {
            if (row[x] == kClearPixel) continue;
            const std::string colour = text.m_Settings.Text(row.substr(x, 1));
            if (colour.empty()) fail(fmt::format("'{}' has no colour", row[x]));
            picture.Paste(Bitmap(Vec2i(scale), Pixel::From(import.Colors().Get(colour))), Vec2i(x, y) * scale);
        }
        ++y;
    }
    return picture;
}

void ImportPixelText(Import& import) {
    std::vector<PixelText> pictures{{import.AssetPath(), import.FolderSettings()}};
    for (const std::string_view untrimmed : Split(import.Text(), '\n')) {
        const std::string_view line = Trim(untrimmed);
        // "# " starts a remark, but "# = red" gives the character # its colour and must reach
        // ReadLine.
        if (line.empty() || (line.starts_with("# ") && !line.starts_with("# ="))) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            const std::string name(line.substr(1, line.size() - 2));
            // A named picture starts from the settings read before the first header, not from
            // those of the picture above it.
            pictures.push_back({import.AssetPath() + "/" + name, pictures.front().m_Settings});
        } else if (!pictures.back().m_Settings.ReadLine(line)) {
            pictures.back().m_Rows.push_back(line);
        }
    }

    for (const PixelText& text : pictures) {
        // The unnamed first picture has no rows if they all follow a header.
        if (text.m_Rows.empty()) continue;
        SpriteSettings settings = SpriteSettings::From(text.m_Settings, TextureFilter::Nearest);
        // A character becomes a square of whole pixels, so a scale of 1.5 is raised to 2, and the
        // sprite is told so.
        const int scale = CeilToInt(settings.m_Scale);
        settings.m_Scale = static_cast<float>(scale);
        import.AddSprite(text.m_Path, PaintPixelText(import, text, scale), settings);
    }
}

REGISTER_IMPORTER(".px", ImportPixelText);

}  // namespace
}  // namespace ebrin::pack
