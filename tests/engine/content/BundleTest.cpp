/*
 * Follows bundles from the archive's bytes to loaded assets, and from a content host through the
 * cache to an open bundle. Helpers build small archives in memory and then spoil chosen bytes, so
 * that a test can tell damage found on opening from damage found on reading. Assets are read
 * lazily: a texture or sound checks its start when loaded and the rest when its pixels or samples
 * are wanted. The request tests publish an archive in a served folder, ask for it by name and
 * hash, and compare the error, the cached files and the requests that the host saw.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/BundleCache.h"
#include "engine/content/BundleEntryReader.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/BundleRequest.h"
#include "engine/content/Content.h"
#include "engine/content/ForeseenBundles.h"
#include "engine/content/PackedSprite.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "sandbox/ContentHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestSound.h"

namespace ebrin {
namespace {

using Fault = sandbox::ContentHost::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string ArchiveWith(const PackedAsset& asset) {
    return BundleArchive::Write({&asset, 1});
}

/// Rewrites the size that the first entry claims to have once inflated.
std::string ClaimingSize(std::string zip, std::uint32_t size) {
    // Zip's central directory record, found by its signature, holds the inflated size at this
    // offset in little-endian order, so copying the integer's bytes relies on a little-endian
    // machine.
    constexpr std::size_t kSizeInDirectoryEntry = 24;
    return zip.replace(zip.find("PK\1\2") + kSizeInDirectoryEntry, sizeof size, reinterpret_cast<char*>(&size),
                       sizeof size);
}

// Only a whole segment of "." or ".." is refused, so "..a" and "a/.b" pass. Empty segments,
// backslashes, control characters, and characters with a meaning in URLs or drive names are
// refused as well.
TEST(PackedAsset, TellsAPathThatStaysInItsFolder) {
    for (const std::string_view path : {"a", "a/b", "a.b/c", "..a", "a/.b", "a b/c-d_e"}) {
        EXPECT_TRUE(IsContainedPath(path)) << path;
    }
    for (const std::string_view path : {"", "/a", "a/", "a//b", ".", "..", "a/..", "a/../b", "./a", "a\\b", "c:/a",
                                        "a?b", "a#b", "a%2e", "a\tb", "a\nb"}) {
        EXPECT_FALSE(IsContainedPath(path)) << path;
    }
}

TEST(BundleArchive, RefusesWhatIsNoBundleOrLeadsOutOfIt) {
    const std::string sound = ArchiveWith({"a/b", "kind", "details", "bytes"});
    // The replacement path has the same ten characters' length as the one it replaces, so the
    // zip's offsets stay right and the path alone is at fault. A tab in the kind is refused too,
    // and so is a claimed size of two billion bytes, before anything is inflated to it.
    for (const std::string& bad : {std::string(), std::string("<html>"), sound.substr(0, sound.size() / 2),
                                   ArchiveWith({"../b", "kind"}), ReplaceAll(sound, "assets/a/b", "../../../b"),
                                   ArchiveWith({"a", "too\tmany"}), ClaimingSize(sound, 2'000'000'000)}) {
        EXPECT_THROW(BundleArchive{bad}, BundleError);
    }
}

TEST(BundleArchive, StopsAnEntryThatInflatesBeyondItsClaim) {
    // The claim of 10 bytes passes on opening, so Read itself has to stop when the megabyte of
    // data goes past it.
    const BundleArchive archive(ClaimingSize(ArchiveWith({"bomb", "kind", "", std::string(1 << 20, 'x')}), 10));
    EXPECT_THROW(archive.Read(archive.Index().front()), BundleError);
}

/// A picture that deflates little, so that its entry is long.
std::string NoisyPng() {
    Bitmap bitmap({64, 48});
    std::uint32_t noise = 1;
    for (Pixel& pixel : bitmap.Pixels()) {
        // Unsigned arithmetic wraps by definition, so the sequence and the picture are the same on
        // each call. The colours come from the high bytes, as the low bits of such a generator
        // repeat quickly.
        noise = noise * 1664525u + 1013904223u;
        pixel = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                 static_cast<std::uint8_t>(noise >> 8), 255};
    }
    const std::vector<std::uint8_t> png = bitmap.ToPng();
    return {png.begin(), png.end()};
}

/// Spoils a byte late in the entry of `path`: its checksum, but not its start.
std::string DamagingEntry(std::string zip, const std::string& path) {
    // The first match is the name in the entry's own header, and the next PK\3\4 begins the
    // following entry; the byte halfway between lies in the data. This relies on another entry
    // coming after the damaged one. An XOR with a nonzero value is certain to change the byte.
    const std::size_t entry = zip.find("assets/" + path);
    zip[(entry + zip.find("PK\3\4", entry)) / 2] ^= 0x55;
    return zip;
}

TEST(BundleArchive, ReadsAFileAsItsBytesEvenOnceTheFileIsReplaced) {
    const PackedAsset assets[] = {{"a/picture", AssetKind::kTexture, "Linear", NoisyPng(), true},
                                  {"a/words", "kind", "details", "some words"},
                                  {"a/nothing", AssetKind::kElsewhere}};
    const std::string bytes = BundleArchive::Write(assets);
    const TempFolder folder;
    Files::Write(folder / "bundle", bytes);
    const auto fromFile = BundleArchive::FromFile(folder / "bundle");
    const BundleArchive fromBytes(bytes);
    // The archive opened from the file has to go on giving the old contents, although the path now
    // holds something else and later nothing at all.
    Files::Write(folder / "bundle", "replaced");

    ASSERT_EQ(fromFile->Index().size(), std::size(assets));
    for (std::size_t i = 0; i < std::size(assets); ++i) {
        // Entries are indexed in the order in which they were written, so i means the same asset
        // on all three sides.
        const IndexEntry& indexed = fromFile->Index()[i];
        EXPECT_EQ(indexed.m_Path, fromBytes.Index()[i].m_Path);
        EXPECT_EQ(indexed.m_Details, assets[i].m_Details);
        EXPECT_EQ(indexed.m_Listed, assets[i].m_Listed);
        EXPECT_EQ(fromFile->Read(indexed).m_Bytes, assets[i].m_Bytes) << indexed.m_Path;
        EXPECT_EQ(fromFile->ReadStart(indexed, 4), fromBytes.ReadStart(fromBytes.Index()[i], 4)) << indexed.m_Path;
    }
    std::filesystem::remove(folder / "bundle");
    EXPECT_EQ(fromFile->Read(fromFile->Index()[1]).m_Bytes, "some words") << "removed";
}

TEST(BundleArchive, RefusesAFileThatIsNoBundleOrHasADamagedEntry) {
    const TempFolder folder;
    EXPECT_THROW(BundleArchive::FromFile(folder / "absent"), BundleError);
    Files::Write(folder / "bundle", "<html>");
    EXPECT_THROW(BundleArchive::FromFile(folder / "bundle"), BundleError);

    Files::Write(folder / "bundle",
                 DamagingEntry(BundleArchive::Write({{{"noise", "kind", "", NoisyPng()}}}), "noise"));
    // The index is intact, so opening succeeds and the damage shows when the entry is read.
    const auto damaged = BundleArchive::FromFile(folder / "bundle");
    EXPECT_THROW(damaged->Read(damaged->Index().front()), BundleError);
}

// Read on, skipped ahead, gone back to and past the end, as a sound's decoder reads its file.
TEST(BundleEntryReader, ReadsAnEntryFromAnyOffsetOnAsItsBytes) {
    const std::string noise = NoisyPng();
    const auto archive = std::make_shared<BundleArchive>(BundleArchive::Write({{{"noise", "kind", "", noise}}}));
    BundleEntryReader reader(archive, archive->Index().front());
    ASSERT_EQ(reader.Size(), noise.size());
    // Each read takes up to 300 bytes. 100 steps back into what was just read, 5000 skips ahead,
    // 5300 goes on exactly where the last read stopped, 40 goes back, and the read 10 bytes before
    // the end comes out short.
    const std::size_t offsets[] = {0, 100, 5000, 5000 + 300, 40, noise.size() - 10, 7};
    for (const std::size_t offset : offsets) {
        std::string bytes(300, '\0');
        // ReadAt returns how many bytes it filled, and cutting the buffer to that lets the short
        // read compare equal to substr, which stops at the end too.
        bytes.resize(reader.ReadAt(offset, bytes));
        EXPECT_EQ(bytes, noise.substr(offset, 300)) << offset;
    }
    std::string beyond(10, '\0');
    EXPECT_EQ(reader.ReadAt(noise.size() + 5, beyond), 0u);

    // An entry that is not in the archive is refused on construction, a damaged one only when its
    // bytes are read.
    EXPECT_THROW(BundleEntryReader(archive, IndexEntry{"absent", "kind", "", false}), BundleError);
    const auto damaged =
        std::make_shared<BundleArchive>(DamagingEntry(BundleArchive::Write({{{"noise", "kind", "", noise}}}), "noise"));
    BundleEntryReader spoilt(damaged, damaged->Index().front());
    std::string whole(noise.size(), '\0');
    EXPECT_THROW(spoilt.ReadAt(0, whole), BundleError);
}

TEST(Bundle, ReportsAnAssetThatCannotBeDecoded) {
    // In turn: a sprite that names itself as its atlas, sprite details that are too short, an
    // unknown kind, data without a type, and a scene where a template is expected.
    const PackedAsset assets[] = {{"atlases/self", AssetKind::kSprite, PackedSprite{"atlases/self"}.ToDetails()},
                                  {"short", AssetKind::kSprite, "1 2 3"},
                                  {"novel", "no such kind"},
                                  {"untyped", AssetKind::kData, "", "{}"},
                                  {"empty", AssetKind::kTemplate, "", "<scene/>"}};
    const BundleRef bundle = Content::Open("bad", std::make_shared<BundleArchive>(BundleArchive::Write(assets)));
    for (const PackedAsset& asset : assets) {
        EXPECT_THROW(bundle->Load(asset.m_Path), BundleError) << asset.m_Path;
        // The second load has to fail like the first; a failed asset that had been remembered
        // would be returned here instead.
        EXPECT_THROW(bundle->Load(asset.m_Path), BundleError) << asset.m_Path << " was kept half made";
    }
    // A path that is not in the bundle is no error and gives null.
    EXPECT_EQ(bundle->Load("absent"), nullptr);
}

// The asset must be a texture, since the cast gives null for anything else. The pixels are copied
// out, so the result stays valid when the texture drops its own.
std::vector<Pixel> PixelsOf(const AssetRef<Asset>& asset) {
    const auto pixels = std::dynamic_pointer_cast<Texture>(asset)->Pixels().Pixels();
    return {pixels.begin(), pixels.end()};
}

TEST(Bundle, ReadsATextureWhenItIsDrawnAsItWouldBeReadAtOnce) {
    const PackedAsset packed{"t", AssetKind::kTexture, "Nearest", NoisyPng()};
    const BundleRef bundle = Content::Open("art", std::make_shared<BundleArchive>(ArchiveWith(packed)));
    const auto texture = std::dynamic_pointer_cast<Texture>(bundle->Load("t"));
    const auto eager = Texture::FromPng({packed.m_Bytes.begin(), packed.m_Bytes.end()});

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "t");
    EXPECT_EQ(texture->Size(), Vec2i(64, 48));
    EXPECT_EQ(texture->Filter(), TextureFilter::Nearest);
    EXPECT_EQ(PixelsOf(texture), PixelsOf(eager));
    // Once the pixels are dropped, the next call has to fetch them from the archive again and get
    // the same picture.
    texture->DropDecodedPixels();
    EXPECT_EQ(PixelsOf(texture), PixelsOf(eager)) << "read again";
}

TEST(Bundle, FindsEachPathThatItIndexesAndTheLastEntryOfAPathIndexedTwice) {
    const std::string png = NoisyPng();
    // The paths are out of order on purpose. The second "b/a" carries no bytes, yet it decides the
    // filter: Nearest, not Linear. Empty details mean Linear.
    const PackedAsset assets[] = {{"b/z", AssetKind::kTexture, "Nearest", png},
                                  {"a", AssetKind::kTexture, "", png},
                                  {"b/a", AssetKind::kTexture, "Linear", png},
                                  {"b/a", AssetKind::kTexture, "Nearest"},
                                  {"c", AssetKind::kElsewhere},
                                  {"a/b/c", AssetKind::kTexture, "", png}};
    const BundleRef bundle = Content::Open("found", std::make_shared<BundleArchive>(BundleArchive::Write(assets)));
    // An asset is named by the last segment of its path, so "a/b/c" is called "c".
    const struct {
        std::string_view m_Path;
        const char* m_Name;
        TextureFilter m_Filter;
    } found[] = {{"a", "a", TextureFilter::Linear},
                 {"a/b/c", "c", TextureFilter::Linear},
                 {"b/a", "a", TextureFilter::Nearest},
                 {"b/z", "z", TextureFilter::Nearest}};
    for (const auto& [path, name, filter] : found) {
        const auto texture = std::dynamic_pointer_cast<Texture>(bundle->Load(path));
        ASSERT_TRUE(bundle->Contains(path) && texture) << path;
        EXPECT_EQ(texture->Name(), name) << path;
        EXPECT_EQ(texture->Filter(), filter) << path;
    }
    // "a/b" and "b" are merely the beginnings of indexed paths, and "c" is indexed as kept
    // elsewhere; neither counts as contained.
    for (const std::string_view absent : {"", "a/b", "b", "b/", "c", "d"}) {
        EXPECT_FALSE(bundle->Contains(absent)) << absent;
        EXPECT_EQ(bundle->Load(absent), nullptr) << absent;
    }
}

TEST(Bundle, RefusesADamagedTextureWhenLoadedOrElseWhenDrawn) {
    const std::string png = NoisyPng();
    const BundleRef bundle = Content::Open(
        "bad", std::make_shared<BundleArchive>(ArchiveWith({"t", AssetKind::kTexture, "", "no picture"})));
    // What is no picture at all fails on loading, because the size is read then.
    EXPECT_THROW(bundle->Load("t"), BundleError);

    // The start of the entry holds the size.
    const std::string zip = DamagingEntry(ArchiveWith({"t", AssetKind::kTexture, "", png}), "t");
    const BundleRef damaged = Content::Open("damaged", std::make_shared<BundleArchive>(zip));
    const AssetRef<Asset> texture = damaged->Load("t");
    ASSERT_TRUE(texture);

    TestLog::Allow("is damaged");
    // Damage further in cannot be reported by Load any more. The texture keeps its 64 by 48 size
    // with zeroed pixels, and the fault goes to the log.
    EXPECT_EQ(PixelsOf(texture), std::vector<Pixel>(std::size_t{64} * 48)) << "transparent";
    EXPECT_EQ(TestLog::Count("Texture \"t\" is damaged"), 1);
}

TEST(Bundle, ReadsASoundFromItsArchiveWhenItIsDecoded) {
    const std::string file = RampFile(0.1f);
    const BundleRef bundle =
        Content::Open("sounds", std::make_shared<BundleArchive>(ArchiveWith({"s", AudioClip::kPackedKind, "", file})));
    const auto clip = std::dynamic_pointer_cast<AudioClip>(bundle->Load("s"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "s");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    EXPECT_EQ(clip->DecodeSamples(), AudioClip(file).DecodeSamples());
    EXPECT_THROW(Content::Open(
                     "bad", std::make_shared<BundleArchive>(ArchiveWith({"s", AudioClip::kPackedKind, "", "no sound"})))
                     ->Load("s"),
                 BundleError);
}

TEST(Bundle, ReadsASoundsFormatFromTheStartOfItsEntryAndWhatIsDamagedBeyondItWhenDecoded) {
    const std::string file = NoiseFile(0.5f);
    // The entry is damaged near its middle, so the file must be much longer than the part read for
    // the format, or the damage would already show on loading.
    ASSERT_GT(file.size(), 4 * AudioClip::kFormatBytes);
    const std::string zip = ArchiveWith({"s", AudioClip::kPackedKind, "", file});
    const AudioClip whole(file);

    const auto clip =
        std::dynamic_pointer_cast<AudioClip>(Content::Open("sounds", std::make_shared<BundleArchive>(zip))->Load("s"));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), whole.Length());
    EXPECT_EQ(clip->Channels(), whole.Channels());
    EXPECT_EQ(clip->DecodeSamples(), whole.DecodeSamples());

    const auto damaged = std::dynamic_pointer_cast<AudioClip>(
        Content::Open("damaged", std::make_shared<BundleArchive>(DamagingEntry(zip, "s")))->Load("s"));
    ASSERT_TRUE(damaged);
    EXPECT_FLOAT_EQ(damaged->Length(), whole.Length());
    TestLog::Allow("is damaged");
    // The damaged clip keeps its length, so silence of the same number of samples takes its place.
    EXPECT_EQ(damaged->DecodeSamples(), std::vector<std::int16_t>(whole.DecodeSamples().size())) << "silence";
    EXPECT_EQ(TestLog::Count("Sound \"s\" is damaged"), 1);
}

// The packaged folder is set before BuiltIn is asked for, as that is where the bundle is found.
// The caller owns the folder and keeps it for as long as the bundle is used.
BundleRef BuiltInWith(std::span<const PackedAsset> assets, const TempFolder& folder) {
    Files::Write(folder / Content::kBuiltInBundle, BundleArchive::Write(assets));
    Content::SetPackagedFolder(folder.Path().string());
    return Content::BuiltIn();
}

BundleRef DownloadedWith(std::string name, std::span<const PackedAsset> assets) {
    return Content::Open(std::move(name), std::make_shared<BundleArchive>(BundleArchive::Write(assets)));
}

TEST(Bundle, SharesTheAtlasesThatTheBuiltInBundleHasDecoded) {
    const std::string png = NoisyPng();
    const PackedAsset assets[] = {{"atlases/a-0", AssetKind::kTexture, "", png},
                                  {"atlases/b-0", AssetKind::kTexture, "", png},
                                  {"art/c", AssetKind::kTexture, "", png}};
    const TempFolder folder;
    const BundleRef builtIn = BuiltInWith(assets, folder);
    // Of the two atlases only this one is decoded in advance, so it is the one that the downloaded
    // bundle can share.
    const AssetRef<Asset> decoded = builtIn->Load("atlases/a-0");
    builtIn->Load("art/c");

    const BundleRef fetched = DownloadedWith("shared/art", assets);
    EXPECT_EQ(fetched->Load("atlases/a-0"), decoded);
    EXPECT_NE(fetched->Load("atlases/b-0"), builtIn->Load("atlases/b-0")) << "it was not decoded yet";
    EXPECT_NE(fetched->Load("art/c"), builtIn->Load("art/c")) << "only an atlas is named by what it holds";
}

TEST(Bundle, SharesTheFontsThatTheBuiltInBundleHasDecodedWhereTheBytesAreTheSame) {
    // These fonts have to be installed; value() throws if a file cannot be read.
    const std::string medium = Files::Read("/usr/share/fonts/opentype/inter/Inter-Medium.otf").value();
    const std::string bold = Files::Read("/usr/share/fonts/opentype/inter/Inter-Bold.otf").value();
    // "fonts/bold" holds the medium font here and the bold one in the download, so path and kind
    // agree while the bytes differ.
    const PackedAsset packaged[] = {{"fonts/body", AssetKind::kFont, "", medium},
                                    {"fonts/bold", AssetKind::kFont, "", medium},
                                    {"fonts/title", AssetKind::kFont, "", medium}};
    const TempFolder folder;
    const BundleRef builtIn = BuiltInWith(packaged, folder);
    builtIn->Load("fonts/body");
    builtIn->Load("fonts/bold");

    const PackedAsset downloaded[] = {{"fonts/body", AssetKind::kFont, "", medium},
                                      {"fonts/bold", AssetKind::kFont, "", bold},
                                      {"fonts/title", AssetKind::kFont, "", medium}};
    const BundleRef fetched = DownloadedWith("shared/fonts", downloaded);
    const struct {
        const char* m_Path;
        bool m_Shared;
        const char* m_Why;
    } fonts[] = {{"fonts/body", true, "the same bytes, decoded"},
                 {"fonts/bold", false, "other bytes"},
                 {"fonts/title", false, "not decoded yet"}};
    for (const auto& font : fonts) {
        // The downloaded font is loaded first. Loading the built-in one decodes it, so the other
        // order would make "fonts/title" a shared font and spoil the third case.
        const AssetRef<Asset> mine = fetched->Load(font.m_Path);
        ASSERT_TRUE(mine) << font.m_Path;
        EXPECT_EQ(mine == builtIn->Load(font.m_Path), font.m_Shared) << font.m_Why;
    }
}

TEST(BundleManifest, GivesIndirectDependenciesInItsOwnOrder) {
    const std::string hash = BundleHash("");
    // "a" needs "b", which needs "c". Walking the dependencies finds b before c, but the answer
    // follows the manifest, where c is listed first. Going through ToText and Parse checks the
    // text form as well.
    const BundleManifest written({{"c", hash}, {"a", hash, {"b"}}, {"b", hash, {"c"}}, {"other", hash}});
    const BundleManifest manifest = BundleManifest::Parse(written.ToText());
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("c", "b"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), IsEmpty());
    EXPECT_EQ(manifest.HashOf("unknown"), "");
}

TEST(BundleManifest, RefusesCyclesAndNamesThatLeaveTheCache) {
    // A line is a name, a hash and optional dependencies, split by tabs, with H standing for a
    // valid hash. Besides cycles and unsafe names, an unlisted dependency, a hash that is a path,
    // a missing hash and a name listed twice are refused.
    for (const char* bad : {"a\tH\tb\nb\tH\ta", "a\tH\ta", "a\tH\tabsent", "../a\tH", "/a\tH", "a/./b\tH", "a\\b\tH",
                            "a\t../hash", "a", "a\tH\na\tH"}) {
        EXPECT_THROW(BundleManifest::Parse(ReplaceAll(bad, "H", BundleHash(""))), BundleError) << bad;
    }
}

// Serves one bundle, "deep/name", and requests it through the cache. The hash asked for is always
// that of m_Bytes, so a new Publish makes the next request want a new version at the same address.
class BundleRequestTest : public testing::Test {
protected:
    BundleRequestTest() { Publish("first"); }

    void Publish(const std::string& contents) {
        m_Bytes = ArchiveWith({"thing", "kind", "", contents});
        Files::Write(m_Served / "v/p/deep/name", m_Bytes, {.m_Durable = false});
    }

    // The hash is taken from the bytes at the time of the call, so a request made before a Publish
    // keeps the old version.
    BundleRequest Request(HttpOptions options = {}) const {
        return BundleRequest::Cached(m_Host.RootUrl() + "v/p/deep/name", "deep/name", BundleHash(m_Bytes),
                                     std::move(options));
    }

    BundleRequest Prefetch() const {
        return BundleRequest::Prefetch(m_Host.RootUrl() + "v/p/deep/name", "deep/name", BundleHash(m_Bytes));
    }

    // Waits for the request to end; an empty text means success.
    std::string ErrorOfFetch(HttpOptions options = {}) const {
        BundleRequest request = Request(std::move(options));
        request.Wait();
        return request.Error();
    }

    // With the error code given, a folder that does not exist yields an end iterator and a count
    // of 0 instead of an exception.
    static auto CachedFiles() {
        std::error_code none;
        return std::distance(std::filesystem::directory_iterator(BundleCache::Folder() / "deep/name", none), {});
    }

    // Declared before the host, which is built from this folder's path and, as members are
    // destroyed in reverse, is gone before the folder.
    TempFolder m_Served;
    sandbox::ContentHost m_Host{m_Served / ""};
    std::string m_Bytes;
};

TEST_F(BundleRequestTest, DownloadsOncePerHashAndKeepsOnlyTheNewest) {
    EXPECT_EQ(ErrorOfFetch(), "");
    BundleRequest again = Request();
    // The copy is cached, so the request is finished without waiting, and the host has seen one
    // request for the two fetches.
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.Open()->Contains("thing"));
    EXPECT_EQ(again.Open(), again.Open());
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name"));

    // The new contents have a new hash, so the cached copy no longer fits and is replaced by the
    // new one. A bundle opened earlier still reads its old contents.
    Publish("second");
    EXPECT_EQ(ErrorOfFetch(), "");
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name"));
    EXPECT_EQ(CachedFiles(), 1);
    EXPECT_EQ(again.Open()->ReadScene("thing"), "first") << "read from the version it opened";
}

TEST_F(BundleRequestTest, AFailedDownloadLeavesNothingAndTheNextOneWorks) {
    for (const Fault fault : {Fault::Missing, Fault::Cut, Fault::Corrupt, Fault::Stall}) {
        m_Host.SetFault("deep/name", fault);
        // A stalled transfer ends only by the timeout, which is kept to one second for the test.
        // Whatever the fault, no partial file may remain, since the next request could take it for
        // a cached copy.
        EXPECT_NE(ErrorOfFetch({.m_StallTimeout = std::chrono::seconds(1)}), "");
        EXPECT_EQ(CachedFiles(), 0);
    }
    m_Host.SetFault("deep/name", Fault::None);
    EXPECT_EQ(ErrorOfFetch(), "");
}

TEST_F(BundleRequestTest, ReplacesADamagedCacheEntry) {
    // The bundle stays open under its name once read, so the copy that opens as a bundle comes first.
    const std::pair<const char*, std::string> copies[] = {
        {"another bundle", ArchiveWith({"thing", "kind", "", "other"})}, {"no bundle", "rot"}};
    for (const auto& [damage, copy] : copies) {
        SCOPED_TRACE(damage);
        // The file has the name of the right hash and the wrong contents. The first copy is even a
        // valid archive, so only comparing the hash can expose it.
        Files::Write(BundleCache::Folder() / "deep/name" / BundleHash(m_Bytes), copy);
        BundleRequest request = Request();
        request.Wait();
        EXPECT_EQ(request.Error(), "");
        EXPECT_EQ(request.Open()->ReadScene("thing"), "first");
        EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name"));
        EXPECT_EQ(Files::Read(BundleCache::Find("deep/name", BundleHash(m_Bytes)).value()), m_Bytes);
    }
}

TEST_F(BundleRequestTest, APrefetchCachesWhatIsMissingAndLeavesWhatIsCachedUnreadUntilItIsWanted) {
    BundleRequest missing = Prefetch();
    missing.Wait();
    EXPECT_EQ(missing.Error(), "");
    EXPECT_EQ(Files::Read(BundleCache::Find("deep/name", BundleHash(m_Bytes)).value()), m_Bytes);

    // The cached copy is spoiled in place. A prefetch only sees that it exists, so it reports
    // success at once and sends no request, and the failure appears on Open.
    Files::Write(BundleCache::Folder() / "deep/name" / BundleHash(m_Bytes), "rot");
    BundleRequest cached = Prefetch();
    EXPECT_TRUE(cached.IsDone());
    EXPECT_EQ(cached.Error(), "");
    EXPECT_THROW(cached.Open(), BundleError);
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name"));

    // An ordinary request does check the copy, and therefore downloads it again.
    EXPECT_EQ(ErrorOfFetch(), "") << "reading it finds the damage";
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name"));
    EXPECT_EQ(Files::Read(BundleCache::Find("deep/name", BundleHash(m_Bytes)).value()), m_Bytes);
}

TEST_F(BundleRequestTest, RemembersTheCopiesItOpenedAndChecksThemAheadWithTheAnswersOfACheckAtOnce) {
    EXPECT_EQ(ErrorOfFetch(), "");
    // Opening the same copy twice must still give a single line in the list.
    Request().Open();
    Request().Open();
    const std::filesystem::path list = m_Served / "foreseen";
    ForeseenBundles(list).Remember();
    EXPECT_EQ(Files::Read(list), "deep/name\t" + BundleHash(m_Bytes) + "\n");

    const std::string other = ArchiveWith({"thing", "kind", "", "other"});
    Files::Write(BundleCache::FileOf("other/name", BundleHash(other)), other);
    Files::Write(BundleCache::FileOf("deep/name", BundleHash(m_Bytes)), "rot");
    // One entry with a damaged copy, one with a good copy, one with no copy, one whose name leaves
    // the cache and one line that is cut short. The last two must not upset the reading of the
    // others.
    Files::Write(list, fmt::format("deep/name\t{0}\nother/name\t{1}\nmissing\t{1}\n../name\t{1}\ncut short\n",
                                   BundleHash(m_Bytes), BundleHash(other)));
    // Checking ahead may change when a copy is read but not the answer: the good copy is found,
    // the missing one is not, and the damaged one is downloaded again.
    ForeseenBundles ahead(list);
    EXPECT_EQ(BundleCache::Find("other/name", BundleHash(other)), BundleCache::FileOf("other/name", BundleHash(other)));
    EXPECT_EQ(BundleCache::Find("missing", BundleHash(other)), std::nullopt);
    EXPECT_EQ(ErrorOfFetch(), "") << "the damaged copy is fetched again";
    // The first request is the download at the start of the test, the second replaces the damaged
    // copy.
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre("deep/name", "deep/name"));
    EXPECT_EQ(Request().Open()->ReadScene("thing"), "first");
}

TEST_F(BundleRequestTest, WorksWhenTheCacheCannotBeWritten) {
    // A plain file in the folder's place keeps the cache from being created, and the fetch has to
    // succeed without it.
    Files::Write(BundleCache::Folder(), "a file where the folder should be");
    EXPECT_EQ(ErrorOfFetch(), "");
}

TEST_F(BundleRequestTest, NeverAsksForANameThatLeavesTheCache) {
    // The address is valid and only the name is bad, so the refusal comes from the name. The
    // request is finished at once, with no Wait needed.
    BundleRequest request = BundleRequest::Cached(m_Host.RootUrl() + "v/p/deep/name", "../name", BundleHash(m_Bytes));
    EXPECT_TRUE(request.IsDone());
    EXPECT_THAT(request.Error(), HasSubstr("no such bundle"));
    EXPECT_THROW(request.Open(), BundleError);
}

}  // namespace
}  // namespace ebrin
