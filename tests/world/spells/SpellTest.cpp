/*
 * Registers spells through AddSpell, whose callback edits a default visual, and reads them back by
 * id with Spell::GetSpellTemplate to check texts, ranges, cooldowns, targets and zones. Targeting
 * tests place a hero and dummies in the scene and move or weaken them between expectations, so
 * those expectations build on one another. The last test loads the packed catalogues instead and
 * checks that the real data is consistent.
 */
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/text/Language.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WalkingTest.h"
#include "world/spells/AuraVisual.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {

using Spells = WalkingTest;

// The outer key of m_ToolTip is the rank. Rank 1 has two English texts, and the later one wins.
// Rank 2 has neither Spanish nor English, which gives the error text, while rank 3 has no entry at
// all. The 2500 ms cast time shows as whole seconds, 2s.
TEST_F(Spells, ToolTipsFillTheirPlaceholdersAndFallBackToEnglish) {
    AddSpell(5, [](SpellVisual& spell) {
        spell.m_CastTime = 2500;
        spell.m_ManaCost = 12;
        spell.m_ToolTip = {{1, {{Local::EN, "old"}, {Local::EN, "{NAME}{CASTTIME}, {CASTRANGE}, {MANACOSTS}"}}},
                           {2, {{Local::FR, "deux"}}}};
    });
    Utils::SetLanguage(Local::ES);
    const Spell& spell = *Spell::GetSpellTemplate(5);
    EXPECT_EQ(spell.ToolTip(1), " 2s, 3, 12");
    EXPECT_EQ(spell.ToolTip(2), "TEXT ERROR");
    EXPECT_EQ(spell.ToolTip(3), "No description available");
    EXPECT_EQ(spell.GetName(), "No name");

    // Registering id 5 again must keep the reference taken above valid. Without effects, the range
    // falls back to m_MinCastRange and the highest rank to 0.
    AddSpell(5, [](SpellVisual& later) {
        later.m_MinCastRange = 9;
        later.m_Effects.clear();
    });
    EXPECT_EQ(spell.MaxCastRange(), 9) << "it is rebuilt in place";
    EXPECT_EQ(spell.MaxRank(), 0);
}

TEST_F(Spells, TheRangeIsTheLongestOfTheEffectsOnceAsked) {
    AddSpell(7, [](SpellVisual& spell) {
        spell.m_Effects[0].m_TargetSelection = TargetSelection::Zone;
        // Copied after the selection was set, so both effects select a zone. The copy's range of 5
        // and rank of 2 are the maxima expected below.
        SpellEffectVisual& further = spell.m_Effects.emplace_back(spell.m_Effects[0]);
        further.m_Id = 70, further.m_Rank = 2, further.m_TargetRange = 5;
        spell.m_PlayerAttackAnimation = PlayerAnimation::SPELL_QUEST;
    });
    const Spell& spell = *Spell::GetSpellTemplate(7);
    // The order of these expectations matters: the zone answer is true before the range has been
    // read and false afterwards.
    EXPECT_TRUE(spell.HasZoneSelectionZone());
    EXPECT_EQ(spell.MaxCastRange(), 5);
    EXPECT_FALSE(spell.HasZoneSelectionZone());
    EXPECT_EQ(spell.MaxRank(), 2);
    EXPECT_TRUE(spell.HasRank(1) && !spell.HasRank(3));
    EXPECT_EQ(spell.GetPlayerAttackAnimationName(), "");
}

TEST_F(Spells, SomeCooldownsShortenWithTheRank) {
    // Cooldowns are stored in milliseconds, so each of these starts from 10 seconds. Id 202 is
    // left out on purpose: an unknown spell must give 0.
    for (const std::uint32_t id : {1, 6, 33, 36, 38})
        AddSpell(id, [](SpellVisual& spell) { spell.m_Cooldown = 10000; });
    // Each case is id, rank and expected seconds. Spell 33 loses half a second at rank 11 and
    // again at 21, so ranks 0 to 10 still give 10. Spell 38 takes its first cut at rank 6, and
    // spell 1 none even at rank 50.
    const std::tuple<std::uint32_t, std::uint8_t, float> cases[] = {
        {1, 50, 10},     {33, 0, 10}, {33, 10, 10},  {33, 11, 9.5f}, {33, 21, 9},
        {36, 11, 9.75f}, {38, 5, 10}, {38, 6, 9.5f}, {6, 11, 9.7f},  {202, 11, 0}};
    for (const auto& [id, rank, seconds] : cases) {
        // The rank is widened to int because a uint8_t would be printed as a character.
        EXPECT_FLOAT_EQ(Skills::cooldown({.m_Id = id, .m_Rank = rank}), seconds) << id << " at " << int{rank};
    }
    EXPECT_FALSE(Auras::GetScriptableSpellEffect({.m_SpellId = 1, .m_EffectIndex = 1}));
}

