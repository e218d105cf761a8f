/*
 * Checks which of the level panels UIVoeTuto shows as the hero's level changes. ShowPanels builds
 * the component with its panels hidden and names the scene it may act in; ReachLevel then changes
 * the level on the server and syncs it. The hero starts at level 1.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "tests/support/HudTest.h"
#include "tutorial/isles/UIVoeTuto.h"

namespace ebrin {
namespace {

class LevelPanelsTest : public HudTest {
protected:
    Ref<UIVoeTuto> ShowPanels(const std::string& scene) {
        const Ref<UIVoeTuto> panels = Show(R"(<object>
                  <UIVoeTuto m_Panel="#panel" m_Level1Panel="#novice" m_EndDungeonPanel="#level2"
                             m_FirstEquipmentPanel="#equipment" m_onlyActiveOnScene=")" +
                                           scene + R"("/>
                  <object id="panel" active="false">
                    <object id="novice" active="false"/>
                    <object id="level2" active="false"/>
                    <object id="equipment" active="false"/>
                  </object>
                </object>)")
                                          ->GetComponentInChildren<UIVoeTuto>();
        // Gives the new component frames to run in before a test looks at its panels.
        RunFrames(2);
        return panels;
    }

    static std::string ActiveScene() { return std::string(World::Current().Scenes().Active().Name()); }

    void ReachLevel(std::uint8_t level) {
        m_Hero.m_Server->m_Level = level;
        Sync();
    }

    Twins<Player> m_Hero = SpawnHero([](Player& player) { player.m_Level = 1; });
};

TEST_F(LevelPanelsTest, OnlyTheirOwnSceneShowsThem) {
    EXPECT_FALSE(ShowPanels("elsewhere")->m_Panel->IsActive());
    const Ref<UIVoeTuto> panels = ShowPanels(ActiveScene());
    EXPECT_TRUE(panels->m_Level1Panel->IsActiveInHierarchy());
}

TEST_F(LevelPanelsTest, LevelTwoIsCelebratedOnceOnTheDevice) {
    const Ref<UIVoeTuto> first = ShowPanels(ActiveScene());
    ReachLevel(2);
    EXPECT_TRUE(first->m_EndDungeonPanel->IsActiveInHierarchy());
    // The preference outlives the component, so a second instance can tell that the panel was
    // already shown.
    EXPECT_EQ(Preferences::GetInt("tutoStuff7"), 1);

    // A later start does not show it again.
    const Ref<UIVoeTuto> later = ShowPanels(ActiveScene());
    EXPECT_FALSE(later->m_EndDungeonPanel->IsActive());

    // Level 3 hides the outer panel and with it everything inside.
    ReachLevel(3);
    EXPECT_FALSE(later->m_Panel->IsActive());
}

TEST_F(LevelPanelsTest, SkippingLevelTwoSkipsItsPanel) {
    const Ref<UIVoeTuto> panels = ShowPanels(ActiveScene());
    ReachLevel(3);
    EXPECT_FALSE(panels->m_Panel->IsActive());
    // Going from 1 to 3 never passes through level 2, so nothing is recorded as shown.
    EXPECT_EQ(Preferences::GetInt("tutoStuff7"), 0);
}

}  // namespace
}  // namespace ebrin
