/*
 * Writes four numbers of the local player into texts at each update, and passes button presses on
 * to that player as commands.
 */
#include "devtools/panels/UIDebugStats.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIDebugStats);

void UIDebugStats::RandStats() {
    if (m_Player) m_Player->CmdRandStats();
}

void UIDebugStats::GoodStuff() {
    if (m_Player) m_Player->CmdDebugGoodStuff();
}

void UIDebugStats::BadStuff() {
    if (m_Player) m_Player->CmdDebugBadStuff();
}

void UIDebugStats::OnUpdate() {
    // The player may come later than this panel, so it is looked up whenever none is held. Until
    // then the texts stay as they are.
    if (!m_Player) m_Player = Utils::ClientLocalPlayer();
    if (!m_Player) return;

    m_Level->SetText(std::to_string(m_Player->m_Level));
    m_Attaque->SetText(std::to_string(m_Player->GetAttack(0)));
    m_Defense->SetText(std::to_string(m_Player->GetDefense(0)));
    m_Crit->SetText(std::to_string(m_Player->GetCrit(0)));
}

}  // namespace ebrin