TEST_F(Spells, ATargetMustBeAliveOnTheRightSideInRangeAndInTheCone) {
    AddSpell(1);
    AddSpell(2, [](SpellVisual& spell) { spell.m_Effects[0].m_TargetAngle = 90; });
    const Spell& around = *Spell::GetSpellTemplate(1);
    const Spell& cone = *Spell::GetSpellTemplate(2);
    const Ref<Dummy> monster = SpawnDummy().m_Client;
    // This dummy is well within reach, so the first expectation below also shows that another
    // dummy is no target for the monster.
    SpawnDummy({1, 0});
    const Ref<Player> hero = SpawnHero([](Player& player) { player.Object().SetPosition(Vec2(0, 20)); }).m_Client;
    RunFrames();
    EXPECT_FALSE(around.HasTarget(*monster));
    EXPECT_TRUE(around.HasTarget(*hero)) << "the server judges a player's casts";

    // The monster faces down.
    for (const auto& [y, isInCone] : {std::pair{2.0f, false}, {0.65f, true}, {-2.0f, true}}) {
        // All three places are within the default range of 3, so only the cone can tell them
        // apart. At 0.65 the hero is still above the monster, yet counts as inside.
        hero->Object().SetPosition(Vec2(0, y));
        EXPECT_TRUE(around.HasTarget(*monster));
        EXPECT_EQ(cone.HasTarget(*monster), isInCone) << y;
    }
    // The hero stays at the last place, where it was just found, so health alone makes the
    // difference.
    hero->m_Health = 0;
    EXPECT_FALSE(around.HasTarget(*monster));
}

TEST_F(Spells, AZoneFindsThoseInItsOutlineAndGoesAway) {
    const Ref<Player> hero = SpawnHero().m_Client;
    const Ref<Dummy> near = SpawnDummy({2, 0}).m_Client;
    SpawnDummy({-2, 0});
    SpellEffect effect;
    Ref<Entity> found[4];
    // The circle is centred on the dummy at (2, 0). The one at (-2, 0) is 4 units from that
    // centre, far outside the radius of 1.
    effect.m_EffectArea = MakeTemplate(R"(<object><CircleCollider2D radius="1" offset="2 0"/></object>)");
    ASSERT_EQ(effect.GetTargetsForZone(*hero, found), 1);
    EXPECT_EQ(found[0], near);
    RunFrames();
    EXPECT_EQ(hero->Object().ChildCount(), 0);

    effect.m_EffectArea = MakeTemplate("<object/>");
    EXPECT_EQ(effect.GetTargetsForZone(*hero, found), 0);
    EXPECT_EQ(TestLog::Count("no Collider"), 1);
}

TEST_F(Spells, TheCatalogueFillsTheTreeAndItsVisualsEndByThemselves) {
    PackedContent content;
    content.LoadCatalogues();
    for (const SkillTree& branch : ScriptableSkillsTree::m_Cache->m_SkillTree) {
        for (const SkillTreeSlot& slot : branch.m_Skills) EXPECT_TRUE(Spell::GetSpellTemplate(slot.m_SkillId));
    }

    const Ref<Player> hero = SpawnHero().m_Client;
    const Ref<SceneObject> holder = SceneObject::Create("Auras");
    for (const auto& [id, spell] : SpellVisual::GetAllTemplates()) {
        for (const SpellEffectVisual& effect : spell->m_Effects) {
            // Compares addresses: if two effects shared an id, the lookup could return only one of
            // them and the other would fail here.
            EXPECT_EQ(SpellVisual::GetSpellEffectTemplate(effect.m_Id), &effect) << "an effect id is used twice";
            hero->OnRpcPlayAnimations({1, 0}, id, effect.m_Id);
            for (const auto& visual : effect.m_VisualGameObjects) Instantiate(visual, holder);
        }
    }
    RunFrames(2);
    // Shows that something was spawned at all, without which the final count of 0 would prove
    // nothing.
    EXPECT_GT(hero->Object().ChildCount(), 0);
    // Auras are removed by hand. What is left must still be there two frames later and gone after
    // a further second, which shows that it ended unaided.
    for (const auto& aura : holder->GetComponentsInChildren<AuraVisual>()) aura->Destroy();
    RunFrames(2);
    EXPECT_GT(holder->ChildCount(), 0);
    RunFor(1);
    EXPECT_EQ(holder->ChildCount() + hero->Object().ChildCount(), 0);
}

}  // namespace ebrin
