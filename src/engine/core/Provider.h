#pragma once

#include "engine/core/Ref.h"

namespace ebrin {

/// Leads to the component of a higher layer that implements an interface, for as long as that component lives.
template <class Interface>
class Provider {
public:
    template <std::derived_from<Interface> Implementor>
    void Set(Implementor* implementor) {
        m_Owner = implementor;
        m_Interface = implementor;
    }

    /// Null when there is none.
    Interface* Get() const { return m_Owner ? m_Interface : nullptr; }

private:
    AnyRef m_Owner;
    Interface* m_Interface = nullptr;
};

}  // namespace ebrin
