/*
 * Spawns players and dummies at both ends of the map link, from templates written out here. Each
 * spawner gives the server's component its defaults and then runs the caller's setup, so that the
 * test has the last word. Both happen before the object is announced to the client, which
 * therefore starts from the finished state.
 */
#include "tests/support/PlayerTest.h"

#include "appearance/EntityParts.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

void GiveLife(Entity& entity, eFaction faction) {
    entity.m_Health = entity.m_MaxHealth = 100;
    entity.m_MaxMana = 50;
    entity.m_Mana = 50;
    entity.m_Faction = ToUnderlying(faction);
}

}  // namespace

REGISTER_COMPONENT(Dummy);

Twins<Player> PlayerTest::SpawnHero(const SetUpState<Player>& setUp) {
    const Twins<Player> hero = SpawnLocalPlayer<Player>(m_PlayerTemplate, [&](Player& player) {
        GiveLife(player, eFaction::Ally);
        player.SetName("Hero");
        player.m_Id = kHeroId;
        // The loops below top both lists up to their full length, so that a test can set an entry
        // by its index instead of adding it.
        player.InventorySize() = 20;
        while (player.Currencies().Count() < ToUnderlying(eCurrency::Max)) player.Currencies().Add(0);
        while (player.SkillBar().Count() < 2 * Player::kSkillBarSlots) player.SkillBar().Add({});
        if (setUp) setUp(player);
    });
    // Empties the record, so that a later TakeCommands() holds just what the test causes. Any
    // other command sent during the spawn is dropped too. A count other than 1 fails the test but
    // does not stop it.
    EXPECT_EQ(std::ranges::count(TakeCommands(), "CmdLocalPlayerIsInit"), 1);
    return hero;
}

Twins<Player> PlayerTest::SpawnOtherPlayer(std::uint32_t characterId, const SetUpState<Player>& setUp) {
    return SpawnObject<Player>(m_PlayerTemplate, [&](Player& player) {
        GiveLife(player, eFaction::Ally);
        player.SetName("Player" + std::to_string(characterId));
        // kHeroId is 1, so another id is needed to tell this player from the hero. An id of 7 also
        // gives the name "Player7".
        player.m_Id = characterId;
        if (setUp) setUp(player);
    });
}

Twins<Dummy> PlayerTest::SpawnDummy(Vec2 position, const SetUpState<Dummy>& setUp) {
    return SpawnObject<Dummy>(m_DummyTemplate, [&](Dummy& dummy) {
        GiveLife(dummy, eFaction::Enemy);
        dummy.Object().SetPosition(position);
        if (setUp) setUp(dummy);
    });
}

Item PlayerTest::MakeItem(int id, int slot, int amount, eItemTypeFlags type) {
    // The casts narrow without a check: an amount of 300 would become 300 - 256 = 44.
    return {.m_Id = static_cast<std::uint16_t>(id),
            .m_Amount = static_cast<std::uint8_t>(amount),
            .m_Slot = static_cast<std::int16_t>(slot),
            .m_Type = type};
}

// Runs while the fixture's fields are initialised: the MapLinkTest part is ready, but the body of
// a derived constructor has not run yet.
Ref<SceneObject> PlayerTest::MakePlayerTemplate() {
    // A "#" reference names the id of an object in this same template, so an id and its references
    // must change together.
    return MakeTemplate(R"(
        <object name="Player" id="player" layer="Player">
          <NetworkIdentity/>
          <Player m_PlayerSyncToOwner="#player" m_Chat="#player" collider="#player" m_EnvironementLoadingCollider="#zones"
                  m_SubAnimationTopBody="#top" m_SubAnimationBottomBody="#bottom" m_SubAnimationWeapon="#weapon"
                  m_NameOverlay="#name" m_GuildOverlay="#guild"/>
          <PlayerSyncToOwner/>
          <NetworkName/>
          <Chat m_Player="#player"/>
          <CircleCollider2D radius="0.3"/>
          <Rigidbody2D/>
          <object id="zones"/>
          <object id="top"><SpriteRenderer/><SubAnimation renderer="#top"/></object>
          <object id="bottom"><SpriteRenderer/><SubAnimation renderer="#bottom"/></object>
          <object id="weapon"><SpriteRenderer/><SubAnimation renderer="#weapon"/></object>
          <object id="name"><WorldText/></object>
          <object id="guild"><WorldText/></object>
        </object>)");
}

Ref<SceneObject> PlayerTest::MakeDummyTemplate() {
    return MakeTemplate(R"(
        <object name="Dummy" id="dummy" layer="Monster">
          <NetworkIdentity/>
          <Dummy collider="#dummy" animator="#body" m_Shadow="#shadow" m_Glitter="#glitter"/>
          <EntityLoot/>
          <CircleCollider2D radius="0.3"/>
          <object id="body"><SpriteRenderer/><Animator/></object>
          <object id="shadow"><SpriteRenderer/></object>
          <object id="glitter"/>
        </object>)");
}

}  // namespace ebrin
