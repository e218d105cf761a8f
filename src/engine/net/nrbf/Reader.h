#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/nrbf/Binder.h"

namespace ebrin::nrbf {

/// Reads streams that lie back to back, each in two steps: `Next` checks it whole and indexes its records, then `Build`
/// follows the wanted type through them. So no stream can name what gets built, and a cycle in it leads nowhere. Time
/// and memory are bounded by the size of the input. Both steps throw `Error`.
class Reader {
public:
    /// Both must outlive the reader.
    Reader(ByteView input, const Binder& binder);

    bool AtEnd() const { return m_Input.empty(); }

    /// Gives the class of the stream's root, or null when the root is no class.
    const Type* Next();

    /// Fills a default-constructed object from that root. Members are matched by name; missing ones stay as they are.
    void Build(const Type& type, void* object);

private:
    struct Value {
        enum class Kind : std::uint8_t { Null, Reference, Primitive, String, Object, Array, PrimitiveArray };

        Kind m_Kind = Kind::Null;
        Primitive m_Primitive = Primitive::None;
        /// A length, or what a reference names, or an object's place in m_Layouts.
        std::uint32_t m_Number = 0;
        /// Where the members or elements begin in m_Values.
        std::size_t m_First = 0;
        const std::uint8_t* m_Bytes = nullptr;
    };

    /// A member as the stream declares it.
    struct Slot {
        const Member* m_Member = nullptr;
        BinaryType m_BinaryType = BinaryType::Object;
        Primitive m_Primitive = Primitive::None;
    };

    struct Layout {
        std::uint32_t m_Id = 0;
        const Type* m_Class = nullptr;
        std::size_t m_FirstSlot = 0;
        std::size_t m_SlotCount = 0;
    };

    struct Declaration {
        Primitive m_Primitive = Primitive::None;
        std::string_view m_ClassName;
    };

    struct Identified {
        std::uint32_t m_Id = 0;
        Value m_Value;
    };

    template <class T>
    T Take();
    const std::uint8_t* TakeBytes(std::size_t count);
    std::uint32_t TakeCount();
    std::string_view TakeText();
    RecordType TakeRecordType();
    Declaration TakeDeclaration(BinaryType type);

    Value ReadRecord(RecordType record, int depth);
    Value ReadIdentified(RecordType record, std::uint32_t id, int depth);
    std::uint32_t ReadLayout(RecordType record, std::uint32_t id);
    std::uint32_t FindLayout(std::uint32_t id) const;
    Value ReadObject(std::uint32_t layout, int depth);
    Value ReadArray(int depth);
    Value ReadElements(std::uint32_t count, int depth);
    Value ReadPrimitives(Value::Kind kind, Primitive primitive, std::uint32_t count);

    const Type& Bind(std::string_view className) const;
    std::size_t AddValues(std::size_t count);
    void Spend(std::size_t bytes);
    const Value& Resolve(std::uint32_t id) const;
    void Build(const Value& value, const Type& type, std::byte* object);
    void BuildArray(const Value& value, const Type& type, std::byte* object);

    ByteView m_Input;
    const Binder& m_Binder;
    std::size_t m_Budget;
    Value m_Root;
    std::vector<Value> m_Values;
    std::vector<Slot> m_Slots;
    std::vector<Layout> m_Layouts;
    std::vector<Identified> m_Identified;
};

}  // namespace ebrin::nrbf
