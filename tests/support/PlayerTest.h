#pragma once

#include "tests/support/MapLinkTest.h"
#include "world/player/Player.h"

namespace ebrin {

/// The plainest entity: a monster that is the ally of those who share its faction.
class Dummy : public Entity, public Spawnable {
public:
    COMPONENT(Dummy, Entity)

    Key SpawnKey() const override { return {Kind::Monster, 999}; }
    bool CanAttack(const Ref<Entity>&) const override { return false; }
    bool IsAlly(const Ref<Entity>& other) const override { return other && other->m_Faction == m_Faction; }
    bool CanBeTarget() const override { return true; }
    bool CanBeSelected() const override { return true; }
    bool IsMonster() const override { return true; }

private:
    void UpdateClient() override {}
};

/// A map link with players on it, which need no packed content. The test plays their server:
///
///     auto [server, hero] = SpawnHero([](Player& player) { player.m_Inventory.Add(MakeItem(7, 30)); });
///     server->Currencies().Set(0, 500);
///     server->TargetShowPopUp("Hello");
///     Deliver();
class PlayerTest : public MapLinkTest {
protected:
    static constexpr std::uint32_t kHeroId = 1;

    /// The local player, "Hero": alive, with an empty bag of 20, four currencies at 0 and ten empty bar entries.
    /// The command that it starts with has been taken.
    Twins<Player> SpawnHero(const SetUpState<Player>& setUp = {});
    Twins<Player> SpawnOtherPlayer(std::uint32_t characterId, const SetUpState<Player>& setUp = {});
    /// Hostile and alive, with a sparkle and a loot component.
    Twins<Dummy> SpawnDummy(Vec2 position = {}, const SetUpState<Dummy>& setUp = {});

    static Item MakeItem(int id, int slot, int amount = 1, eItemTypeFlags type = eItemTypeFlags::None);

    /// A test may put others in their place, those of the packed content for one, before it spawns anything.
    Ref<SceneObject> m_PlayerTemplate = MakePlayerTemplate();
    Ref<SceneObject> m_DummyTemplate = MakeDummyTemplate();

private:
    Ref<SceneObject> MakePlayerTemplate();
    Ref<SceneObject> MakeDummyTemplate();
};

}  // namespace ebrin
