#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ebrin {

/// Shared content that lives outside any scene: a sprite, a sound, a template, a catalogue entry.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last part of its path.
    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

private:
    std::string m_AssetName;
};

/// Keeps an asset alive, and may cross threads. As a field of a scene or a catalogue it is written as the asset's
/// path, and may be left unset.
template <class T>
using AssetRef = std::shared_ptr<T>;

/// Where the paths in a scene or a catalogue lead.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is none. The source keeps what it has loaded, so a path always gives the same asset.
    virtual AssetRef<Asset> FindAsset(std::string_view path) = 0;
};

/// For what is read alone, with no other asset to lead to.
class NoAssets final : public AssetSource {
public:
    AssetRef<Asset> FindAsset(std::string_view) override { return nullptr; }
};

}  // namespace ebrin
