/*
 * Plays the bag, item details, item bar, upgrade, delivery and loot windows with a hero that has a
 * server and a client twin. A test changes the server's player, calls Sync so that the client's
 * windows catch up, clicks, and compares the commands the client sent. Sent also takes those
 * commands away, so each check covers just what happened since the one before. Many cases change
 * the inventory behind an open window, because commands name items by places that shift.
 */
#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/TutorialFlags.h"
#include "hud/bag/UIBag.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/bag/UIDeliveryPlugin.h"
#include "hud/itembar/UIItembar.h"
#include "hud/items/UIItemInformation.h"
#include "hud/loot/UILoot.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"

namespace ebrin {

// Takes the place of the trade window: it counts as shown all the time and reports the free slot
// that a test sets, with -1 for no room.
class TradeProbe : public Component, public ITradeWindow {
public:
    COMPONENT(TradeProbe, Component)

    bool IsShown() const override { return true; }
    int NextAvalaibleSlot() const override { return m_FreeSlot; }

    int m_FreeSlot = -1;
};
REGISTER_COMPONENT(TradeProbe);

namespace {

class ItemWindowsTest : public HudTest {
protected:
    static constexpr int kPotion = 20;
    static constexpr int kBread = 22;

    // Loads the catalogues and the interface before the hero appears with the items. Only the
    // server's twin is kept, since the tests make their changes there.
    void Enter(const std::vector<Item>& items) {
        Device::SetPlatform(DevicePlatform::WindowsPlayer);
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        m_Server = SpawnHero([&](Player& player) {
                       for (const Item& item : items) player.m_Inventory.Add(item);
                   }).m_Server;
        Sync();
    }

    // The two frames give the opened window time to build its slots before a test reaches for
    // them.
    void OpenBag(const std::vector<Item>& items) {
        Enter(items);
        UIUtils::m_BagPanel->Show();
        RunFrames(2);
    }

    // The slot counts through the whole inventory, and the bag begins at 30, so slot 32 is shown
    // at position 2 of the first page. The id doubles as the visual id, which must not be negative
    // for an item the bag is to show.
    static Item Carried(int id, int slot, int amount = 1, eItemTypeFlags type = eItemTypeFlags::Consumable) {
        Item item = MakeItem(id, slot, amount, type);
        item.m_ItemVisualId = id;
        item.m_Flags = eItemFlags::Destroyable;
        return item;
    }
    // Makes equipment for any slot, worn or not: with slot 30 the piece lies in the bag.
    static Item Worn(int id, int slot, ItemEquipmentData data) {
        Item item = Carried(id, slot, 1, eItemTypeFlags::Equipment);
        item.m_Datas.Set(data);
        return item;
    }

    static UIBagPlugin& Bag() { return *UIUtils::m_BagPanel->m_BagPlugin; }
    static UIItemInformation& Details() { return *Bag().m_UIItemInformationCache; }
    // The position counts within the page that is open, not through the inventory.
    static UIBagSlot& Slot(int position) { return *Bag().m_Content->Child(position)->GetComponent<UIBagSlot>(); }
    static SceneObject& Part(const Component& window, std::string_view name) {
        return *window.Object().FindDescendant(name);
    }
    static std::string TextOf(const Component& window, std::string_view name) {
        return Part(window, name).GetComponentInChildren<Text>()->GetText();
    }

    // Sends only the message about the size. A test that wants the player's own value to agree
    // sets InventorySize itself.
    void Announce(std::uint16_t size) {
        m_Server->TargetUpdateBagSize(size);
        Sync();
    }
    /// But for the sprint that the desktop asks for in every frame.
    Commands Sent() {
        Deliver();
        Commands commands = TakeCommands();
        std::erase(commands, "CmdSprint");
        return commands;
    }

