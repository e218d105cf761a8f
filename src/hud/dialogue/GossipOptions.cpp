/*
 * Turns the options of the current page into buttons and carries out the one that is clicked.
 * While a page is being built, BuildOption fills one slot per option and calls ShowTerms, which
 * shows the rewards or the price and decides whether the option is offered. A click goes to
 * Choose, which turns the page, sends a command through the player or hands over to CompleteQuest
 * or Invite. Prices, map and coordinates are read from the current page through PageValue, while
 * an id comes from the option itself. All of this relies on TurnTo having checked the page and the
 * player first.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/dialogue/GossipViews.h"
#include "hud/dialogue/UIGossip.h"
#include "hud/dialogue/UINpcButtonSlotGeneral.h"
#include "hud/loot/UIPackSlot.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// Where a page keeps its values
constexpr std::size_t kPageCoins = 0;
constexpr std::size_t kPageMap = 1;
// Index 2 has two meanings, told apart by the kind of option: quest options read it as experience,
// Teleport as the x coordinate. A teleport page with {50, 7, 120, 80} costs 50 and leads to map 7
// at x 120, y 80.
constexpr std::size_t kPageExperience = 2;
constexpr std::size_t kPageX = 2;
constexpr std::size_t kPageY = 3;

/// The value of a party option that leaves rather than invites.
constexpr std::int32_t kLeaveParty = 1;

constexpr Color kNoChoiceColor{0.92f, 0.21f, 0.29f};
constexpr int kNoChoiceSeconds = 2;

// Pages and options may carry fewer values than are asked for, and a missing one counts as 0. With
// {50, 3}, index 2 gives 0, so a quest page shows no experience.
std::int32_t ValueOrZero(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

}  // namespace

// Reads the page that is open now, so a value must be fetched before TurnTo moves to another page.
std::int32_t UIGossip::PageValue(std::size_t index) const {
    const GeneralGossipBuild* page = PageAt(m_Index);
    return page ? ValueOrZero(page->m_Datas, index) : 0;
}

// Slots are reused from page to page, so each state is set both ways here rather than only
// switched on.
void UIGossip::BuildOption(UINpcButtonSlotGeneral& slot, const GossipButtonOption& option) {
    const bool isFirstPage = m_Index == 0;
    slot.m_Details->SetActive(isFirstPage);
    slot.m_Normal->SetActive(!isFirstPage);
    (isFirstPage ? slot.m_TextDetail : slot.m_TextNormal)->SetText(option.m_Text.Localised());
    if (isFirstPage) slot.ActiveIcon(IconOf(slot, option));

    const NPCMenuButtons kind = option.m_Type;
    // More than a test: ShowTerms also opens the price, reward or input panels, which ResetPage
    // closed before the options were built.
    const bool isOffered = ShowTerms(kind);
    const IGuildRecruiter* guild = m_GuildWindow.Get();
    slot.m_Disable->SetActive(!isOffered);
    slot.m_Button->SetEnabled(isOffered);
    // The guild window is optional. Without one, or when it can't take a member, the invitation
    // stays visible but can't be pressed.
    slot.m_Button->SetInteractable(kind != NPCMenuButtons::AddGuildPlayer || (guild && guild->CanAddMember()));
    // Must come before the early return below, or a reused slot that is no longer offered would
    // keep the action of its former option.
    slot.m_Button->m_OnClick.DisconnectAll();
    if (!isOffered) return;
    // The values are captured by copy because the option lives in m_GossipBuild, which the next
    // Show replaces.
    slot.m_Button->m_OnClick.SetListener(this, [this, kind, value = ValueOrZero(option.m_Datas, 0),
                                                page = option.m_LinkingGossipIndex] { Choose(kind, value, page); });
}

// An option that leads to another page borrows the icon of the first option there that the slot
// has an icon for. If the linked page holds CloseActualGossip and then Shop, and only Shop has an
// icon, the result is Shop. It looks one page ahead, and falls back to the option's own kind.
NPCMenuButtons UIGossip::IconOf(const UINpcButtonSlotGeneral& slot, const GossipButtonOption& option) const {
    const GeneralGossipBuild* linked = PageAt(option.m_LinkingGossipIndex);
    if (option.m_Type == NPCMenuButtons::SubGossip && linked) {
        for (const GossipButtonOption& next : linked->m_GossipButtonOptions) {
            if (slot.HasIcon(next.m_Type)) return next.m_Type;
        }
    }
    return option.m_Type;
}

bool UIGossip::ShowTerms(NPCMenuButtons kind) {
    using enum NPCMenuButtons;
    const std::int64_t price = PageValue(kPageCoins);
    // The player isn't checked here, since TurnTo refuses to build a page without one. Holding
    // exactly the price is enough: 50 coins pay for 50.
    const bool canPay = Utils::ClientLocalPlayer()->GetCurrency(eCurrency::CrystalCoin) >= price;
    switch (kind) {
        case QuestGiver:
        case MainQuestGiver:
        case QuestFinisher:
        case MainQuestFinisher:
            ShowItemFromData(m_GossipBuild[m_Index].m_ItemsLoot);
            ShowCurrenciesAndXPFromData(static_cast<std::uint16_t>(PageValue(kPageCoins)),
                                        static_cast<std::uint16_t>(PageValue(kPageExperience)));
            return true;
        // Falls through so that founding a guild also shows its price and follows the same rule as
        // a repair. The name can be typed only when the guild can be paid for.
        case CreateGuild: ShowInputField(canPay && price != 0); [[fallthrough]];
        // A price of 0 means there is nothing to sell here, so the option is refused. The free
        // case is allowed for Teleport and Hairdresser below.
        case Repairer: ShowPriceFromData(PageValue(kPageCoins)); return canPay && price != 0;
        case Teleport:
        case Hairdresser: ShowPriceFromData(PageValue(kPageCoins)); return canPay;
        default: return true;
    }
}

void UIGossip::Choose(NPCMenuButtons kind, std::int32_t value, int linkedPage) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    using enum NPCMenuButtons;
    const auto id = static_cast<std::uint16_t>(value);
    switch (kind) {
        case QuestGiver:
        case MainQuestGiver:
            // The id was copied from the option beforehand, so turning the page doesn't change
            // which quest is accepted.
            TurnTo(0);
            player->CmdGossipQuestAccept(id);
            return Hide();
        case QuestFinisher:
        case MainQuestFinisher: return CompleteQuest(*player, id);
        case SubGossip:
        case CloseActualGossip: return TurnTo(linkedPage);
        case GroupInvitePlayer:
        case TradeInvitePlayer:
        case AddFriendPlayer:
        case AddGuildPlayer: Invite(*player, kind, value); return Hide();
        case Shop: return Hide();
        case Repairer: return TurnTo(0);
        case SwapSkin: return player->CmdGossipSwapSkin(id);
        case OutOfInstance: return player->CmdGossipOutOfInstance();
        case CreateGuild: return player->CmdGossipCreateGuild(m_GossipInputField->GetText());
        case Teleport:
            // Map and coordinates belong to the open page, so no TurnTo may come before this call.
            return player->CmdGossipTeleport(static_cast<std::uint16_t>(PageValue(kPageMap)), PageValue(kPageX),
                                             PageValue(kPageY));
        default: return;
    }
}

// Gathers the group and the selection of the packs, and stops with a floating message when a
// choice is still owed. A pack with one entry needs no selection; if a pack of three comes first
// and nothing is selected, the quest isn't completed and the window stays open.
void UIGossip::CompleteQuest(Player& player, std::uint16_t questId) {
    std::vector<std::uint8_t> groups;
    std::vector<std::uint8_t> choices;
    for (const Ref<UIPackSlot>& pack : m_Packs) {
        groups.push_back(static_cast<std::uint8_t>(pack->m_GroupId));
        // A negative selection means that nothing is picked, and it adds no entry to the choices.
        if (pack->m_Selected >= 0) choices.push_back(static_cast<std::uint8_t>(pack->m_Selected));
        // A choice in any earlier pack is enough.
        if (choices.empty() && pack->Object().IsActive() && pack->m_Content->ChildCount() > 1) {
            return Entity::AddFloatingText(Localised(eClientStrings::YouMustChooseAReward), kNoChoiceColor.r,
                                           kNoChoiceColor.g, kNoChoiceColor.b, kNoChoiceSeconds);
        }
    }
    // Only after the packs have been read: building the first page can refill m_Packs through
    // ShowItemFromData.
    TurnTo(0);
    player.CmdGossipCompleteQuest(questId, groups, choices, /*useGossip=*/true);
    Hide();
}

void UIGossip::Invite(Player& player, NPCMenuButtons kind, std::int32_t value) {
    using enum NPCMenuButtons;
    // Handled before the speaker is looked at, because leaving concerns the local player alone and
    // sends that player's own id. A value of 1 leaves; any other value invites the speaker.
    if (kind == GroupInvitePlayer && value == kLeaveParty) {
        return LobbyConnector::Send(PlayerInviteMsg{.m_CharacterID = player.m_Id, .m_LeavingGroup = true});
    }
    const Ref<Player> other = m_Speaker.As<Player>();
    // The speaker may be gone or may not be a player. Nothing is sent then, though Choose still
    // closes the window.
    if (!other) return;
    if (kind == GroupInvitePlayer) LobbyConnector::Send(PlayerInviteMsg{.m_CharacterID = other->m_Id});
    if (kind == TradeInvitePlayer) player.CmdTradeRequestSend(other->NetId());
    if (kind == AddFriendPlayer) player.CmdAddFriend(other->Name());
    if (kind == AddGuildPlayer) player.CmdInviteToGuild(other->Name());
}

}  // namespace ebrin
