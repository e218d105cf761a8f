#pragma once

#include <functional>

#include "engine/net/NetworkBehaviour.h"
#include "engine/net/sync/SyncList.h"

namespace ebrin {

/// A value with a change hook. On a client the hook is given every value received, before it is stored.
/// `Hook` is a callable or a member function of the component.
template <class T, class Hook>
struct Hooked {
    T& m_Value;
    Hook m_Hook;
};

template <class T, class Hook>
Hooked(T&, Hook) -> Hooked<T, Hook>;

/// Which fields of a networked component are synchronised, in wire order. They are plain fields: the server finds what
/// changed by comparing each with what it last sent.
///
///     void Chest::DeclareState(SyncLayout& layout) {
///         Entity::DeclareState(layout);
///         layout.Lists(m_Contents);
///         layout.Values(m_Owner, Hooked{m_IsOpen, &Chest::OnOpenChanged});
///     }
class SyncLayout {
public:
    explicit SyncLayout(NetworkBehaviour& component) : m_Component(component) {}

    template <class... Element>
    void Lists(SyncList<Element>&... lists) {
        (m_Lists.push_back(std::make_unique<ListOf<Element>>(lists)), ...);
    }

    /// The values of one class, which take the dirty bits after those of its base class.
    template <class... Field>
    void Values(Field&&... values) {
        m_Levels.emplace_back();
        (Add(values), ...);
    }

    /// For a component that writes its own state: a change of this value makes it send that state.
    template <class T>
    void Watch(const T& value) {
        m_Levels.emplace_back();
        Add(value, {});
    }

    /// Makes the next values take their dirty bits from the lowest again, sharing them with those before.
    void RestartBits() { m_NextBit = 1; }

    void Write(NetworkWriter& writer, bool initialState) const;
    void Read(NetworkReader& reader, bool initialState);
    bool HasChanges() const { return ListMask() != 0 || DirtyMask() != 0; }
    void ForgetChanges();

private:
    struct List {
        virtual ~List() = default;
        virtual void Write(NetworkWriter& writer, bool whole) const = 0;
        virtual void Read(NetworkReader& reader, bool whole) = 0;
        virtual bool HasChanges() const = 0;
        virtual void ForgetChanges() = 0;
    };

    template <class T>
    struct ListOf final : List {
        explicit ListOf(SyncList<T>& list) : m_List(list) {}
        void Write(NetworkWriter& writer, bool whole) const override {
            whole ? m_List.WriteFull(writer) : m_List.WriteDelta(writer);
        }
        void Read(NetworkReader& reader, bool whole) override {
            whole ? m_List.ReadFull(reader) : m_List.ReadDelta(reader);
        }
        bool HasChanges() const override { return m_List.HasChanges(); }
        void ForgetChanges() override { m_List.ForgetChanges(); }

        SyncList<T>& m_List;
    };

    struct Value {
        std::function<void(NetworkWriter&)> m_Write;
        std::function<void(NetworkReader&)> m_Read;
        std::uint64_t m_Bit = 0;
        Bytes m_LastSent;
    };

    template <class T>
    void Add(T& value) {
        Add(value, [&value](NetworkReader& reader) { value = NetCodec::Read<T>(reader); });
    }

    template <class T, class Hook>
    void Add(Hooked<T, Hook>& hooked) {
        Add(hooked.m_Value, [this, hooked](NetworkReader& reader) {
            T received = NetCodec::Read<T>(reader);
            Guarded(&m_Component, [&] { RunHook(hooked.m_Hook, received); });
            hooked.m_Value = std::move(received);
        });
    }

    template <class T>
    void Add(const T& value, std::function<void(NetworkReader&)> read) {
        Append({[&value](NetworkWriter& writer) { NetCodec::Write(writer, value); }, std::move(read)});
    }

    template <class Hook, class T>
    void RunHook(const Hook& hook, const T& value) {
        hook(value);
    }

    template <class Owner, class Method, class T>
    void RunHook(Method Owner::*hook, const T& value) {
        (static_cast<Owner&>(m_Component).*hook)(value);
    }

    void Append(Value value);
    std::uint64_t ListMask() const;
    std::uint64_t DirtyMask() const;

    NetworkBehaviour& m_Component;
    std::vector<std::unique_ptr<List>> m_Lists;
    std::vector<std::vector<Value>> m_Levels;
    std::uint64_t m_NextBit = 1;
};

}  // namespace ebrin
