#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ebrin {

/// An asset as a bundle stores it.
struct PackedAsset {
    std::string m_Path;
    /// Names the decoder that turns it back into an asset.
    std::string m_Kind;
    /// One short line without tabs. It is kept in the bundle's index, so thousands of small assets cost little.
    std::string m_Details;
    std::string m_Bytes;
    /// One of the assets that the bundle is about, rather than something they refer to.
    bool m_Listed = false;
};

/// An asset of a bundle's index, without its bytes. It reads from text that its archive keeps, so that an index of
/// thousands of assets costs little more than its text.
struct IndexEntry {
    std::string_view m_Path;
    std::string_view m_Kind;
    std::string_view m_Details;
    bool m_Listed = false;

    IndexEntry() = default;
    IndexEntry(std::string_view path, std::string_view kind, std::string_view details, bool listed)
        : m_Path(path), m_Kind(kind), m_Details(details), m_Listed(listed) {}
    /// Valid while `packed` is. Implicit, so that what reads an entry reads an asset too.
    IndexEntry(const PackedAsset& packed)
        : IndexEntry(packed.m_Path, packed.m_Kind, packed.m_Details, packed.m_Listed) {}

    PackedAsset WithBytes(std::string bytes) const {
        return {std::string(m_Path), std::string(m_Kind), std::string(m_Details), std::move(bytes), m_Listed};
    }
};

/// The kinds that the engine itself decodes.
namespace AssetKind {
inline constexpr char kData[] = "data";
inline constexpr char kFont[] = "font";
inline constexpr char kManifest[] = "manifest";
inline constexpr char kScene[] = "scene";
inline constexpr char kSprite[] = "sprite";
inline constexpr char kTemplate[] = "template";
inline constexpr char kTexture[] = "texture";
/// Holds a place in a bundle's list for an asset that one of its dependencies stores.
inline constexpr char kElsewhere[] = "elsewhere";
}  // namespace AssetKind

/// Packed content is malformed, or is not what its reader expects.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether a bundle name or an asset path stays inside whatever folder or address it is appended to.
bool IsContainedPath(std::string_view path);

/// What follows the last "/".
std::string_view LastPathPart(std::string_view path);

}  // namespace ebrin
