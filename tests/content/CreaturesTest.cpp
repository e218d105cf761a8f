#include <filesystem>

#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "tests/support/PackedContent.h"
#include "tests/support/WorldTest.h"
#include "world/creatures/Monster.h"

namespace ebrin {
namespace {

using CreaturesTest = WorldTest;

// The target frame and the loot window show a creature by its portrait id, and an id that the catalogue lacks
// leaves an empty frame.
TEST_F(CreaturesTest, EveryCreatureHasAPortrait) {
    PackedContent packed;
    packed.LoadCatalogues();
    int creatures = 0;
    for (const auto& file : std::filesystem::directory_iterator("content/templates/creatures")) {
        const std::string path = "templates/creatures/" + file.path().stem().string();
        const Ref<Monster> monster = packed.Spawn(path)->GetComponent<Monster>();
        if (!monster) continue;
        EXPECT_TRUE(ClientScriptablePortrait::HasClientScriptablePortrait(monster->m_IdPortrait)) << path;
        ++creatures;
    }
    EXPECT_GT(creatures, 10);
}

}  // namespace
}  // namespace ebrin
