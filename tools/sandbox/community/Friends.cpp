/*
 * Keeps a list of friends for each account and sends it whole, at the greeting after a login and
 * after each request to change it. Additions are copied from Acquaintances, so nobody else can be
 * added. The lists live in memory and begin with the first use of an account.
 */
#include <algorithm>

#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/community/Acquaintances.h"
#include "sandbox/lobby/Logins.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {

/// Each account's friends. It starts with two, one of them offline.
class Friends : public Topic {
public:
    explicit Friends(Sandbox& sandbox) : m_Lobby(sandbox.Get<LobbyServer>()) {
        sandbox.Get<Logins>().m_Greetings.push_back([this](LobbyClient& client) { SendList(client); });

        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdAddFriend, [this](Player& player, const NullableString& name) {
            const FriendStruct* added = AcquaintanceNamed(name);
            if (!added) return player.TargetShowPopUp(kNobodyOfThatName);
            Change(player, [&](List& list) {
                // A friend who is there already is not added twice, but the list is sent all the
                // same.
                if (std::ranges::count(list, *added) == 0) list.push_back(*added);
            });
        });
        maps.On(&Player::CmdDeleteFriend, [this](Player& player, std::uint32_t id) {
            Change(player,
                   [&](List& list) { std::erase_if(list, [&](const auto& one) { return one.m_CharacterId == id; }); });
        });
    }

private:
    using List = std::vector<FriendStruct>;

    List& ListOf(const LobbyClient& client) {
        // Both names have to stay in Acquaintances, since the results are dereferenced.
        const List first{*AcquaintanceNamed("Borin"), *AcquaintanceNamed("Sszara")};
        // Puts the first list in only where the account has none. One whose friends were all
        // deleted stays empty.
        return m_Lists.try_emplace(client.m_Account->m_Id, first).first->second;
    }

    void SendList(const LobbyClient& client) { m_Lobby.Send(client, UpdateFriend{.m_FriendList = ListOf(client)}); }

    // Goes from the character to its account, so the characters of one account share their
    // friends. Without a client there is no account to look up, and nothing changes.
    void Change(const Player& player, const std::function<void(List&)>& change) {
        const LobbyClient* client = m_Lobby.ClientPlaying(player.m_Id);
        if (!client) return;
        change(ListOf(*client));
        SendList(*client);
    }

    LobbyServer& m_Lobby;
    std::map<std::uint32_t, List> m_Lists;
};

REGISTER_TOPIC(Friends);

}  // namespace ebrin::sandbox
