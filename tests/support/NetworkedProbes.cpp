/*
 * Backs two networked test components that append their hooks and calls to one running text, so
 * that a test can compare what happened and in which order.
 */
#include "tests/support/NetworkedProbes.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Creature);
REGISTER_COMPONENT(Hero);
REMOTE_BODY(Creature, RpcShout);

void Creature::DeclareState(SyncLayout& layout) {
    layout.Lists(m_Scars);
    layout.Values(m_Mood, Hooked{m_Health, &Creature::OnHealthChanged});
}

void Creature::OnHealthChanged(std::uint32_t health) {
    // The field comes first and the argument second: a field of 1 and an argument of 5 add
    // "health:1>5 ".
    m_Story += "health:" + std::to_string(m_Health) + ">" + std::to_string(health) + " ";
}

void Creature::OnStartClient() {
    m_Story += Network::LocalPlayer() ? "client(after the player) " : "client ";
}

void Creature::OnStartLocalPlayer() {
    m_Story += "local ";
}

void Creature::OnRpcShout(const NullableString& text) {
    m_Story += "shout:" + text + " ";
}

void Hero::DeclareState(SyncLayout& layout) {
    // Comes first, so that the inherited state precedes the bag and the two values in the layout.
    Creature::DeclareState(layout);
    layout.Lists(m_Bag);
    if (m_SharesBits) layout.RestartBits();
    layout.Values(m_Rival, m_Motto);
}

}  // namespace ebrin
