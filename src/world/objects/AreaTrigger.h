#pragma once

#include "net/components/Spawnable.h"
#include "world/entity/Entity.h"

namespace ebrin {

/// A zone that the server has placed, and through which it acts on those who enter.
class AreaTrigger : public Entity, public Spawnable {
public:
    COMPONENT(AreaTrigger, Entity, m_Id, m_SpellsOnSpawn, m_NeedOwner)

    std::uint32_t m_Id = 0;
    std::vector<std::uint32_t> m_SpellsOnSpawn;
    bool m_NeedOwner = false;

    Key SpawnKey() const override { return {Kind::AreaTrigger, m_Id}; }
    bool CanAttack(const Ref<Entity>&) const override { return false; }
    bool IsAlly(const Ref<Entity>&) const override { return true; }
    bool CanBeTarget() const override { return false; }
    bool CanBeSelected() const override { return false; }

private:
    void UpdateClient() override {}
};

}  // namespace ebrin
