#include "hud/dungeon/UIDungeonFinisher.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "net/contract/PlayerCalls.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonFinisher);

void UIDungeonFinisher::OnCreate() {
    Listen(&PlayerCalls::TargetDungeonFinisher, this, &UIDungeonFinisher::Show);
    // It lies on the play screen, which outlives a stay: a new login starts without the last run's banner.
    LobbyWindows::m_WorldLeft.Connect(this, &UIDungeonFinisher::Hide);
}

void UIDungeonFinisher::Show(bool win) {
    m_Panel->SetActive(true);
    m_BackgrounWin->SetActive(win);
    m_BackgrounLoose->SetActive(!win);

    SetTimer(0);
    m_Counting.Stop();
    m_Counting = CallEvery(1, 1, [this] { SetTimer(m_Timer + 1); });
}

void UIDungeonFinisher::Hide() {
    m_Counting.Stop();
    m_Panel->SetActive(false);
}

void UIDungeonFinisher::SetTimer(int seconds) {
    m_Timer = seconds;
    m_TextTimer->SetText(std::to_string(seconds));
}

}  // namespace ebrin
