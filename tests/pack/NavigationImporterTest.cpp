/*
 * Bakes the walkable ground of an L-shaped area and checks it by a ray and by sampled positions.
 * The blocker lies in a zone file that the map itself does not include, so it is found only
 * because the .nav source lists both scenes.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "foundation/content/LoaderScriptable.h"
#include "tests/support/ScratchContent.h"

namespace ebrin {
namespace {

TEST(NavigationImporter, BakesAMapWithItsZonesAndTheirDecor) {
    ScratchContent content;
    content.Pack({
        {"scenes/isle.xml", R"(<scene><object>
                                 <NavMeshSurface data="scenes/isle/ground"/>
                                 <NavArea points="0 0, 20 0, 20 10, 10 10, 10 20, 0 20"/>
                               </object></scene>)"},
        {"scenes/isle/wood.xml", R"(<scene><include src="decor/oak.xml" position="5 5" scale="2 2"/></scene>)"},
        {"decor/oak.xml", R"(<object><NavBlocker radius="1"/></object>)"},
        {"scenes/isle/ground.nav", "scenes = scenes/isle.xml scenes/isle/wood.xml\nclearance = 0.5"},
    });
    content.Serve();
    LoaderScriptable::DownloadAssetBundleSync("scenes/isle", {});
    const auto data = std::dynamic_pointer_cast<NavMeshData>(Content::Assets().FindAsset("scenes/isle/ground"));
    ASSERT_TRUE(data);

    const NavMesh mesh(data);
    // The oak's radius of 1 is doubled by its scale, and the clearance adds 0.5, so a ray from the
    // right stops at 5 + 2 + 0.5 = 7.5.
    EXPECT_NEAR(mesh.Raycast({15, 5}, {5, 5}).value().m_Position.x, 7.5f, 0.2f);
    EXPECT_TRUE(mesh.SamplePosition({5, 15}));
    // Lies in the notch of the L, two units from either edge, while the place above is in its
    // upper arm.
    EXPECT_FALSE(mesh.SamplePosition({12, 12}));
}

}  // namespace
}  // namespace ebrin
