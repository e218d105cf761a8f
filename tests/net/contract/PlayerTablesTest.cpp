/*
 * Checks that the player's tables of commands and calls work from a component that is not the
 * player itself. The bearer hands itself to both tables and is spawned on server and client. The
 * test then compares the argument bytes of commands going up and of one call coming down.
 */
#include "engine/net/NetworkBehaviour.h"
#include "engine/scene/Register.h"
#include "foundation/records/Prices.h"
#include "net/contract/PlayerCalls.h"
#include "net/contract/PlayerCommands.h"
#include "tests/support/MapLinkTest.h"

namespace ebrin {
namespace {

class TableBearer : public NetworkBehaviour, public PlayerCommands, public PlayerCalls {
public:
    COMPONENT(TableBearer, NetworkBehaviour)

    TableBearer() : PlayerCommands(this), PlayerCalls(this) {}
};

REGISTER_COMPONENT(TableBearer);

using PlayerTablesTest = MapLinkTest;

// Making the component also shows that no two of its rows have the same hash.
TEST_F(PlayerTablesTest, RowsCarryTheirArgumentsUnderThePlayersName) {
    const auto [server, client] =
        SpawnLocalPlayer<TableBearer>(MakeTemplate("<object><NetworkIdentity/><TableBearer/></object>"));
    // The number is the hash of CmdUseSkill under Player, so the rows keep that name whatever
    // class bears them.
    EXPECT_EQ(client->CmdUseSkill.Hash(), 1692993333u);

    client->CmdUseSkill(3, {0, 1});
    client->CmdTakeLootItem(client, -1, 2);
    client->CmdGossipCompleteQuest(0x0102, {5}, NullableArray<std::uint8_t>::Empty(), true);
    client->CmdSprint();
    // The 3 is folded to 06, and the floats 0 and 1 follow with the low byte first; 1 is 3F800000.
    const std::vector<std::string> expected = {"CmdUseSkill 06000000000000803f", "CmdTakeLootItem 01ff02",
                                               "CmdGossipCompleteQuest 020102050101", "CmdSprint"};
    EXPECT_EQ(TakeCommands(), expected);

    std::string block;
    const Subscription shop = RemoteMethod::ListenersOf(MethodHash("Player", "TargetSendShop"))
                                  .Subscribe([&](NetworkBehaviour*, ByteView arguments) { block = ToHex(arguments); });
    server->TargetSendShop(7, 9, NullableArray<ItemShop>::Empty(), {});
    Deliver();
    EXPECT_EQ(block, "0700090001");
}

}  // namespace
}  // namespace ebrin
