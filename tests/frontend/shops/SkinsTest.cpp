/*
 * Gives the skin viewer a list shorter than its row of cells and checks that neither the free skin
 * nor the cells left over offer a button.
 */
#include "engine/ui/widgets/Button.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "frontend/skins/UISkinViewer.h"
#include "frontend/skins/UISkinViewerManager.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

using SkinsTest = HudTest;

TEST_F(SkinsTest, AFreeSkinAndTheCellsBeyondAShortListOfferNothing) {
    m_Packed.LoadInterface();
    SpawnHero();
    const Ref<UISkinViewerManager> skins = Named<UISkinViewerManager>("Skins");
    skins->Object().SetActive(true);
    RunFrames(3);

    const auto free = std::make_shared<ClientSpriteSkin>();
    free->m_Id = 9;
    // The null entry counts as no skin, like the places past the end of the list.
    skins->m_SkinScriptable = {free, nullptr};
    // Paging away and back makes the cells draw the list just put in.
    skins->LeftArrow();
    skins->RightArrow();
    RunFrames(3);

    EXPECT_EQ(skins->m_SkinViewers[0]->SkinID(), 9);
    EXPECT_EQ(skins->m_SkinViewers[3]->SkinID(), UISkinViewer::kNoSkin);
    for (const Ref<UISkinViewer>& cell : skins->m_SkinViewers) {
        EXPECT_FALSE(cell->Object().GetComponentInChildren<Button>());
    }
}

}  // namespace
}  // namespace ebrin
