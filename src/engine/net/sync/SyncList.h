#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/core/Signal.h"
#include "engine/net/wire/NetCodec.h"
#include "engine/net/wire/WireError.h"

namespace ebrin {

/// The values are the codes on the wire.
enum class SyncListOperation : std::uint8_t { Add, Clear, Insert, Remove, RemoveAt, Set, Update };

/// A list that the server changes and its observers follow. A copy that was read from the wire is read-only: a change
/// to it is carried out and then throws. Every index is checked.
template <class T>
class SyncList {
public:
    using Operation = SyncListOperation;
    using value_type = T;

    /// (operation, index, element) after each change, but not when the whole list arrives.
    Signal<Operation, int, T> Changed;

    const std::vector<T>& Elements() const { return m_Elements; }
    const T& operator[](int index) const { return m_Elements.at(index); }
    int Count() const { return static_cast<int>(m_Elements.size()); }
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }
    std::size_t size() const { return m_Elements.size(); }
    bool empty() const { return m_Elements.empty(); }
    auto begin() const { return m_Elements.begin(); }
    auto end() const { return m_Elements.end(); }

    /// -1 when there is none.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    int IndexOf(const T& element) const {
        return FindIndex([&](const T& other) { return other == element; });
    }
    bool Contains(const T& element) const { return IndexOf(element) >= 0; }

    void Add(T element) { Perform({Operation::Add, 0, std::move(element)}); }
    void Clear() { Perform({Operation::Clear}); }
    void Insert(int index, T element) { Perform({Operation::Insert, index, std::move(element)}); }
    void RemoveAt(int index) { Perform({Operation::RemoveAt, index}); }

    /// Removes the first equal element.
    bool Remove(T element) {
        if (!Contains(element)) return false;
        Perform({Operation::Remove, 0, std::move(element)});
        return true;
    }

    /// An equal element changes nothing.
    void Set(int index, T element) {
        if (!((*this)[index] == element)) Perform({Operation::Set, index, std::move(element)});
    }

    /// Stores and sends the element even when it counts as equal, as a quest does that has made progress.
    void Update(int index, T element) { Perform({Operation::Update, index, std::move(element)}); }

    bool HasChanges() const { return !m_Log.empty(); }
    void ForgetChanges() { m_Log.clear(); }

    void WriteFull(NetworkWriter& writer) const {
        writer.WritePacked(m_Elements.size());
        for (const T& element : m_Elements) NetCodec::Write(writer, element);
        writer.WritePacked(m_Log.size());
    }

    void WriteDelta(NetworkWriter& writer) const {
        writer.WritePacked(m_Log.size());
        for (const Change& change : m_Log) {
            NetCodec::Write(writer, change.m_Operation);
            if (change.CarriesIndex()) writer.WritePacked(change.m_Index);
            if (change.CarriesElement()) NetCodec::Write(writer, change.m_Element);
        }
    }

    void ReadFull(NetworkReader& reader) {
        m_ReadOnly = true;
        const std::uint32_t count = reader.ReadPacked32();
        m_Elements.clear();
        m_Log.clear();
        reader.Require(count);
        while (m_Elements.size() < count) m_Elements.push_back(NetCodec::Read<T>(reader));
        m_ChangesToSkip = reader.ReadPacked32();
    }

    void ReadDelta(NetworkReader& reader) {
        m_ReadOnly = true;
        for (std::uint32_t left = reader.ReadPacked32(); left > 0; --left) {
            Change change{NetCodec::Read<Operation>(reader)};
            if (change.CarriesIndex()) change.m_Index = static_cast<int>(reader.ReadPacked32());
            if (change.CarriesElement()) change.m_Element = NetCodec::Read<T>(reader);

            if (m_ChangesToSkip > 0) {
                --m_ChangesToSkip;
            } else if (change.m_Operation <= Operation::Update) {
                if (!Fits(change)) throw WireError("a list operation lies outside its list");
                Apply(change);
                Changed.Emit(change.m_Operation, change.m_Index, change.m_Element);
            }
        }
    }

private:
    struct Change {
        Operation m_Operation = Operation::Add;
        int m_Index = 0;
        T m_Element{};

        bool CarriesIndex() const {
            return m_Operation >= Operation::Insert && m_Operation <= Operation::Update &&
                   m_Operation != Operation::Remove;
        }
        bool CarriesElement() const {
            return m_Operation <= Operation::Update && m_Operation != Operation::Clear &&
                   m_Operation != Operation::RemoveAt;
        }
    };

    bool Fits(const Change& change) const {
        if (change.m_Operation == Operation::Insert && change.m_Index == Count()) return true;
        return !change.CarriesIndex() || IsIndex(change.m_Index);
    }

    /// Also fills in what the listeners are told and the wire does not carry.
    void Apply(Change& change) {
        const auto place = m_Elements.begin() + change.m_Index;
        switch (change.m_Operation) {
            case Operation::Add:
                change.m_Index = Count();
                m_Elements.push_back(change.m_Element);
                break;
            case Operation::Clear: m_Elements.clear(); break;
            case Operation::Insert: m_Elements.insert(place, change.m_Element); break;
            case Operation::Remove:
                if (const int index = IndexOf(change.m_Element); index >= 0) m_Elements.erase(begin() + index);
                break;
            case Operation::RemoveAt:
                change.m_Element = std::move(*place);
                m_Elements.erase(place);
                break;
            case Operation::Set:
            case Operation::Update: *place = change.m_Element; break;
        }
    }

    void Perform(Change change) {
        if (!Fits(change)) throw std::out_of_range("an index lies outside its synchronised list");
        Apply(change);
        if (m_ReadOnly) throw std::logic_error("only the server may change a synchronised list");
        m_Log.push_back(change);
        Changed.Emit(change.m_Operation, change.m_Index, change.m_Element);
    }

    std::vector<T> m_Elements;
    std::vector<Change> m_Log;
    /// The changes that were still on their way when the whole list was written, and are already part of it.
    std::uint32_t m_ChangesToSkip = 0;
    bool m_ReadOnly = false;
};

}  // namespace ebrin
