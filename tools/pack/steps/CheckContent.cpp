/*
 * Loads the content in memory to find mistakes, and records on the way which asset refers to
 * which. The checker hands itself to the decoders as their asset source, so a request for another
 * asset comes back through FindAsset and loads that one in a nested call. Text keys in layouts are
 * looked up after the loads, since they need the texts that those install. Mistakes are collected
 * throughout and thrown together at the end.
 */
#include "pack/steps/CheckContent.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/content/AssetDecoder.h"
#include "engine/core/Strings.h"
#include "engine/scene/format/SceneMarkup.h"
#include "engine/scene/format/SceneReader.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin::pack {
namespace {

/// Unwinds the assets that wait for one whose mistake has been noted.
struct AlreadyReported {};

bool IsLayout(const PackedAsset& asset) {
    return asset.m_Kind == AssetKind::kScene || asset.m_Kind == AssetKind::kTemplate;
}

bool IsTextKey(std::string_view value) {
    // Taken as unsigned char, because std::isalnum is undefined for the negative values that bytes
    // beyond ASCII can have as char.
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // @menu_play is a key; a lone @ and @a-b are ordinary text.
    return value.size() > 1 && value.front() == '@' && std::ranges::all_of(value.substr(1), isNamePart);
}

class ContentChecker : public AssetSource {
public:
    explicit ContentChecker(ContentSet& content) : m_Content(content) {}

    void CheckAll() {
        // Data comes first, because it holds the texts that layouts name.
        for (const bool layouts : {false, true}) {
            for (auto& [path, item] : m_Content) {
                const bool isOurOwnWork =
                    item.m_Packed.m_Kind == AssetKind::kSprite || item.m_Packed.m_Kind == AssetKind::kTexture;
                // Fragments, sprites and textures are not loaded for their own sake, but they are
                // when another asset asks for them through FindAsset.
                if (!item.m_IsFragment && !isOurOwnWork && IsLayout(item.m_Packed) == layouts) TryToLoad(item);
            }
        }
        for (const auto& [item, state] : m_States) {
            if (IsLayout(item->m_Packed)) CheckTextKeys(item->m_Packed.m_Bytes);
        }
        ThrowIfAny(m_Errors);
    }

    bool WasLoaded(const ContentItem& item) const { return m_States.contains(&item); }

    AssetRef<Asset> FindAsset(std::string_view path) override {
        const auto found = m_Content.find(path);
        if (found == m_Content.end()) return nullptr;
        // Noted for the asset being loaded, which is the one that asks. LayOutBundles later
        // derives the bundle dependencies from these notes. An unknown path has returned above, so
        // what is noted here leads to an existing item.
        m_Loading->m_References.emplace(path);
        if (!TryToLoad(found->second)) throw AlreadyReported();
        return m_States[&found->second].m_Asset;
    }

private:
    struct State {
        AssetRef<Asset> m_Asset;
        bool m_Failed = false;
    };

    bool TryToLoad(ContentItem& item) {
        // The entry is made before the load, so an asset asked for again while it is still loading
        // is not loaded twice: a circular reference gets what the slot holds by then. Map entries
        // stay in place when nested loads add more, so `state` stays valid.
        const auto [entry, isNew] = m_States.try_emplace(&item);
        State& state = entry->second;
        if (!isNew) return !state.m_Failed;

        // Nested loads replace `m_Loading`, so the waiting asset is remembered here and put back
        // below, after a failure as well.
        ContentItem* const outer = std::exchange(m_Loading, &item);
        try {
            Load(item.m_Packed, state.m_Asset);
        } catch (const AlreadyReported&) {
            // If a refers to b and b is broken, b's mistake is reported once and a is only marked
            // as failed.
            state.m_Failed = true;
        } catch (const std::exception& mistake) {
            state.m_Failed = true;
            // A message such as "town.xml:12: ..." already tells the place; others get the source
            // and the end of the asset's path in front.
            const bool namesItsLine = std::string_view(mistake.what()).find(".xml:") != std::string_view::npos;
            m_Errors.push_back(namesItsLine ? mistake.what()
                                            : fmt::format("{}: {}: {}", item.m_Source,
                                                          LastPathPart(item.m_Packed.m_Path), mistake.what()));
        }
        m_Loading = outer;
        return !state.m_Failed;
    }

    void Load(const PackedAsset& packed, AssetRef<Asset>& slot) {
        if (packed.m_Kind == AssetKind::kScene) {
            // Split as the client splits it, which refuses a reference into what is built later.
            SceneReader reader(packed.m_Bytes, LaterObjects::Wait);
            reader.BindFields(*this);
            // A scene leaves its slot empty, as only the success of the build matters.
            return reader.BuildLater(*this);
        }
        DecodeAsset(packed, *this, slot);
        // CheckTextKeys finds its keys among the texts installed here.
        if (const auto* texts = dynamic_cast<ClientScriptableString*>(slot.get())) texts->Install();
    }

    void CheckTextKeys(const std::string& layout) {
        pugi::xml_document document;
        document.load_string(layout.c_str());
        // Only values that begin with @ are picked, but those are then read word by word: "@a @b"
        // has both keys checked, "Press @a" none.
        for (const pugi::xpath_node found : document.select_nodes("//@*[starts-with(., '@')]")) {
            pugi::xml_node element = found.parent();
            while (element.parent() && !element.attribute(markup::kSource)) element = element.parent();
            for (const std::string_view word : Words(found.attribute().value())) {
                if (!IsTextKey(word) || ClientScriptableString::FindTexts(word.substr(1))) continue;
                m_Errors.push_back(
                    fmt::format("{}: unknown string key {}", element.attribute(markup::kSource).value(), word));
            }
        }
    }

    ContentSet& m_Content;
    // Keyed by address, so the items must stay where they are while the checker is in use.
    std::map<const ContentItem*, State> m_States;
    ContentItem* m_Loading = nullptr;
    std::vector<std::string> m_Errors;
};

}  // namespace

void CheckContent(ContentSet& content) {
    ContentChecker checker(content);
    checker.CheckAll();
    // Reached only when nothing failed, so a fragment without a state is one that no loaded asset
    // asked for.
    std::erase_if(content,
                  [&](const auto& entry) { return entry.second.m_IsFragment && !checker.WasLoaded(entry.second); });
}

}  // namespace ebrin::pack
