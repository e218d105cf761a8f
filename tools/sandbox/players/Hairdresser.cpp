/*
 * Offers looks that an account has not bought yet, takes coins for them, and stores a character's
 * new look and name. The lobby carries the offers, purchases and final choice, while a map command
 * changes the race of the player's object. A visit starts from a command, a dialogue or the
 * client's own request, and each leads to SendOffers. Purchases are kept in m_Bought by account,
 * so they count for all its characters, and last as long as this topic.
 */
#include <set>

#include "foundation/text/ClientStringKeys.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/LobbyServer.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/quests/Dialogues.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// All five choices together: by the numbers in the command's help, 2 + 4 + 8 + 16 + 32 = 62.
constexpr std::int32_t kWholeVisit = ToUnderlying(
    eCreationMode::CharacterRaceModification | eCreationMode::ChracterNameModification |
    eCreationMode::CharacterSwapColorCustom | eCreationMode::CharacterHairCustom | eCreationMode::CharacterFaceCustom);

// Each race's last face and last colour, and two cuts. Ids, then the price, then the shop id.
constexpr NetworkFaceCustomElement kFaceOffers[] = {
    {69, 120, 1}, {64, 120, 2}, {54, 120, 3}, {59, 120, 4}, {49, 120, 5}};
constexpr NetworkHairCustomElement kHairOffers[] = {{75, 150, 11}, {76, 400, 12}};
// These have two ids before the price, so the first costs 80 under shop id 21. Shop ids must
// differ across all three tables, because purchases are looked up and remembered by shop id alone.
constexpr NetworkSwapColorCustomElement kFurOffers[] = {
    {3, 4, 80, 21}, {4, 4, 80, 22}, {5, 4, 80, 23}, {6, 4, 80, 24}, {7, 4, 80, 25}};

// Searches all three tables, as an order does not say which kind of look it is for. Shop id 12
// gives 400; an id that no table has gives nothing, which Sell answers as a missing item.
std::optional<std::int32_t> PriceOfLook(std::int32_t shopId) {
    std::optional<std::int32_t> price;
    const auto search = [&](const auto& offers) {
        for (const auto& offer : offers) {
            if (offer.m_ShopId == shopId) price = offer.m_Price;
        }
    };
    search(kFaceOffers);
    search(kHairOffers);
    search(kFurOffers);
    return price;
}

/// Opens the hairdresser's window, sells its locked choices, and accepts new looks and names.
class Hairdresser : public Topic {
public:
    explicit Hairdresser(Sandbox& sandbox);

private:
    void Open(const Player& player, std::int32_t mode);
    void SendOffers(const LobbyClient& client, std::int32_t mode, bool isRefresh);
    void Sell(const LobbyClient& client, const RequestBuyShopClient& request);
    void Restyle(const LobbyClient& client, const HairdresserPacket& request);

    LobbyServer& m_Lobby;
    Accounts& m_Accounts;
    /// The shop ids that each account has bought.
    std::map<std::uint32_t, std::set<std::int32_t>> m_Bought;
};

}  // namespace

REGISTER_TOPIC(Hairdresser);

Hairdresser::Hairdresser(Sandbox& sandbox) : m_Lobby(sandbox.Get<LobbyServer>()), m_Accounts(sandbox.Get<Accounts>()) {
    // The client has its window open and asks for the contents again, hence a refresh; Open sends
    // the same delivery with the flag off.
    m_Lobby.On<RequestHairdresserContent>(
        [this](LobbyClient& client, const auto& request) { SendOffers(client, request.m_CreationMode, true); });
    m_Lobby.On<RequestBuyShopClient>(std::bind_front(&Hairdresser::Sell, this));
    m_Lobby.On<HairdresserPacket>(std::bind_front(&Hairdresser::Restyle, this));

    MapServer& maps = sandbox.Get<MapServer>();
    maps.On(&Player::CmdSetPlayerPhysCharAndRedraw,
            [](Player& player, const PhysicalCharacteristic& look, const NullableString&) {
                // The race comes from the client as a number, so one at or past eRace::MAX is
                // ignored, as is the race that the player already has.
                if (look.m_Race == player.m_Race || look.m_Race >= ToUnderlying(eRace::MAX)) return;
                // The first skins are the races' own.
                player.m_CurrentSkin = player.m_Race = look.m_Race;
            });
    sandbox.AddCommand(
        "hairdresser [MODE]", "opens it; add 2 for race, 4 name, 8 colours, 16 hair, 32 face",
        [this, &maps](Arguments& arguments) { Open(maps.Current().As<Player>(), arguments.Number(kWholeVisit)); });
    // Sends nothing: an open window shows the looks for sale again only after the next delivery.
    sandbox.AddCommand("hairdresser forget", "forgets what every account bought, so that it is sold again",
                       [this](Arguments&) { m_Bought.clear(); });
    sandbox.Get<Dialogues>().OnTalk(Species::Hairdresser, [this](Dialogue& dialogue) {
        // The pages are removed so that the window opens in place of the talk.
        dialogue.m_Pages.clear();
        Open(dialogue.m_Player, kWholeVisit);
    });
}