    Ref<Player> m_Server;
};

TEST_F(ItemWindowsTest, TheBagTurnsPagesAndSurvivesAnySize) {
    Item invisible = Carried(kBread, 31);
    invisible.m_ItemVisualId = -1;
    // Two items claim slot 45, and the first one keeps it. The item in slot 75 lies beyond the
    // first page.
    OpenBag({Carried(kPotion, 45), Carried(kBread, 45), invisible, Carried(kBread, 75)});
    EXPECT_EQ(Slot(15).item().m_Id, kPotion);
    // An item with a negative visual id leaves its slot empty.
    EXPECT_EQ(Slot(1).item().m_Amount, 0);

    m_Server->InventorySize() = 46;
    Announce(46);
    Click(Part(Bag(), "next"));
    // A page holds 40 slots, so 46 make a second page of 6. Slot 75 comes to 75 - 30 - 40 = 5
    // there.
    EXPECT_EQ(TextOf(Bag(), "page"), "2/2");
    EXPECT_EQ(Bag().m_Content->ChildCount(), 6);
    EXPECT_EQ(Slot(5).item().m_Id, kBread);

    // The second page is open and a size of 10 does not reach it, so no slot may remain.
    Announce(10);
    EXPECT_EQ(Bag().m_Content->ChildCount(), 0);
    m_Server->InventorySize() = 40;
    Announce(40);
    EXPECT_EQ(TextOf(Bag(), "page"), "1/1");
    EXPECT_FALSE(Part(Bag(), "next").IsActive());
}

TEST_F(ItemWindowsTest, AShiftedInventoryNeverTurnsAClickOnAnotherItem) {
    OpenBag({Carried(kPotion, 30), Carried(kBread, 31), Carried(kPotion, 32)});
    Click(Slot(0).Object());
    Click(*Details().m_UseButton);
    EXPECT_EQ(Sent(), Commands{"CmdUseItem 00"});
    EXPECT_TRUE(Details().IsShown());

    // The other items move down: index 0 is now the bread, while the details still show the
    // potion. Using index 0 would spend the wrong item, so the click must send nothing and close
    // the window.
    m_Server->m_Inventory.RemoveAt(0);
    Sync();
    Click(*Details().m_UseButton);
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_FALSE(Details().IsShown());

    // The page is stale too, and its slots still lead to what they show.
    Click(Slot(1).Object());
    // The bread was at index 1 when the page was drawn and is found again at 0.
    EXPECT_EQ(Details().m_CurrentItemIndex, 0);
    Click(Part(Details(), "destroy"));
    // The bread disappears after the click on destroy, and the last potion takes over index 0. It
    // must not be destroyed in the bread's place.
    m_Server->m_Inventory.RemoveAt(0);
    Announce(20);
    EXPECT_FALSE(Details().IsShown());
    EXPECT_EQ(Sent(), Commands{});
}

TEST_F(ItemWindowsTest, TheButtonsDoNothingForAForeignItem) {
    OpenBag({Carried(kPotion, 30)});
    for (const auto press : {&UIItemInformation::UseButton, &UIItemInformation::DeleteButton}) {
        // Showing an own item first leaves its index behind. The buttons must not act on that
        // index once an item of another inventory is shown.
        Details().ShowBagItem(0);
        Details().Show(Carried(kPotion, 30), UIBagSlot::eInventoryType::OtherInventory);
        (Details().*press)();
        EXPECT_EQ(Sent(), Commands{});
    }

    UIDeliveryPlugin& delivery = *UIUtils::m_BagPanel->m_DeliveryPlugin;
    delivery.m_Items = {Carried(kPotion, 30)};
    UIUtils::m_BagPanel->ShowDelivery();
    RunFrames(2);
    Click(*delivery.m_Content->Child(0));
    Click(Part(*delivery.m_UIItemInformationCache, "delivery_row"));
    Click(Part(*delivery.m_UIItemInformationCache, "yes"));
    // Confirming closes the details, but no command may go out for this item.
    EXPECT_FALSE(delivery.m_UIItemInformationCache->IsShown());
    EXPECT_EQ(Sent(), Commands{});
}

TEST_F(ItemWindowsTest, DetailsWarnOfTheLevelAndHideWhatIsNotRolled) {
    // A bonus of -1 means not rolled and is shown as a question mark.
    Item sword = Worn(2, 30, {.m_Tier = 3, .m_BonusAttack = -1});
    sword.m_LevelMin = 9;
    OpenBag({sword});
    // Carried marked the sword as Destroyable, so it is not for lack of that flag that the destroy
    // button has to stay hidden here.
    TutorialFlags::m_Current.m_TouchInProgress = true;
    Click(Slot(0).Object());

    EXPECT_EQ(TextOf(Details(), "value"), "?");
    EXPECT_NE(Part(Details(), "level_plate").GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_TRUE(Part(Details(), "to_equip").IsActive());
    EXPECT_FALSE(Details().m_BeltButton->IsActive());
    EXPECT_FALSE(Part(Details(), "destroy").IsActive());
}

TEST_F(ItemWindowsTest, IntactGearHasNoRepairMarker) {
    m_Packed.LoadCatalogues();
    // A bag reduced to its slots, whose prefab has both the repair and the broken icon, so that
    // there is something to light up by mistake.
    Show(R"(
        <object size="600 400">
          <UIBagPlugin m_Content="#slots" m_SlotPrefab="#marked"/>
          <grid id="slots"/>
          <itemslot id="marked" active="false" kind="InventorySlot">
            <UIBagSlot m_NeedRepairIcon="#repair" m_BrokenItemIcon="#broken"/>
            <image id="repair" active="false"/>
            <image id="broken" active="false"/>
          </itemslot>
        </object>)");
    SpawnHero([](Player& player) { player.m_Inventory.Add(Worn(2, 30, {.m_Tier = 1})); });
    Sync();
    // No bag window is loaded to ask for this, so the test fills the slots itself.
    FindFirst<UIBagPlugin>()->UpdateBag(40);

    const UIBagSlot& slot = *Named("slots")->Child(0)->GetComponent<UIBagSlot>();
    // Makes sure that the slot holds the gear; an empty slot would pass the icon checks for the
    // wrong reason.
    EXPECT_EQ(slot.item().m_Id, 2);
    EXPECT_FALSE(slot.m_NeedRepairIcon->Object().IsActive());
    EXPECT_FALSE(slot.m_BrokenItemIcon->Object().IsActive());
}

TEST_F(ItemWindowsTest, DuringATradeUseOffersTheItemWhenThereIsRoom) {
    OpenBag({Carried(kPotion, 32)});
    const Ref<TradeProbe> trade = Spawn<TradeProbe>();
    UIItemInformation::m_TradeWindow.Set(trade.Get());
    Click(Slot(2).Object());

    // The trade still reports -1, so the offer must neither be sent nor turn into an ordinary use
    // of the potion.
    Click(Part(Details(), "trade_row"));
    EXPECT_EQ(Sent(), Commands{});
    trade->m_FreeSlot = 1;
    Click(Part(Details(), "trade_row"));
    EXPECT_EQ(Sent(), Commands{"CmdSwapItemFromBagToTradeSlot 4002"});
    EXPECT_FALSE(Details().IsShown());
}

TEST_F(ItemWindowsTest, TheItemBarAddsUpStacksAndGreysWhatIsUsedUp) {
    Enter({Carried(kPotion, 30, 200), Carried(kPotion, 31, 90)});
    // Places 5, 6 and 7 of the skill bar appear as the first three of the item bar. The bread is
    // not carried, and the last entry is a skill that merely shares the potion's number.
    m_Server->SkillBar().Set(5, {SkillBarTypeReference::ItemInventory, kPotion, kPotion});
    m_Server->SkillBar().Set(6, {SkillBarTypeReference::ItemInventory, kBread, kBread});
    m_Server->SkillBar().Set(7, {SkillBarTypeReference::Skill, kPotion});
    Sync();
    RunFor(0.6f);

    const UIItembar& bar = *Named<UIItembar>("ItemDock");
    // The stacks add up to 200 + 90 = 290, which is capped at 255.
    EXPECT_EQ(bar.m_Itembar[0]->item().m_Amount, 255);
    EXPECT_TRUE(bar.m_Itembar[1]->m_Icon->GetSprite());
    for (const Ref<UIBagSlot>& slot : bar.m_Itembar) Click(slot->Object());
    // Every slot was clicked, yet only the potion is sent; its id 20 is 14 in hexadecimal.
    EXPECT_EQ(Sent(), Commands{"CmdUseItemId 1400"});

    m_Server->m_Inventory.Clear();
    Sync();
    RunFor(0.6f);
    // The skill bar still refers to both items, but with none carried the item bar counts as
    // empty.
    EXPECT_TRUE(bar.IsEmpty());
}

TEST_F(ItemWindowsTest, UpgradesNeedCoinsAndATierLeftAndFollowTheirItem) {
    Enter({Carried(kPotion, 30), Worn(9, 13, {.m_Tier = 5, .m_BaseTier = 1}), Worn(7, 19, {.m_PriceUpgrade = 50})});
    UIBag& window = *UIUtils::m_StuffPanel;
    window.Show();
    RunFrames(2);
    // The piece selected at first has no tier left, so the first click on upgrade has to be
    // without effect.
    EXPECT_TRUE(Part(window, "highest").IsActive());
    Click(Part(window, "upgrade_button"));
    Click(Part(window, "orb"));
    // The orb has a tier left but costs 50, and the hero has no coins yet.
    Click(Part(window, "upgrade_button"));
    EXPECT_EQ(Sent(), Commands{});

    // Exactly the price, which must be enough.
    m_Server->Currencies().Set(0, 50);
    // Without the potion the orb moves from index 2 to 1. The window must still upgrade the orb,
    // which was chosen before the shift.
    m_Server->m_Inventory.RemoveAt(0);
    Sync();
    Click(Part(window, "upgrade_button"));
    EXPECT_EQ(Sent(), Commands{"CmdUpgradeEquipmentItem 02"});

    m_Server->m_Inventory.Clear();
    Sync();
    Click(Part(window, "upgrade_button"));
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_EQ(TextOf(window, "look_name"), "No item");
}

TEST_F(ItemWindowsTest, LootIsTakenByGroupAndPlaceAndNeverOutlivesItsCorpse) {
    Enter({});
    const auto kill = [](Dummy& dummy) { dummy.m_State = EntityState::Dead; };
    const auto first = SpawnDummy({}, kill);
    const auto second = SpawnDummy({}, kill);
    const auto send = [&](const NullableArray<ItemsLoot>& groups) {
        first.m_Server->TargetSetLoot.To(m_Server->ConnectionToClient(), groups);
        Sync();
    };
    const std::string source = fmt::format("{:02x}", first.m_Server->NetId());
    const Item potion = Carried(kPotion, -1);
    UILoot& loot = *UILoot::GetUILoot();

    // Groups without items come first, to show that they do not disturb the full ones that follow.
    send({{ItemsLoot::kLooseItems, {}}, {4, {}}});
    // The pack arrives before the loose items, so the window has to sort them by group and not by
    // their order.
    send({{4, {potion, potion}}, {ItemsLoot::kLooseItems, {potion, potion, potion}}});
    UIPackSlot& pack = *Part(loot, "packs").GetComponentInChildren<UIPackSlot>();
    Click(*Part(loot, "items").Child(2));
    Click(*pack.m_Button);
    Click(*pack.m_Content->Child(1));
    Click(*pack.m_Button);
    // After the corpse's id come the group and the position, a byte each: the third loose item
    // gives ff and 02, the second item of pack 4 gives 04 and 01.
    EXPECT_EQ(Sent(), (Commands{"CmdTakeLootItem " + source + "ff02", "CmdTakeLootItem " + source + "0401"}));
    // Positions are signed bytes.
    send({{4, std::vector<Item>(130, potion)}});
    EXPECT_EQ(pack.m_Content->ChildCount(), 127);

    // The corpse is no longer dead, so the window must close by itself and tell the server.
    first.m_Server->m_State = EntityState::Idle;
    Sync();
    EXPECT_FALSE(loot.IsShown());
    EXPECT_EQ(Sent(), Commands{"CmdCloseLootWindow " + source});

    loot.Show(second.m_Client);
    RunFrames(2);
    EXPECT_TRUE(loot.IsShown());
    // The second corpse never sent its loot, so anything listed here would be left over from the
    // first.
    EXPECT_EQ(Part(loot, "items").ChildCount() + Part(loot, "packs").ChildCount(), 0);
}

TEST_F(ItemWindowsTest, GridsFitTheirRoom) {
    Screen::SetSize({2400, 1080});
    Show(R"(
        <object size="1000 600">
          <object id="area" size="800 600"/>
          <UIBagCanvasScaler m_RectTransformEquipment="#area" m_ItemListLayout="#scaled" m_ReferenceResolution="1920 1080"
                             m_ReferenceGridLayoutCellSize="100 100"/>
          <grid id="scaled"/>
          <grid id="fixed" size="500 100" cell="100 100" spacing="10 10">
            <UIGridContent m_FixedSize="true" m_Grid="." m_Rect="."/>
          </grid>
        </object>)");
    RunFrames(2);
    EXPECT_NEAR(Named<GridLayout>("scaled")->m_CellSize.x, 90, 0.01);
    // Four cells with three gaps take 430 of the 500; a fifth would need 540.
    EXPECT_EQ(Named<GridLayout>("fixed")->m_Columns, 4);
}

}  // namespace
}  // namespace ebrin
