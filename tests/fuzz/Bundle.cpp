#include "engine/content/Bundle.h"

#include <algorithm>
#include <vector>

#include "engine/content/BundleArchive.h"
#include "engine/core/Log.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ebrin {
namespace {

/// One change in so many is to the archive's own bytes.
constexpr unsigned kArchiveChangeEvery = 4;
/// How far a change may lengthen an empty part.
constexpr std::size_t kRoomToGrow = 64;

/// The part of an asset that a change goes to: mostly its bytes, now and then its line of the index.
std::string& PartOf(PackedAsset& asset, unsigned choice) {
    switch (choice % 8) {
        case 0: return asset.m_Details;
        case 1: return asset.m_Kind;
        case 2: return asset.m_Path;
        default: return asset.m_Bytes;
    }
}

}  // namespace
}  // namespace ebrin

/// A downloaded bundle whose hash was forged: every asset and scene is read as the client would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    Log::SetSink([](Log::Level, std::string_view) {});
    try {
        const auto archive =
            std::make_shared<const BundleArchive>(std::string(reinterpret_cast<const char*>(data), size));
        NoAssets nowhere;
        Bundle bundle("fuzzed", archive, nowhere);
        for (const std::string& scene : bundle.ScenePaths()) bundle.ReadScene(scene);
        bundle.LoadAll();
    } catch (const std::exception&) {
    }
    return 0;
}

/// Nearly any change to a zip's bytes breaks a checksum, and then only the archive's reader is tried. So most changes
/// go to one asset or its line of the index, and the bundle is written again around it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    using namespace ebrin;
    std::vector<PackedAsset> assets;
    try {
        const BundleArchive archive(std::string(reinterpret_cast<const char*>(data), size));
        for (const IndexEntry& entry : archive.Index()) assets.push_back(archive.Read(entry));
    } catch (const BundleError&) {
    }
    if (assets.empty() || seed % kArchiveChangeEvery == 0) return LLVMFuzzerMutate(data, size, maxSize);

    seed /= kArchiveChangeEvery;
    std::string& part = PartOf(assets[seed % assets.size()], seed / assets.size());
    const std::size_t length = part.size();
    part.resize(length * 2 + kRoomToGrow);
    part.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(part.data()), length, part.size()));
    std::string written;
    try {
        written = BundleArchive::Write(assets);
    } catch (const BundleError&) {  // a path that no archive can hold
    }
    if (written.empty() || written.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(written, data);
    return written.size();
}
