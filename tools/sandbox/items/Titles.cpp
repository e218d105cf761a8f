/*
 * Lets a player bear one of the titles in its list, and adds titles to that list by command.
 */
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {

/// The titles that a player owns, and the one that it bears.
class Titles : public Topic {
public:
    explicit Titles(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdUpdateCurrentTitle, [](Player& player, std::int32_t index) {
            // An index outside the list takes the current title off.
            player.m_CurrentTitle = player.Titles().IsIndex(index) ? player.Titles()[index] : Title();
        });
        sandbox.AddCommand("title add TEXT", "gives the player a title to choose", [&maps](Arguments& arguments) {
            SyncListTitle& titles = maps.Current().As<Player>().Titles();
            // Ids follow the length of the list, so the first title gets 1 and the next 2.
            titles.Add({static_cast<std::uint16_t>(titles.Count() + 1), eTitleType::AfterName, arguments.Text()});
        });
    }
};

REGISTER_TOPIC(Titles);

}  // namespace ebrin::sandbox
