/*
 * Drives item slots with simulated presses, moves and releases, and checks the commands, the
 * dragged ghost and the borrowed item bar that follow. The fixture shows one window with four
 * slots, gives each an index and one potion, and spawns a hero. Tests then find slots by name and
 * read what was sent with TakeCommands, which also empties the record for the next drag. The last
 * two tests leave the pointer alone and check how a slot shows its item and its cooldown.
 */
#include "engine/net/Network.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/runtime/TutorialFlags.h"
#include "hud/slots/UIBagSlot.h"
#include "hud/slots/UIDragAndDropable.h"
#include "tests/support/HudTest.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {

// Turns the open and close calls that a drag makes into one flag the tests can read. It sits on
// the window as a component, where the slots' drag code can find it as an IItemBarOpener.
class ItemBarProbe : public Component, public IItemBarOpener {
public:
    COMPONENT(ItemBarProbe, Component)

    bool IsInFullMenu() const override { return true; }
    void OpenForDrag() override { m_IsOpen = true; }
    void CloseAfterDrag() override { m_IsOpen = false; }

    bool m_IsOpen = false;
};
REGISTER_COMPONENT(ItemBarProbe);

namespace {

class SlotsTest : public HudTest {
protected:
    SlotsTest() {
        Show(R"(
            <row id="window" anchor="center" spacing="40">
              <ItemBarProbe/>
              <itemslot id="first" kind="InventorySlot"/>
              <itemslot id="second" kind="InventorySlot"/>
              <itemslot id="belt" kind="ItembarSlot"/>
              <scroll id="list" size="100 200">
                <itemslot id="listed" kind="InventorySlot" scroll="#list"/>
                <object size="64 900"/>
              </scroll>
            </row>)");
        // Indexes follow the order of this list: first 0, second 1, listed 2, belt 3. The expected
        // command texts depend on them, so reordering the names changes those texts.
        int index = 0;
        for (const char* name : {"first", "second", "listed", "belt"}) {
            Slot(name).Clean(index++);
            Slot(name).SetItem(Potion(1));
        }
        m_Hero = SpawnHero();
    }

    // The spell id in the consumable data ties the potion to kPotionSpell, which the cooldown test
    // relies on.
    static Item Potion(int amount) {
        Item item = MakeItem(7, Item::kFirstBagSlot, amount, eItemTypeFlags::Consumable);
        item.m_ItemVisualId = -1;
        item.m_Datas.Set(ConsumableData{.m_TriggerSpellID = kPotionSpell});
        return item;
    }

    static UIBagSlot& Slot(std::string_view name) { return *Named<UIBagSlot>(name); }
    static Vec2 At(std::string_view name) { return CenterOf(*Named(name)); }
    // The window is the root's only child until a drag hangs its ghost beside it. Another object
    // under the root would make this true without a drag.
    static bool HasGhost() { return Named("window")->Root()->ChildCount() > 1; }
    static bool IsItemBarOpen() { return Named<ItemBarProbe>("window")->m_IsOpen; }
    void MoveTo(Vec2 point) { Send({InputEvent::MouseMove(point)}); }

