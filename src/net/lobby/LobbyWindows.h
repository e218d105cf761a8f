#pragma once

#include "engine/core/Provider.h"
#include "engine/core/Signal.h"
#include "net/lobby/packets/LobbyToClient.h"

// What the links ask of the windows above them. Where a window is absent, nothing happens.

namespace ebrin {

class ILoginWindow {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void EnableButton() = 0;
    virtual void DisableButton() = 0;

    /// The line that stands in for the account fields while the link is down.
    virtual void SetConnectionState(const std::string& text) = 0;

    /// Puts the account and the password into their fields, and logs in with them.
    virtual void LoginAs(const LoginDatas& account) = 0;

protected:
    ~ILoginWindow() = default;
};

class IRegisterWindow {
public:
    /// The address and the password in the form.
    virtual LoginDatas TypedAccount() const = 0;

    /// Hides the panel and clears its error.
    virtual void OnRegistered() = 0;
    virtual void OnRegistrationRefused(const std::string& error) = 0;

protected:
    ~IRegisterWindow() = default;
};

/// The window that selects and creates characters, and serves as the hairdresser.
class ICharacterWindow {
public:
    virtual void Hide() = 0;
    virtual void EnableButton() = 0;
    virtual void DisableButton() = 0;
    virtual void EnablePlayAndDeleteButtons() = 0;

    /// Opens at the selection step, with these characters.
    virtual void OnCharactersAvailable(const CharactersAvailableMsg& packet) = 0;

    /// Opens at the name step, with these base looks.
    virtual void OnCreateCharacter(const CharactersCreationMsg& packet) = 0;

    /// Takes the base looks, and marks the selection for a refresh.
    virtual void OnBaseEquipment(const SendBaseEquipements& packet) = 0;

    /// Takes the offers. Unless they are a refresh, also takes the mode and opens.
    virtual void OnHairdresserContent(const HairdresserContentDelivery& packet) = 0;

    /// Gives the previewed look and the new name to the local player, if there is one, tells its server, and closes.
    virtual void OnHairdresserValidation() = 0;

    /// Closes the purchase popup, and shows what was bought and the coins that are left.
    virtual void OnBuyResponse(const ResponseBuyShopClient& packet) = 0;

    /// Keeps the balance, as 0 on an error, and shows the amount.
    virtual void OnTovraCoinAmount(const TovraCoinAmountResponseClient& packet) = 0;

protected:
    ~ICharacterWindow() = default;
};

/// What the lobby tells one of the two queue windows.
struct QueueNotices {
    Signal<InviteLFGGroup> m_Invited;
    /// One race for each member of the queue, or for each who has accepted.
    Signal<std::vector<std::int8_t>> m_MembersChanged;
    Signal<> m_Starting;
    Signal<> m_Removed;
};

namespace LobbyWindows {

// Each of these windows sets itself here when it is created.
inline Provider<ILoginWindow> m_Login;
inline Provider<IRegisterWindow> m_Register;
inline Provider<ICharacterWindow> m_Character;

/// The player leaves the world for the login window: kicked, or a link is lost.
inline Signal<> m_WorldLeft;

/// A text for the popup, to show with its button and the error sound.
inline Signal<std::string> m_ErrorPopup;

inline QueueNotices m_DungeonQueue;
inline QueueNotices m_BattlegroundQueue;

/// For both invitation windows.
inline Signal<> m_QueueInviteWithdrawn;

/// The name of the character who invites. For the local player.
inline Signal<std::string> m_PartyInvite;

/// The whole list.
inline Signal<std::vector<FriendStruct>> m_FriendsChanged;

}  // namespace LobbyWindows
}  // namespace ebrin
