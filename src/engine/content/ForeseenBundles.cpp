/*
 * Carries a list of bundle copies from one run to the next as a text file, with a name, a tab and
 * a hash on each line. The constructor parses it and hands the pairs to BundleCache; Remember
 * writes the pairs that BundleCache reports over the same file. A std::system_error from either is
 * logged as a warning and goes no further.
 */
#include "engine/content/ForeseenBundles.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/content/BundleCache.h"
#include "engine/content/PackedAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace ebrin {

ForeseenBundles::ForeseenBundles(std::filesystem::path file) : m_File(std::move(file)) {
    std::string text;
    try {
        text = Files::Read(m_File).value_or("");
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot read {}: {}", m_File.string(), fault.what());
    }
    std::vector<BundleCache::Copy> copies;
    // The pieces are views into `text`, which ends with the constructor, so a pair is kept as
    // strings of its own.
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '\t');
        // Each names a file in the cache's folder, and nothing outside it.
        if (parts.size() == 2 && IsContainedPath(parts[0]) && IsContainedPath(parts[1]))
            copies.push_back({std::string(parts[0]), std::string(parts[1])});
    }
    BundleCache::CheckAhead(copies);
}

void ForeseenBundles::Remember() const {
    std::string text;
    for (const auto& [name, hash] : BundleCache::Opened()) text += fmt::format("{}\t{}\n", name, hash);
    try {
        // A list that the disk loses costs only time.
        Files::Write(m_File, text, {.m_Durable = false});
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot write {}: {}", m_File.string(), fault.what());
    }
}

}  // namespace ebrin
