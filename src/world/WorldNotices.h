#pragma once

#include "engine/core/Provider.h"
#include "engine/core/Signal.h"
#include "foundation/records/Bars.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Party.h"
#include "foundation/records/Social.h"

// What the world tells the windows above it, beside the remote calls that they hear for themselves.

namespace ebrin {

class Player;

/// The menu shortcut bar, whose entries the local player rearranges when something is dropped on it.
class IShortCutBar {
public:
    static constexpr std::string_view kCacheFile = "shortcuts";

    virtual std::vector<ShortCutBarEntry>& ShortCuts() = 0;
    virtual void OnShortCutsChanged() = 0;

protected:
    ~IShortCutBar() = default;
};

namespace WorldNotices {

/// A level has arrived for any player, changed or not.
inline Signal<Ref<Player>> m_PlayerLevelChanged;

// Of the local player
inline Signal<> m_TitleChanged;
inline Signal<> m_CurrenciesChanged;
inline Signal<> m_SkillBarChanged;
/// Another member. One who joins while out of view goes unannounced.
inline Signal<PartyMember> m_PartyMemberJoined;
inline Signal<std::uint32_t> m_PartyMemberLeft;
/// An invitation of the group finder has been accepted or declined.
inline Signal<> m_QueueInviteAnswered;

/// A line, and for how many seconds it stays.
inline Signal<MessageFloatingInfo, int> m_FloatingText;
inline Signal<MessageInfo> m_ChatLine;
/// The player has typed the command that spotlights a part of the interface.
inline Signal<int> m_TutorialPartRequested;

inline Provider<IShortCutBar> m_ShortCutBar;
/// The main menu shows again the buttons that it hid for the drag.
inline Signal<> m_ShortCutDropped;
inline Signal<> m_PetReviveSlotCleared;

}  // namespace WorldNotices
}  // namespace ebrin