// Offers travel over the lobby connection, so the player's character id is used to find it.
// Without such a client, nothing is sent.
void Hairdresser::Open(const Player& player, std::int32_t mode) {
    if (const LobbyClient* client = m_Lobby.ClientPlaying(player.m_Id)) SendOffers(*client, mode, false);
}

void Hairdresser::SendOffers(const LobbyClient& client, std::int32_t mode, bool isRefresh) {
    // Indexing gives an account that has bought nothing an empty set, so it is offered everything.
    const auto addUnsold = [&bought = m_Bought[client.m_Account->m_Id]](auto& list, const auto& offers) {
        for (const auto& offer : offers) {
            if (!bought.contains(offer.m_ShopId)) list.push_back(offer);
        }
    };
    HairdresserContentDelivery delivery{.m_CreationMode = mode, .m_IsRefresh = isRefresh};
    addUnsold(delivery.m_FaceElements, kFaceOffers);
    addUnsold(delivery.m_HairElements, kHairOffers);
    addUnsold(delivery.m_SwapColorFurElements, kFurOffers);
    m_Lobby.Send(client, delivery);
}

void Hairdresser::Sell(const LobbyClient& client, const RequestBuyShopClient& request) {
    // A reference to the account's balance, which the answer below reads when it is called: a
    // refusal reports the untouched amount, a success what is left.
    std::int64_t& coins = client.m_Account->m_TovraCoins;
    std::set<std::int32_t>& bought = m_Bought[client.m_Account->m_Id];
    const auto answer = [&](eBuyOpStatus status, eClientStrings text) {
        m_Lobby.Send(client, ResponseBuyShopClient{.m_BuyOpStatus = status,
                                                   .m_ClientTraductionKey = static_cast<std::int32_t>(text),
                                                   .m_RemainingTovraCoinAmount = coins,
                                                   .m_BuyedInfo = request.m_BuyInfo});
    };

    // The whole order is priced before anything is taken, so one unknown or already bought look
    // refuses all of it. Shop ids 11 and 21 come to 150 + 80 = 230, which leaves 270 of 500 coins.
    std::int64_t total = 0;
    for (const auto& [shopId, amount] : request.m_BuyInfo) {
        const auto price = PriceOfLook(shopId);
        if (!price || bought.contains(shopId))
            return answer(eBuyOpStatus::MissingItem, eClientStrings::BuyErrorItemNotFound);
        total += *price;
    }
    // A balance equal to the total is enough.
    if (total > coins) return answer(eBuyOpStatus::NotEnoughtCoin, eClientStrings::BuyErrorNotEnoughTC);

    coins -= total;
    for (const ShopOrder& order : request.m_BuyInfo) bought.insert(order.first);
    answer(eBuyOpStatus::Success, eClientStrings::BuySuccessFeedback);
    // Comes after the purchases are recorded, so that the refreshed lists no longer hold them.
    SendOffers(client, 0, true);
}

void Hairdresser::Restyle(const LobbyClient& client, const HairdresserPacket& request) {
    Character* character = client.m_Character.get();
    // A request is dropped without an answer when the client has no character or names another
    // one.
    if (!character || character->m_Id != request.m_PlayerId) return;
    const std::string& name = request.m_PlayerName;
    // An empty name means no change, and the current name is not put to the check for new ones.
    if (!name.empty() && name != character->m_Name) {
        // Returns before anything is stored, so a refused name also leaves the look unchanged.
        if (const auto objection = m_Accounts.ObjectionTo(name))
            return m_Lobby.Send(client, ErrorMsg{.text = *objection});
        character->m_Name = name;
    }
    character->m_Look = request.m_Charac;
    m_Lobby.Send(client, HairdresserValidation());
}

}  // namespace ebrin::sandbox
