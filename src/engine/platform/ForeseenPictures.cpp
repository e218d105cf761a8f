/*
 * Carries the pictures of one frame over to a later run in a text file, with a bundle name, a tab
 * and a path on each line. The constructor sorts the lines by bundle into m_Paths; when a bundle
 * opens, Foresee loads its textures, passes them to the decoder and drops the entry. Remember
 * writes the file anew from a draw list and leaves m_Paths alone, so it does not change what this
 * object foresees.
 */
#include "engine/platform/ForeseenPictures.h"

#include <system_error>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace ebrin {

ForeseenPictures::ForeseenPictures(std::filesystem::path file, Decode decode)
    : m_File(std::move(file)), m_Decode(std::move(decode)) {
    std::string text;
    try {
        text = Files::Read(m_File).value_or("");
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot read {}: {}", m_File.string(), fault.what());
    }
    // A line that is cut short names a path that its bundle does not hold.
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '\t');
        if (parts.size() == 2) m_Paths[std::string(parts[0])].emplace_back(parts[1]);
    }
    // With nothing listed there is nothing to wait for. The handler keeps `this`, and m_Opened, as
    // the last member, is destroyed before the ones that the handler uses.
    if (!m_Paths.empty()) m_Opened = Content::Opened().Subscribe([this](const BundleRef& bundle) { Foresee(*bundle); });
}

void ForeseenPictures::Foresee(Bundle& bundle) {
    const auto named = m_Paths.find(bundle.Name());
    if (named == m_Paths.end()) return;
    for (const std::string& path : named->second) {
        // A path that now names another kind of asset is passed over before it is loaded.
        if (bundle.KindOf(path) != AssetKind::kTexture) continue;
        try {
            if (const auto texture = std::dynamic_pointer_cast<Texture>(bundle.Load(path))) m_Decode(*texture);
        } catch (const BundleError&) {
            // Said when something draws it.
        }
    }
    // This must follow the loop, which still reads the entry's paths.
    m_Paths.erase(named);
}

void ForeseenPictures::Remember(const DrawList& list) const {
    std::unordered_set<const Asset*> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        // The set lists a texture once however many batches draw it, and plain colour has none.
        if (batch.m_Texture) drawn.insert(batch.m_Texture);
    }
    std::string text;
    for (const Content::Place& place : Content::PlacesOf(std::move(drawn)))
        text += fmt::format("{}\t{}\n", place.m_Bundle, place.m_Path);
    try {
        // A list that the disk loses costs only time.
        Files::Write(m_File, text, {.m_Durable = false});
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot write {}: {}", m_File.string(), fault.what());
    }
}

}  // namespace ebrin
