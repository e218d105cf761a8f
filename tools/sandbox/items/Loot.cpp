/*
 * Fills a source of loot when a player opens it, then hands its items over one request at a time.
 * Open stores the contents under the source's net id and sends them; Take moves an item to the
 * Inventory, then sends what is left. The contents belong to the source and not to the player, so
 * players who open the same one draw on the same items. A Take before any Open finds nothing and
 * does nothing. The chests are spawned as their maps open.
 */
#include "foundation/records/Loot.h"

#include <algorithm>

#include "sandbox/creatures/Creatures.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "world/entity/EntityLoot.h"
#include "world/objects/InteractableObject.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {

/// What corpses, chests and things to gather hold. Each is filled when it is first opened.
class Loot : public Topic {
public:
    explicit Loot(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        const auto open = [this](Player& player, std::uint32_t netId) { Open(player, netId); };
        maps.On(&Player::CmdMonsterDeadTarget, open);
        maps.On(&Player::CmdUseInteractableObject, open);
        maps.On(&Player::CmdTakeLootItem,
                [this](Player& player, const NetRef& source, std::int8_t groupId, std::uint8_t index) {
                    if (const Ref<Entity> entity = source.Get<Entity>()) Take(player, *entity, groupId, index);
                });

        for (const Placement& placement : kPlacements) {
            // The placement is captured by copy, because this runs after the loop has ended.
            maps.OnMapOpened(placement.m_MapId, [&maps, placement] {
                maps.Spawn<InteractableObject>({Spawnable::Kind::InteractableObject, placement.m_Id}, placement.m_MapId,
                                               placement.m_Position);
            });
        }
    }

private:
    struct Placement {
        std::uint32_t m_Id;
        std::int32_t m_MapId;
        Vec2 m_Position;
    };

    static constexpr std::uint32_t kChest = 1;
    static constexpr std::uint32_t kBluebell = 2;
    static constexpr std::uint32_t kCrystalVein = 3;
    static constexpr std::int8_t kLoose = ItemsLoot::kLooseItems;
    // Of a pack the player may choose one item, while loose items can be taken one after another.
    static constexpr std::int8_t kPack = 1;
    static constexpr Placement kPlacements[] = {{kChest, 1, {-9, -6}}, {kChest, 2, {18, 8}}, {kChest, 3, {11, 17}}};

    // The order of the tests matters, as the last two kinds are catch-alls: a source that is not
    // an object counts as an ordinary corpse, and an object of another id as a chest.
    static std::vector<ItemsLoot> ContentsOf(const Entity& source) {
        using enum ItemId;
        const auto* object = dynamic_cast<const InteractableObject*>(&source);
        if (!object && Creatures::SpeciesOf(source) == Species::PracticeSlime)
            return {{kLoose, {MakeItem(Orb), MakeItem(Bow)}}};
        if (!object) return {{kLoose, {MakeItem(Jelly, 2), MakeItem(HealthPotion)}}};
        if (object->m_Id == kBluebell) return {{kLoose, {MakeItem(Herb, 2)}}};
        if (object->m_Id == kCrystalVein) return {{kLoose, {MakeItem(Crystal), MakeItem(Ore, 3)}}};
        return {{kLoose, {MakeItem(HealthPotion, 3), MakeItem(Box), MakeItem(Helmet)}},
                {kPack, {MakeItem(IronSword), MakeItem(Bow), MakeItem(Orb)}}};
    }

    void Open(Player& player, std::uint32_t netId) {
        const Ref<Entity> source = Utils::GetEntityWithNetID(netId);
        const Ref<EntityLoot> loot = source ? source->Object().GetComponent<EntityLoot>() : nullptr;
        // A monster opens just for those entered as its looters. Objects open for everyone.
        if (!loot || (source->IsMonster() && !loot->IsPlayerLooter(player.NetId()))) return;

        if (const Ref<InteractableObject> object = Utils::GetInteractableObjectWithNetID(netId))
            object->m_ActualState = 1;
        // Keeps the contents that are there already, so opening a half-emptied chest again shows
        // what is left instead of a full one.
        const auto contents = m_Contents.try_emplace(netId, ContentsOf(*source)).first;
        source->TargetSetLoot.To(player.ConnectionToClient(), contents->second);
    }

    void Take(Player& player, Entity& source, std::int8_t groupId, std::size_t index) {
        const auto contents = m_Contents.find(source.NetId());
        if (contents == m_Contents.end()) return;
        std::vector<ItemsLoot>& groups = contents->second;
        const auto group = std::ranges::find(groups, groupId, &ItemsLoot::m_GroupID);
        if (group == groups.end() || index >= group->m_Items.size()) return;
        // Gives before erasing, so an item that finds no room stays in the source.
        if (!Inventory::Give(player, group->m_Items[index])) return player.TargetShowPopUp("Your bag is full.");

        group->m_Items.erase(group->m_Items.begin() + static_cast<std::ptrdiff_t>(index));
        // Taking the IronSword from the pack of a chest also discards the Bow and the Orb. A loose
        // group goes once its last item is taken.
        if (groupId != kLoose || group->m_Items.empty()) groups.erase(group);
        // Sent even when nothing is left, so that the client sees the empty list.
        source.TargetSetLoot.To(player.ConnectionToClient(), groups);
        if (!groups.empty()) return;

        // An object fills up again, so that it can be tried twice.
        source.Object().GetComponent<EntityLoot>()->m_Looters.Remove(player.NetId());
        // A corpse has no state to reset. Its player has just left the looters, so Open now turns
        // that player away.
        if (auto* object = dynamic_cast<InteractableObject*>(&source)) object->m_ActualState = 0;
        // Comes last, as groups refers into this entry. The next Open fills it anew.
        m_Contents.erase(contents);
    }

    // By net id. An entry exists from the first opening until the last group is gone.
    std::map<std::uint32_t, std::vector<ItemsLoot>> m_Contents;
};

REGISTER_TOPIC(Loot);

}  // namespace ebrin::sandbox
