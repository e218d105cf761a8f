/*
 * Presses slots of the hero's skill bar and checks both the icon shown and the command sent. The
 * fixture registers four spells with icons, teaches them to the hero and fills three bar
 * positions. Tests then change timers, auras and charges on the server's player, and Sync brings
 * the bar up to date. The last test covers arranging the bar from the spell book.
 */
#include "engine/net/Network.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UIOpenSkillBar.h"
#include "hud/skills/UISkillbar.h"
#include "hud/skills/UISkillbarSlot.h"
#include "tests/support/HudTest.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

class SkillBarTest : public HudTest {
protected:
    static constexpr std::uint16_t kSlice = 1, kCharge = 6, kFrenzy = 28, kCleaver = 33, kStun = 36;

    SkillBarTest() {
        m_Packed.LoadInterface();
        // The frenzy has no visual here, as it serves merely as an aura on the hero.
        for (const auto& [id, icon] :
             {std::pair{kSlice, "minus"}, {kCharge, "clock"}, {kCleaver, "plus"}, {kStun, "star"}}) {
            const auto spell = std::make_shared<SpellVisual>();
            spell->m_Id = id;
            spell->m_Effects = {{.m_Id = id, .m_SpellId = id, .m_Rank = 1, .m_TargetType = eTargetType::Self}};
            spell->m_Icon = m_Packed.Get<Sprite>(std::string("ui/icons/") + icon);
            SpellVisual::AddSpellVisualToSpell(spell);
        }
        m_Server = SpawnHero([](Player& hero) {
                       // The order matters to the tests, which address skills by index: the slice
                       // is at 0 and the cleaver at 3.
                       for (const std::uint16_t id : {kSlice, kCharge, kStun, kCleaver})
                           hero.m_Skills.Add({.m_Id = id, .m_Rank = 1});
                       hero.SkillBar().Set(0, {SkillBarTypeReference::Skill, kSlice});
                       hero.SkillBar().Set(1, {SkillBarTypeReference::Skill, kCharge});
                       // Refers to an item that happens to share the slice's number. The hero is
                       // given no such item here, and the slot is expected to be hidden.
                       hero.SkillBar().Set(2, {SkillBarTypeReference::ItemInventory, kSlice});
                   }).m_Server;
        // A clock at 100 leaves room for SliceAgo to set moments in the past without going below
        // zero.
        SetNetworkTime(100);
        Sync();
    }

    static UISkillbar& Bar() { return *UIUtils::m_UISkillBar; }
    static UISkillbarSlot& Slot(int position) { return *Bar().m_SkillBar[position]; }

    /// The icon that the slot showed, and the start of the command that pressing it sent.
    std::string Press(int position) {
        // Read before the click, because a press can change which skill the slot offers next.
        const std::string icon(Slot(position).image->GetSprite()->Name());
        Click(Slot(position).Object());
        const Commands sent = TakeCommands();
        // The sizeof counts the closing null, so it is 14: the command's name, a space and two
        // hexadecimal digits. Those digits are twice the skill's id, so the cleaver, 33, appears
        // as 42.
        return icon + (sent.empty() ? "" : " " + sent.front().substr(0, sizeof "CmdUseSkill 0"));
    }

    void SliceAgo(double seconds) {
        m_Server->m_TimerComboSlice = Network::Time() - seconds;
        Sync();
    }

    Ref<Player> m_Server;
};

TEST_F(SkillBarTest, TheSliceOffersTheCleaverOnceWithinThreeSeconds) {
    SliceAgo(3.1);
    EXPECT_EQ(Press(0), "minus CmdUseSkill 02");
    SliceAgo(1);
    EXPECT_EQ(Press(0), "plus CmdUseSkill 42");
    // The clock has not been set again, so the offer is used up by the press and not by time.
    EXPECT_EQ(Press(0), "minus CmdUseSkill 02");

    // Index 3 is the cleaver. A hero who has not learnt it keeps the slice, however recent the
    // last one was.
    m_Server->m_Skills.RemoveAt(3);
    SliceAgo(0);
    EXPECT_EQ(Press(0), "minus CmdUseSkill 02");
}

TEST_F(SkillBarTest, InAFrenzyTheComboIsTheCleaverAndTheStun) {
    m_Server->m_AuraList.Add({.m_SpellId = kFrenzy});
    SliceAgo(5);
    // Five seconds is past the usual window, yet the cleaver is offered: in the frenzy it replaces
    // the slice as the opening move.
    EXPECT_EQ(Press(0), "plus CmdUseSkill 42");
    SliceAgo(0);
    EXPECT_EQ(Press(0), "star CmdUseSkill 48");
    EXPECT_EQ(Press(0), "plus CmdUseSkill 42");
}

TEST_F(SkillBarTest, OnlyWhatCanBeCastCanBePressed) {
    // Without charges the press sends nothing, so the result is the icon's name alone, though the
    // icon keeps its full colour.
    EXPECT_EQ(Press(1), "clock");
    EXPECT_EQ(Slot(1).image->GetColor(), Color::White());
    EXPECT_FALSE(Slot(2).Object().IsActive());

    m_Server->m_ChargeNova = 2;
    // A progress of 5 fills half of the ring, so a full charge is 10.
    m_Server->m_ChargeNovaProgess = 5;
    // A cast time that ends ten seconds from now blocks the slice: the press sends nothing and the
    // icon is tinted.
    m_Server->m_Skills.Set(0, {.m_Id = kSlice, .m_Rank = 1, .m_CastTimeEnd = Network::Time() + 10});
    Sync();
    EXPECT_EQ(Slot(1).m_TextCharge->GetText(), "2");
    EXPECT_EQ(Slot(1).m_ImageCharge->Fill(), 0.5f);
    EXPECT_EQ(Press(1), "clock CmdUseSkill 0c");
    EXPECT_EQ(Press(0), "minus");
    EXPECT_NE(Slot(0).image->GetColor(), Color::White());
}

TEST_F(SkillBarTest, InTheSpellBookAPressAssignsAndADragRearranges) {
    Bar().m_Clickandselect = Bar().m_AlwaysActiveSlots = true;
    Bar().m_CacheSpellId = kStun;
    Sync();
    Click(Slot(3).Object());
    // The digits are the position 03, the kind 01 for a skill, and the id in two bytes with the
    // low one first: 2400 is hexadecimal 24, the stun's 36.
    EXPECT_EQ(TakeCommands(), Commands{"CmdUpdateSkillItemBar 03012400"});
    Bar().m_Clickandselect = false;

    const Ref<UIOpenSkillBar> book = Show("<object/>")->Child(0)->AddComponent<UIOpenSkillBar>();
    book->m_SkillBar = Bar();
    // The book receives the bar's present parent, so the slots stay where they are and the point
    // taken before opening still hits slot 0.
    book->m_Parent = Bar().Object().Parent();
    const Vec2 first = CenterOf(Slot(0).Object());
    book->OpenSkillBar();
    Sync();
    Drag(first, CenterOf(Slot(4).Object()));
    // A move takes two commands: position 0 is emptied, then position 4 receives the slice.
    EXPECT_EQ(TakeCommands(), (Commands{"CmdUpdateSkillItemBar 00000000", "CmdUpdateSkillItemBar 04010100"}));

    book->CloseSkillBar();
    Sync();
    EXPECT_EQ(CenterOf(Slot(0).Object()), first);
    // The same drag once more, now with the book closed, must leave the bar as it is.
    Drag(first, CenterOf(Slot(4).Object()));
    EXPECT_EQ(TakeCommands(), Commands{});
}

}  // namespace
}  // namespace ebrin
