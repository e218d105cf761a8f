/*
 * Declares two components, one derived from the other, whose synchronised lists and values, remote
 * calls and start hooks let a test watch the link at work. The derived one adds its own state
 * after the base's and takes its spawn key from plain fields. A template with further networked
 * components lets a test cover several on one object.
 */
#pragma once

#include "engine/net/NetRef.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/net/sync/SyncList.h"
#include "net/components/NetworkBehaviourNonAlloc.h"
#include "net/components/Spawnable.h"

// Networked components for tests of the link itself.

namespace ebrin {

class Creature : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(Creature, NetworkBehaviourNonAlloc)

    BROADCAST_CALL(RpcShout, NullableString text);

    void OnCreate() override { m_Story += "create "; }
    void OnRpcShout(const NullableString& text);

    SyncList<std::uint32_t> m_Scars;
    std::uint8_t m_Mood = 0;
    std::uint32_t m_Health = 1;
    /// What has happened to it, in order.
    std::string m_Story;

protected:
    // Protected and not private, because the derived override calls it before it declares its own
    // state.
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;

private:
    void OnHealthChanged(std::uint32_t health);
};

class Hero : public Creature, public Spawnable {
public:
    COMPONENT(Hero, Creature, m_SharesBits, m_Kind, m_Id)

    COMMAND(CmdGive, NetRef receiver, std::int32_t amount);
    TARGETED_CALL(TargetWhisper, NullableString text);

    // Built from the fields at each call, so a later change to m_Kind or m_Id changes the key.
    Key SpawnKey() const override { return {m_Kind, m_Id}; }

    SyncList<std::int32_t> m_Bag;
    NetRef m_Rival;
    NullableString m_Motto;
    // Read while DeclareState() runs, so it must be set before then to have an effect.
    bool m_SharesBits = false;
    Kind m_Kind = Kind::Player;
    std::int32_t m_Id = 0;

private:
    void DeclareState(SyncLayout& layout) override;
};

/// Components 0 and 1 are for everyone, component 2 for the owner.
constexpr const char* kHeroTemplate = R"(<object name="Hero">
    <NetworkIdentity/><Hero/><NetworkName/><NetworkBehaviorUtilityInt m_SyncMode="Owner"/></object>)";

}  // namespace ebrin
