/*
 * Sells skins and puts them on, both through a single player command: a skin already owned is just
 * worn, any other has to be bought first. The player's own list of skins records what was bought,
 * and a console command empties it again.
 */
#include "foundation/look/ClientSpriteSkin.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/map/Stage.h"
#include "sandbox/shops/Purse.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// Gold is paid in crystal coins, and coins in Tovra coins.
bool BuySkin(Player& player, const ClientSpriteSkin& skin) {
    // Level and both prices are checked before anything is charged, so a refusal leaves both
    // balances untouched, as `ChangeBalance` requires for payments.
    if (player.m_Level < skin.m_ConditionLevel ||
        !player.HasEnoughtCurrency(eCurrency::CrystalCoin, skin.m_PriceGold) ||
        !player.HasEnoughtCurrency(eCurrency::TovraCoin, skin.m_PriceCoins)) {
        return false;
    }
    ChangeBalance(player, eCurrency::CrystalCoin, -skin.m_PriceGold);
    ChangeBalance(player, eCurrency::TovraCoin, -skin.m_PriceCoins);
    player.Skins().Add(skin.m_Id);
    return true;
}

/// Sells the catalogue's skins, and puts them on.
class Skins : public Topic {
public:
    explicit Skins(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        sandbox.AddCommand("skins forget", "takes back the skins that the player bought, so that they are sold again",
                           [&maps](Arguments&) {
                               Player& player = maps.Current().As<Player>();
                               // The race's number doubles as the id of its basic skin. It is put
                               // on and added back to the emptied list, so the player owns what it
                               // wears.
                               player.m_CurrentSkin = player.m_Race;
                               player.Skins().Clear();
                               player.Skins().Add(player.m_CurrentSkin);
                           });
        maps.On(&Player::CmdEquipBuySkin, [&sandbox](Player& player, std::uint16_t id) {
            for (const auto& skin : sandbox.Get<Stage>().Catalogue<ClientSpriteSkin>("spriteskin")) {
                // An id that the catalogue does not hold matches nothing, and the request ends
                // without a reply.
                if (skin->m_Id != id) continue;
                if (player.Skins().Contains(id) || BuySkin(player, *skin)) {
                    player.m_CurrentSkin = id;
                } else {
                    player.TargetShowPopUp("You cannot afford this skin.");
                }
            }
        });
    }
};

REGISTER_TOPIC(Skins);

}  // namespace
}  // namespace ebrin::sandbox
