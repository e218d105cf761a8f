#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ebrin {

/// Whatever a Ref can point to: scene objects and their components. Main thread only.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() { Expire(); }

    /// Never given twice in a process, and never 0.
    std::uint32_t InstanceId() const { return m_InstanceId; }

    /// How a log line names it.
    virtual std::string Describe() const = 0;

protected:
    Referent();

    /// From here on every Ref to it tests false.
    void Expire();

private:
    friend class AnyRef;

    struct Slot {
        Referent* m_Target = nullptr;
        std::uint32_t m_InstanceId = 0;
        std::uint32_t m_NextFree = 0;
    };

    static Slot m_NoSlot;
    static Slot* m_Slots;
    std::uint32_t m_Slot;
    std::uint32_t m_InstanceId;
};

/// What every Ref<T> is made of.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Referent* target) {
        if (!target) return;
        m_Slot = target->m_Slot;
        m_InstanceId = target->m_InstanceId;
    }

    Referent* Target() const {
        const Referent::Slot& slot = Referent::m_Slots[m_Slot];
        return slot.m_InstanceId == m_InstanceId ? slot.m_Target : nullptr;
    }

    explicit operator bool() const { return Target() != nullptr; }

    /// Tells a handle whose target is gone from one that never had any.
    bool WasDestroyed() const { return m_InstanceId != 0 && !Target(); }

    /// Stays the same after the target is gone, so a handle can be the key of a map.
    std::uint32_t InstanceId() const { return m_InstanceId; }

protected:
    [[noreturn]] void ThrowUnusable() const;

private:
    std::uint32_t m_Slot = 0;
    std::uint32_t m_InstanceId = 0;
};

/// A handle that owns nothing. It tests false once its target is destroyed, and throws when it is used then.
/// T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref : public AnyRef {
public:
    using Pointee = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    template <std::derived_from<Referent> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : AnyRef(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        ThrowUnusable();
    }

    /// The same target as a more derived class, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// Handles are equal when they lead to the same place, so a destroyed target equals none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Referent* other) const { return Target() == other; }
};

template <class T>
Ref(T*) -> Ref<T>;

/// A scene field that may be left unset. The packer insists on every plain Ref of a field list.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Orders handles by age, for `std::map<Ref<T>, V, ByInstanceId>`; keys keep their place after their target is gone.
struct ByInstanceId {
    bool operator()(const AnyRef& a, const AnyRef& b) const { return a.InstanceId() < b.InstanceId(); }
};

}  // namespace ebrin
