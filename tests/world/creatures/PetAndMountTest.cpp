/*
 * Covers pets and mounts from both sides of the network. The Companions tests compare a client
 * object with the server twin it is synced from, while the ServedCompanions tests run in the
 * server role and call the server's methods directly. What ties the cases together is the owner:
 * it supplies the pet's name, level limit and immunity, and the mount's place, animation and
 * lifetime.
 */
#include "engine/render/world/WorldText.h"
#include "tests/support/CreatureTest.h"
#include "tests/support/TestLog.h"
#include "world/creatures/Mount.h"
#include "world/creatures/Pet.h"

namespace ebrin {
namespace {

using Companions = CreatureTest;
using ServedCompanions = ServerRoleTest;

TEST_F(Companions, APetWearsItsOwnersNameAndLeavesTheRegistryWhenItGoes) {
    const auto hero = SpawnHero();
    const auto other = SpawnOtherPlayer(9);
    auto [server, pet] = SpawnCreature<Pet>(R"(Pet ownerNameOverlay=".")", "<WorldText/>");
    RunFrames();
    EXPECT_EQ(pet->ownerNameOverlay->GetText(), "?");

    server->_owner = other.m_Server;
    // The hero's party must list player 9 before the sync, because the overlay takes its party
    // colour when the owner's name arrives.
    hero.m_Client->GetParty().m_Members.push_back({9});
    Sync();
    EXPECT_EQ(pet->ownerNameOverlay->GetText(), "Player9");
    EXPECT_EQ(pet->ownerNameOverlay->GetColor(), other.m_Client->nameOverlayPartyColor);

    Unspawn(server);
    RunFrames();
    // The two players remain; the pet has taken itself off the list.
    EXPECT_EQ(Entity::m_OnlineEntities.size(), 2u);
}

TEST_F(Companions, AMountFollowsItsOwnerWhileIdle) {
    const auto hero = SpawnHero();
    auto [server, mount] = SpawnCreature<Mount>("Mount", "", [&](Mount& m) { m._owner = hero.m_Server; });
    hero.m_Client->m_Agent->Warp({10, 5}, {-0.9f, 0.3f});
    RunFrames(3);
    // The mount stands 0.001 below its owner rather than exactly on the spot.
    EXPECT_NEAR(glm::distance(mount->Position(), Vec2(10, 4.999f)), 0, 1e-4);
    // The owner's facing of (-0.9, 0.3) comes out as the plain direction (-1, 0).
    EXPECT_EQ(mount->animator->GetFloat("LookX"), -1);
    EXPECT_EQ(mount->animator->GetFloat("LookY"), 0);

    server->m_State = EntityState::Dead;
    Sync();
    hero.m_Client->m_Agent->SetDestination({20, 5});
    RunFor(0.5);
    EXPECT_NEAR(mount->Position().x, 10, 1e-4);
    // A dead mount stays at x = 10 yet reports MOVING, since that flag follows the owner's walk
    // and not the mount's own. It clears once the owner is gone.
    EXPECT_TRUE(mount->animator->GetBool("MOVING"));

    Unspawn(hero.m_Server);
    RunFrames(2);
    EXPECT_FALSE(mount->animator->GetBool("MOVING"));
    EXPECT_EQ(mount->UpdateServer_DEAD(), EntityState::Idle);
    EXPECT_EQ(TestLog::Count("called on client"), 1);
}

TEST_F(ServedCompanions, AMountGoesWithItsOwner) {
    const Ref<Player> owner = ServePlayer();
    const auto idle = Serve<Mount>(Creature("Mount"));
    const auto dead = Serve<Mount>(Creature("Mount"));
    idle->_owner = dead->_owner = owner;
    const auto step = [&] {
        // The idle mount is destroyed along the way, so its reference is tested before use.
        if (idle) idle->UpdateServer_IDLE();
        EXPECT_EQ(dead->UpdateServer_DEAD(), EntityState::Dead);
        RunFrames();
    };
    step();
    EXPECT_TRUE(idle && dead);
    // An owner at zero health takes the idle mount along. A dead mount stays until the owner's
    // object itself is destroyed.
    owner->m_Health = 0;
    step();
    EXPECT_TRUE(!idle && dead);
    Network::Destroy(owner->Object());
    step();
    EXPECT_FALSE(dead);
}

TEST_F(ServedCompanions, ADeadMountLingersForItsDeathTime) {
    const auto mount = Serve<Mount>(Creature("Mount"));
    mount->m_State = EntityState::Dead;
    mount->deathTime = 2;
    mount->OnDeath();
    // The two probes, at 1.9 and 2.1 seconds, bracket the deathTime of 2.
    RunFor(1.9);
    EXPECT_FALSE(mount->EventDeathTimeElapsed());
    RunFor(0.2);
    EXPECT_TRUE(mount->EventDeathTimeElapsed());
}

TEST_F(ServedCompanions, APetLevelsUpToItsCapAndToItsOwner) {
    const Ref<Player> owner = ServePlayer();
    owner->m_Level = 3;
    // The lower of cap and owner's level wins: cap 5 stops at the owner's 3. With cap 1 no level
    // is gained, yet 35 points become 10, so the surplus is cut off and not stored.
    for (const auto& [cap, level] : {std::pair{1, 1}, {2, 2}, {5, 3}}) {
        const auto pet = Serve<Pet>(Creature("Pet"));
        pet->_owner = owner;
        pet->maxLevel = cap;
        pet->SetExperience(35);
        EXPECT_EQ(pet->m_Level, level);
        EXPECT_EQ(pet->experience, 10);
        pet->SetExperience(-4);
        EXPECT_EQ(pet->experience, 0);
    }
}

TEST_F(ServedCompanions, APetSparesItsOwnerAndItsOwnersPets) {
    const Ref<Player> owner = ServePlayer(), stranger = ServePlayer();
    const auto pet = Serve<Pet>(Creature("Pet")), sibling = Serve<Pet>(Creature("Pet"));
    const auto rival = Serve<Pet>(Creature("Pet"));
    const auto monster = Serve<Monster>(Creature("Monster"));
    pet->_owner = sibling->_owner = owner;
    rival->_owner = stranger;
    EXPECT_TRUE(pet->CanAttack(stranger) && pet->CanAttack(rival) && pet->CanAttack(monster));

    monster->m_Health = 0;
    // The monster was a valid target until its health reached zero; owner and sibling are refused
    // while alive.
    EXPECT_FALSE(pet->CanAttack(owner) || pet->CanAttack(sibling) || pet->CanAttack(monster));
}

}  // namespace
}  // namespace ebrin
