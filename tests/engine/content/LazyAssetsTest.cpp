/*
 * Compares a list of sprites that defers its lookups with one bound through a wrapper, which has
 * to look everything up at once. Both read the same small in-memory bundle and must give the same
 * sprites in the same order. They differ in when a fault surfaces: at binding for the one, at each
 * read for the other.
 */
#include <gmock/gmock.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "engine/content/LazyAssets.h"
#include "engine/content/PackedSprite.h"
#include "engine/render/Sprite.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

/// Finds what the bundle finds, without being one, so that a list bound from it looks its paths up at once.
class Forwarding final : public AssetSource {
public:
    explicit Forwarding(AssetSource& to) : m_To(to) {}
    AssetRef<Asset> FindAsset(std::string_view path) override { return m_To.FindAsset(path); }

private:
    AssetSource& m_To;
};

std::string Details(const Rect& region) {
    PackedSprite sprite{"atlases/page-0"};
    sprite.m_Cut.m_Region = region;
    return sprite.ToDetails();
}

BundleRef SpriteBundle() {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG", "BW"}).ToPng();
    // The last two entries exist to fail as sprites: look/Damaged carries handwritten details that
    // do not load, and look/Page is found but is a texture.
    const PackedAsset assets[] = {{"atlases/page-0", AssetKind::kTexture, "", {png.begin(), png.end()}},
                                  {"look/Walk_0", AssetKind::kSprite, Details({{0, 0}, {1, 1}})},
                                  {"look/Walk_1", AssetKind::kSprite, Details({{1, 0}, {2, 1}})},
                                  {"look/Walk_2", AssetKind::kSprite, Details({{0, 1}, {2, 2}})},
                                  {"look/Damaged", AssetKind::kSprite, "1 2 3 atlases/page-0"},
                                  {"look/Page", AssetKind::kTexture, "", {png.begin(), png.end()}}};
    return Content::Open("looks", std::make_shared<BundleArchive>(BundleArchive::Write(assets)));
}

DataNode ListOf(std::vector<std::string> paths) {
    DataNode list;
    for (std::string& path : paths) list.m_Children.push_back({.m_Text = std::move(path)});
    return list;
}

// The context is gone by the time the caller reads the list, and sometimes the node too, so a list
// must keep for itself whatever a later lookup needs.
LazyAssets<Sprite> BoundFrom(AssetSource& source, const DataNode& node) {
    LazyAssets<Sprite> list;
    BindContext context(source);
    list.Bind(node, context);
    return list;
}

TEST(LazyAssets, GivesWhatBindingAtOnceGives) {
    const BundleRef bundle = SpriteBundle();
    Forwarding eager(*bundle);
    const struct {
        const char* m_What;
        DataNode m_Node;
    } lists[] = {{"in order, twice over", ListOf({"look/Walk_2", "look/Walk_0", "look/Walk_1", "look/Walk_2"})},
                 {"an empty path, which is none", ListOf({"look/Walk_1", "", "look/Walk_0"})},
                 {"written between blanks", {.m_Text = "look/Walk_1 look/Walk_0"}},
                 {"empty", {}}};
    for (const auto& [what, node] : lists) {
        const LazyAssets<Sprite> lazy = BoundFrom(*bundle, node);
        // Get returns a reference into the list, and this list is a temporary, so the vector is
        // copied before the statement ends.
        const std::vector<AssetRef<Sprite>> expected = BoundFrom(eager, node).Get();
        EXPECT_EQ(lazy.Get(), expected) << what;
        EXPECT_EQ(&lazy.Get(), &lazy.Get()) << what << ": looked up once";
    }
    EXPECT_EQ(BoundFrom(*bundle, ListOf({"look/Walk_1"})).Get().front()->Cut().m_Region, (Rect{{1, 0}, {2, 1}}));
}

TEST(LazyAssets, ReportsWhatCannotBeReadWhenFirstReadAndEachTimeAfter) {
    const BundleRef bundle = SpriteBundle();
    Forwarding eager(*bundle);
    const struct {
        const char* m_Path;
        const char* m_Fault;
    } faults[] = {{"look/Damaged", "Cannot load look/Damaged"},
                  {"look/Absent", "unknown asset \"look/Absent\""},
                  {"look/Page", "is not the right kind of asset"}};
    for (const auto& [path, fault] : faults) {
        // A good path comes first, so the fault is met partway through the list.
        const DataNode node = ListOf({"look/Walk_0", path});
        EXPECT_ANY_THROW(BoundFrom(eager, node)) << path << " is refused at once when bound from anything else";

        const LazyAssets<Sprite> lazy = BoundFrom(*bundle, node);
        // The second pass shows that a failed read leaves no partial list behind to be returned as
        // if complete.
        for (int time = 0; time < 2; ++time) {
            try {
                lazy.Get();
                ADD_FAILURE() << path << " was not reported";
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(fault)) << path;
            }
        }
    }
}

TEST(LazyAssets, LooksInTheOpenBundlesOnceItsOwnIsGone) {
    BundleRef bundle = SpriteBundle();
    const LazyAssets<Sprite> lazy = BoundFrom(*bundle, ListOf({"look/Walk_0"}));
    // Closing the bundle and then dropping the test's own reference leaves nothing here holding
    // it, so the read below has nowhere to find the path.
    Content::Close(bundle);
    bundle.reset();
    EXPECT_THROW(lazy.Get(), ContentError);

    const BundleRef again = SpriteBundle();
    // The earlier failure is not remembered: the same list now finds its path in the newly opened
    // bundle.
    EXPECT_EQ(lazy.Get(), std::vector{std::dynamic_pointer_cast<Sprite>(again->Load("look/Walk_0"))});
}

}  // namespace
}  // namespace ebrin
