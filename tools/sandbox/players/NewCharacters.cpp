/*
 * Gives a freshly made player its identity, stats, bag, coins and spells. Outfit does all of it:
 * it runs as the new-player action with the ticket's character, and other topics can call it for
 * players they spawn themselves. The command that sets a currency relies on the entries that
 * Outfit has added.
 */
#include "sandbox/players/NewCharacters.h"

#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr Caracteristics kFirstStats{.m_Attack = 12, .m_Defense = 6, .m_MaxHealth = 120, .m_Crit = 5};
constexpr std::uint32_t kFirstMana = 100;
constexpr std::uint16_t kFirstBagSize = 20;
constexpr std::uint32_t kFirstLevelExperience = 100;
// A position here is the index that the currency command later sets, so the order must follow
// eCurrency.
constexpr std::uint32_t kFirstCoins[] = {250, 0, 0, 0};
/// Slice, Fire Nova, Mend and Iron Guard are on the bar; Cleaver follows Slice on its button.
constexpr std::uint16_t kFirstSpells[] = {1, 6, 10, 4};
// It is learned like the others but gets no place on the bar.
constexpr std::uint16_t kFirstFollowUp = 33;

Item FirstSword() {
    Item sword = MakeItem(ItemId::WoodenSword);
    sword.m_Slot = Item::kFirstWeaponSlot;
    return sword;
}

}  // namespace

REGISTER_TOPIC(NewCharacters);

NewCharacters::NewCharacters(Sandbox& sandbox) {
    MapServer& maps = sandbox.Get<MapServer>();
    maps.OnNewPlayer([](Visitor& visitor) { Outfit(visitor.As<Player>(), *visitor.m_Ticket.m_Character); });

    sandbox.AddCommand("currency KIND AMOUNT", "sets the player's CrystalCoin, Honor, Achievement or TovraCoin",
                       [&maps](Arguments& arguments) {
                           const std::string name = arguments.Word();
                           // An unknown name becomes Max, so the one check below also refuses the
                           // name "Max" itself.
                           const eCurrency kind = EnumFromName<eCurrency>(name).value_or(eCurrency::Max);
                           if (kind == eCurrency::Max) throw Refusal("there is no currency '{}'", name);
                           const auto amount = arguments.Number<std::uint32_t>();
                           // Replaces the amount rather than adding to it: 50 on a balance of 250
                           // leaves 50.
                           maps.Current().As<Player>().Currencies().Set(ToUnderlying(kind), amount);
                       });
}

// Meant to run once per object: the skills, bar, items, coins and experience are appended, so a
// second call would double them. The object keeps all this from map to map, and so needs no second
// call.
void NewCharacters::Outfit(Player& player, const Character& character) {
    player.SetName(character.m_Name);
    player.m_Id = character.m_Id;
    player.m_Characteristic = character.m_Look;
    player.m_Race = character.m_Look.m_Race;
    // The first skins are the races' own.
    player.m_CurrentSkin = player.m_Race;
    player.Skins().Add(player.m_CurrentSkin);

    player.m_Faction = ToUnderlying(eFaction::Ally);
    player.m_Caracteristics = kFirstStats;
    // Both start at 120, so the player begins at full health.
    player.m_Health = player.m_MaxHealth = kFirstStats.m_MaxHealth;
    player.m_MaxMana = kFirstMana;
    player.m_Mana = static_cast<std::int32_t>(kFirstMana);
    player.SetRun(100);
    // Reads the player's level, so a caller that wants another than the default must set it before
    // calling Outfit.
    player.Experiences().Add({eExperienceType::Normal, player.m_Level, 0, kFirstLevelExperience});

    player.InventorySize() = kFirstBagSize;
    player.m_Inventory.Add(FirstSword());
    for (const std::uint32_t amount : kFirstCoins) player.Currencies().Add(amount);

    // Each spell goes into two lists, since knowing a skill and having it on the bar are separate.
    for (const std::uint16_t spell : kFirstSpells) {
        player.m_Skills.Add({.m_Id = spell, .m_Rank = 1});
        player.SkillBar().Add({SkillBarTypeReference::Skill, spell});
    }
    // Only the skill list gets the follow-up. The loop after it then pads the bar with empty
    // entries to twice kSkillBarSlots, counting the four spells already there.
    player.m_Skills.Add({.m_Id = kFirstFollowUp, .m_Rank = 1});
    while (player.SkillBar().Count() < 2 * Player::kSkillBarSlots) player.SkillBar().Add({});
}

}  // namespace ebrin::sandbox
