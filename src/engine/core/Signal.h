#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace ebrin {

/// Keeps a listener that no component owns connected for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// A typed notice. Listeners run in the order they connected, and may connect, disconnect or destroy the signal
/// meanwhile. One that throws is logged and the others still run. Main thread only.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listens until `owner` is destroyed. `listener` is a callable or a member function of the owner.
    template <class Owner, class Listener>
    void Connect(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Add({[owner, listener](const Args&... args) { (owner->*listener)(args...); }, owner});
        } else {
            Add({std::move(listener), owner});
        }
    }

    /// Listens until the result is dropped.
    [[nodiscard]] Subscription Subscribe(Callback listener) {
        Subscription subscription = std::make_shared<char>();
        Add({std::move(listener), {}, subscription});
        return subscription;
    }

    void Disconnect(const Referent* owner) {
        for (const auto& entry : m_Entries) {
            if (entry->m_Owner.Target() == owner) entry->m_Owner = {};
        }
    }

    void DisconnectAll() {
        for (const auto& entry : m_Entries) {
            entry->m_Owner = {};
            entry->m_Subscription.reset();
        }
        m_Entries.clear();
    }

    bool HasListeners() const {
        return std::ranges::any_of(m_Entries, [](const auto& entry) { return entry->IsConnected(); });
    }

    void Emit(const Args&... args) const {
        for (const auto entries = m_Entries; const auto& entry : entries) {
            if (entry->IsConnected()) Guarded(entry->m_Owner.Target(), [&] { entry->m_Callback(args...); });
        }
    }

private:
    struct Entry {
        Callback m_Callback;
        AnyRef m_Owner;
        std::weak_ptr<void> m_Subscription;

        bool IsConnected() const { return m_Owner || !m_Subscription.expired(); }
    };

    void Add(Entry entry) {
        std::erase_if(m_Entries, [](const auto& old) { return !old->IsConnected(); });
        m_Entries.push_back(std::make_shared<Entry>(std::move(entry)));
    }

    std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace ebrin
