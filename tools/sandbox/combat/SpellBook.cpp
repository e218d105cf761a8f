/*
 * Answers the client's requests to learn a spell, raise its rank or fill a place on a bar. The
 * first two look the spell up in the skill tree by category and grade, ask the player's own rules,
 * and meet in Buy, which teaches through Casting. A request that does not fit is dropped without
 * an answer.
 */
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "sandbox/combat/Casting.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"

namespace ebrin::sandbox {
namespace {

/// Null where the tree has none.
const Spell* SpellInTree(eSpecType category, std::uint8_t grade) {
    // The grade is the rank of the slot in the tree, not the rank to which the player has raised
    // the spell.
    for (const SkillTree& tree : ScriptableSkillsTree::m_Cache->m_SkillTree) {
        for (const SkillTreeSlot& slot : tree.m_Skills) {
            if (tree.m_Category == category && slot.m_Rank == grade) return Spell::GetSpellTemplate(slot.m_SkillId);
        }
    }
    return nullptr;
}

/// Spends talent points, and arranges the skill bar and the item bar.
class SpellBook : public Topic {
public:
    explicit SpellBook(Sandbox& sandbox) : m_Casting(sandbox.Get<Casting>()) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdLearnSpell, [this](Player& player, eSpecType category, std::uint8_t grade) {
            const Spell* spell = SpellInTree(category, grade);
            if (spell && !player.HasSpell(spell->m_Id) && player.CanLeanSpell(category, grade)) Buy(player, *spell, 1);
        });
        maps.On(&Player::CmdUpgradeSpell, [this](Player& player, eSpecType category, std::uint8_t grade) {
            const Spell* spell = SpellInTree(category, grade);
            // Has to come before the next line, which uses the index of a known spell.
            if (!spell || !player.HasSpell(spell->m_Id)) return;
            // The new rank comes from what the player has now, so one request climbs one step:
            // from 2 to 3.
            const auto rank = static_cast<std::uint8_t>(player.m_Skills[player.GetSpellIndex(spell->m_Id)].m_Rank + 1);
            if (player.CanUpgradeSpell(*spell, rank)) Buy(player, *spell, rank);
        });
        maps.On(&Player::CmdUpdateSkillItemBar, PutOnBar);
    }

private:
    void Buy(Player& player, const Spell& spell, std::uint8_t rank) {
        // Teach throws for an unknown spell, so the point is spent only after it has succeeded.
        m_Casting.Teach(player, spell.m_Id, rank);
        --player.TalentPoint();
    }

    static void PutOnBar(Player& player, std::uint8_t position, SkillBarTypeReference kind, std::uint16_t id) {
        if (!player.SkillBar().IsIndex(position)) return;
        const int item = player.m_Inventory.FindIndex([id](const Item& held) { return held.m_Id == id; });
        // Ids of spells and items may coincide, so the kind is asked as well. A spell, or an item
        // that the player does not hold, gets 0 as its visual.
        const bool showsItem = kind == SkillBarTypeReference::ItemInventory && item >= 0;
        player.SkillBar().Set(position, {kind, id, showsItem ? player.m_Inventory[item].m_ItemVisualId : 0});
    }

    Casting& m_Casting;
};

REGISTER_TOPIC(SpellBook);

}  // namespace
}  // namespace ebrin::sandbox
