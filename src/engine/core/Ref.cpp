#include "engine/core/Ref.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace ebrin {
namespace {

// Slot 0 is where empty handles lead, and it ends the free list.
std::uint32_t firstFreeSlot = 0;
std::uint32_t lastInstanceId = 0;

}  // namespace

constinit Referent::Slot Referent::m_NoSlot;
constinit Referent::Slot* Referent::m_Slots = &m_NoSlot;

Referent::Referent() : m_Slot(firstFreeSlot), m_InstanceId(++lastInstanceId) {
    // Never destroyed, so that static handles stay safe to test during exit.
    static auto& table = *new std::vector<Slot>(1);

    if (m_Slot != 0) {
        firstFreeSlot = m_Slots[m_Slot].m_NextFree;
    } else {
        m_Slot = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
        m_Slots = table.data();
    }
    m_Slots[m_Slot] = {this, m_InstanceId};
}

void Referent::Expire() {
    if (m_Slots[m_Slot].m_InstanceId != m_InstanceId) return;
    m_Slots[m_Slot] = {.m_NextFree = std::exchange(firstFreeSlot, m_Slot)};
}

void AnyRef::ThrowUnusable() const {
    throw std::logic_error(WasDestroyed() ? "used a handle whose target is destroyed" : "used an empty handle");
}

}  // namespace ebrin