    static constexpr int kPotionSpell = 40;
    static constexpr Vec2 kNowhere{5, 5};
    Twins<Player> m_Hero;
};

TEST_F(SlotsTest, ADropNamesBothSlotsAndADropOnNothingClearsTheSource) {
    PressAt(At("first"));
    MoveTo(At("second"));
    EXPECT_EQ(Slot("first").m_DragAndDropable->currentlyDragged->Position2D(), At("second"));
    Release();
    // The source comes first, then the target. First, second and listed appear as 3c, 3e and 40,
    // two apart for each step of the index.
    EXPECT_EQ(TakeCommands(), Commands{"CmdSwapItemFromBagToBag 3c3e"});
    EXPECT_FALSE(HasGhost());

    // Letting go 15 units from the centre must neither swap nor clear. Only the drop on kNowhere
    // empties the belt slot, and that command starts with its index, 03.
    Drag(At("belt"), At("belt") + Vec2(15, 0));
    EXPECT_EQ(TakeCommands(), Commands{});
    Drag(At("belt"), kNowhere);
    EXPECT_EQ(TakeCommands(), Commands{"CmdUpdateSkillItemBar 03000000"});
}

TEST_F(SlotsTest, ASlotThatMayNotBeDraggedSendsNothing) {
    Slot("first").m_DragAndDropable->dragable = false;
    Drag(At("first"), At("second"));

    Slot("listed").m_DragAndDropable->dragable = false;
    PressAt(At("listed"));
    // A slot inside a list starts its drag after a hold, so the wait makes sure that the flag
    // stops the drag and not a missing hold.
    RunFor(0.2);
    MoveTo(At("second"));
    Release();

    Slot("second").m_DragAndDropable->button = MouseButton::Right;
    Drag(At("second"), At("first"));
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(SlotsTest, InAListASwipeScrollsAndAHoldDrags) {
    int clicks = 0;
    Slot("listed").m_Button->m_OnClick.Connect(&Slot("listed"), [&] { ++clicks; });
    Click(*Named("listed"));
    EXPECT_EQ(clicks, 1);

    // Holding still for 0.2 seconds turns the press into a drag, and the ghost appears before the
    // pointer has moved.
    PressAt(At("listed"));
    RunFor(0.2);
    EXPECT_TRUE(HasGhost());
    MoveTo(At("first"));
    Release();
    EXPECT_EQ(TakeCommands(), Commands{"CmdSwapItemFromBagToBag 403c"});

    PressAt(At("listed"));
    // Moving at once makes the same press a swipe: the list leaves position 1, and holding on
    // afterwards must not start a drag any more. The 900 high filler in the layout gives the list
    // room to scroll.
    MoveTo(At("listed") + Vec2(0, 20));
    EXPECT_LT(Named<ScrollView>("list")->VerticalPosition(), 1);
    RunFor(0.2);
    EXPECT_FALSE(HasGhost());
    MoveTo(At("first"));
    Release();
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(SlotsTest, TheItemBarIsLentForADragAndOutlastsADropByASecond) {
    Drag(At("first"), At("second"));
    EXPECT_TRUE(IsItemBarOpen());
    // After a drop on a slot the bar stays for a second, so 1.1 seconds is just past it. A drop on
    // nothing closes it at once.
    RunFor(1.1);
    EXPECT_FALSE(IsItemBarOpen());

    Drag(At("first"), kNowhere);
    EXPECT_FALSE(IsItemBarOpen());

    TutorialFlags::m_Current.m_TouchInProgress = true;
    Drag(At("first"), At("second"));
    EXPECT_FALSE(IsItemBarOpen());
}

TEST_F(SlotsTest, ASlotHiddenInMidDragLeavesNothingBehind) {
    // This first drop leaves a delayed close pending when the window is hidden. The drag after the
    // window returns shows that the bar can still be closed.
    Drag(At("first"), At("second"));
    PressAt(At("first"));
    MoveTo(kNowhere);
    Named("window")->SetActive(false);
    Release();
    EXPECT_FALSE(HasGhost());

    Named("window")->SetActive(true);
    Drag(At("first"), kNowhere);
    EXPECT_FALSE(IsItemBarOpen());
}

TEST_F(SlotsTest, ShowsAnItemAndEmptiesAgain) {
    UIBagSlot& slot = Slot("second");
    EXPECT_FALSE(slot.m_StackIndicator->IsActive());
    EXPECT_EQ(slot.m_Border->GetSprite()->Name(), "common");

    Item stack = Potion(255);
    stack.m_Quality = eQuality::Epic;
    slot.SetItem(stack);
    EXPECT_EQ(slot.m_StackText->GetText(), "255");
    EXPECT_EQ(slot.m_Border->GetSprite()->Name(), "epic");
    EXPECT_TRUE(slot.m_Binds->IsActive());

    slot.SetItem({});
    EXPECT_EQ(slot.item().m_Amount, 0);
    EXPECT_FALSE(slot.m_StackIndicator->IsActive() || slot.m_Binds->IsActive() || slot.m_Button->IsEnabled());
    // An emptied slot still takes drops, or nothing could be put back into it. Clean with -1 is
    // what ends that, and it leaves the index at 1.
    EXPECT_TRUE(slot.m_DragAndDropable->dropable);
    slot.Clean(-1);
    EXPECT_EQ(slot.m_DragAndDropable->Index(), 1);
    EXPECT_FALSE(slot.m_DragAndDropable->dropable);
}

TEST_F(SlotsTest, AConsumableShowsWhatIsLeftOfItsSpellsCooldown) {
    Sync();
    EXPECT_FALSE(Slot("first").m_CooldownMask->IsActive());

    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Id = kPotionSpell;
    spell->m_Cooldown = 100'000;
    SpellVisual::AddSpellVisualToSpell(spell);
    // With 25 seconds left of 100,000 milliseconds the fill is 25 / 100 = 0.25. The tolerance of
    // 0.01 allows one second to pass.
    m_Hero.m_Server->m_Skills.Add({.m_Id = kPotionSpell, .m_Rank = 1, .m_CooldownEnd = Network::Time() + 25});
    Sync();
    EXPECT_TRUE(Slot("first").m_CooldownMask->IsActive());
    EXPECT_NEAR(Slot("first").m_CooldownIndicator->Fill(), 0.25, 0.01);
}

}  // namespace
}  // namespace ebrin
