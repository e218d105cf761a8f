/*
 * Runs a client and the sandbox's map server in one process, joined by callbacks in place of a
 * socket. What the server sends is stored in m_Inbox and handled by the client during Await, while
 * the client's messages go straight into m_Link. Every entry uses a fresh client and ticket but
 * the same Character, which is how a player's state can outlast a change of map.
 */
#include "net/contract/MapMessages.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Arrivals.h"
#include "sandbox/players/Companion.h"
#include "sandbox/players/NewCharacters.h"
#include "tests/support/PlayerTest.h"

namespace ebrin::sandbox {
namespace {

/// A client on the sandbox's map server, without sockets or scenes.
class SandboxPlayers : public PlayerTest {
protected:
    SandboxPlayers() {
        NetworkClient::RegisterTemplate(*m_PlayerTemplate, AssetIdOf(*m_PlayerTemplate));
        m_Sandbox.Get<NewCharacters>();
        m_Sandbox.Get<Arrivals>();
        m_Sandbox.Get<Companion>();
    }
    // The client lives in a base class and sends through m_Link, so it has to go before this
    // class's members do.
    ~SandboxPlayers() override { m_Client.reset(); }

    // Leaves the present map, if any, and logs in to the given one. The inbox is emptied after the
    // old connection is removed, so that nothing meant for the last client reaches the new one.
    Ref<Player> Enter(std::int32_t mapId) {
        NetworkServer& server = m_Sandbox.Get<MapServer>().Server();
        m_Client.reset();
        if (m_Link) server.RemoveConnection(*m_Link);
        m_Inbox.clear();

        m_Link = server.AddConnection(
            [this](ByteView message) { m_Inbox.emplace_back(message.begin(), message.end()); }, mapId);
        m_Client = std::make_unique<NetworkClient>([this](ByteView message) { m_Link->Receive(message); });
        m_Client->Ready();
        m_Client->AddPlayer(
            PackMessage(LoginToServer{m_Sandbox.Get<Tickets>().Issue({nullptr, m_Character, mapId}).m_Token}));
        // A local player alone isn't enough: the attack in slot 0 shows that the new character's
        // equipment has arrived as well.
        EXPECT_TRUE(Await([] { return Utils::ClientLocalPlayer() && Utils::ClientLocalPlayer()->GetAttack(0) != 0; }));
        return Utils::ClientLocalPlayer();
    }

    bool Await(const std::function<bool()>& condition) {
        return RunUntil([&] {
            m_Sandbox.Update();
            // The inbox is swapped for an empty one before the loop. Handling a message may make
            // the client send, and the server's answer would otherwise grow the vector being
            // walked through.
            for (const Bytes& message : std::exchange(m_Inbox, {})) m_Client->Connection().Receive(message);
            return condition();
        });
    }

    // Declared before m_Sandbox and so destroyed after it, as the server's callback writes here.
    std::vector<Bytes> m_Inbox;
    Sandbox m_Sandbox;
    Ref<NetworkConnection> m_Link;
    // Race 2 is what the first test expects to see as skin 2.
    std::shared_ptr<Character> m_Character = std::make_shared<Character>(Character{7, "Ana", {.m_Race = 2}});
};

TEST_F(SandboxPlayers, ANewCharacterIsReadyToPlayAndKeepsItsStateAcrossMaps) {
    std::vector<bool> discoveries;
    const Subscription banner =
        Subscribe(&Player::TargetEnterInArea,
                  [&](int, const std::string&, int, bool, bool isNew) { discoveries.push_back(isNew); });

    const Ref<Player> first = Enter(1);
    EXPECT_EQ(first->Name(), "Ana");
    EXPECT_EQ(first->m_CurrentSkin, 2u);
    EXPECT_EQ(first->HealthPercent(), 1);
    EXPECT_TRUE(first->HasCastWeapon(eWeaponType::Sword));
    EXPECT_TRUE(first->HasSpell(first->SkillBar()[0].m_Id));

    m_Sandbox.Execute("currency Honor 40");
    // Max is no currency that can be given.
    EXPECT_THROW(m_Sandbox.Execute("currency Max 1"), Refusal);
    Enter(2);
    const Ref<Player> again = Enter(1);
    EXPECT_EQ(again->GetCurrency(eCurrency::Honor), 40u);
    // Still one item: entering again doesn't hand out the first equipment a second time.
    EXPECT_EQ(again->m_Inventory.Count(), 1);
    EXPECT_EQ(Utils::GetPlayerWithID(7), again);
    // Maps 1 and 2 are new on the first visit, and map 1 is known on the second, which gives true,
    // true, false.
    EXPECT_EQ(discoveries, (std::vector{true, true, false}));
}

TEST_F(SandboxPlayers, TheCompanionComesToThePlayersMap) {
    const auto companion = [] { return Utils::GetPlayerWithID(Companion::kCharacterId); };
    // Nobody is there to speak yet.
    EXPECT_THROW(m_Sandbox.Execute("companion say hello"), Refusal);

    for (const std::int32_t mapId : {1, 2}) {
        const Ref<Player> player = Enter(mapId);
        // In the second round the companion has already come to map 1, but it must not be seen on
        // map 2 until it is called again.
        EXPECT_FALSE(companion());
        m_Sandbox.Execute("companion come");
        m_Sandbox.Execute("companion select");
        // Waits for the selection too, which must reach the client as the player's target.
        ASSERT_TRUE(Await([&] { return companion() && player->target == companion(); }));
        EXPECT_EQ(companion()->Name(), Companion::kName);
        EXPECT_TRUE(companion()->Currencies().empty());
    }

    m_Sandbox.Execute("companion leave");
    EXPECT_TRUE(Await([&] { return !companion(); }));
}

}  // namespace
}  // namespace ebrin::sandbox
