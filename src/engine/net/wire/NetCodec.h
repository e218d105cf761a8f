/*
 * Chooses at compile time how each type is laid out on the wire. Write and Read hand a value to
 * the Codec specialization for its type, and those for records, arrays and enums call back into
 * Write and Read for their parts until a primitive of NetworkWriter or NetworkReader is reached.
 * No type tags are sent, so both ends must use the same types in the same order. Encode wraps this
 * up by turning a list of values into one block of bytes.
 */
#pragma once

#include <array>
#include <concepts>
#include <functional>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Nullable.h"
#include "engine/net/wire/NetworkReader.h"
#include "engine/net/wire/NetworkWriter.h"

/// The coding of every value on the map link follows from its type, and that of a record from its FIELDS.
namespace ebrin::NetCodec {

// Declared but not defined, so a type without a coding fails to compile.
template <class T>
struct Codec;

// The comma fold writes the values from left to right, and they must be read back in that order.
// With no values at all the writer goes unused, hence the attribute.
template <class... Values>
void Write([[maybe_unused]] NetworkWriter& writer, const Values&... values) {
    (Codec<Values>::Write(writer, values), ...);
}

template <class T>
T Read(NetworkReader& reader) {
    return Codec<T>::Read(reader);
}

template <class... Values>
Bytes Encode(const Values&... values) {
    NetworkWriter writer;
    Write(writer, values...);
    // The bytes are copied out because the writer's destructor takes its buffer back into the
    // pool.
    return {writer.Written().begin(), writer.Written().end()};
}

template <std::floating_point T>
struct Codec<T> {
    static void Write(NetworkWriter& writer, T value) { writer.WriteFixed(value); }
    static T Read(NetworkReader& reader) { return reader.ReadFixed<T>(); }
};

/// Integers of 8 and 16 bits go as they are; wider ones are packed.
template <std::integral T>
struct Codec<T> {
    // A uint16_t always takes two bytes. A uint32_t of 5 takes one, and an int32_t of -3 goes
    // zigzagged as 5, also in one.
    static void Write(NetworkWriter& writer, T value) {
        if constexpr (sizeof(T) <= 2) {
            writer.WriteFixed(value);
        } else if constexpr (std::is_signed_v<T>) {
            writer.WritePackedSigned(value);
        } else {
            writer.WritePacked(value);
        }
    }

    static T Read(NetworkReader& reader) {
        // Read as a number first, since copying a byte other than 0 or 1 straight into a bool
        // would be undefined.
        if constexpr (std::same_as<T, bool>) {
            return reader.ReadFixed<std::uint8_t>() != 0;
        } else if constexpr (sizeof(T) <= 2) {
            return reader.ReadFixed<T>();
        } else if constexpr (sizeof(T) == 4) {
            // A 32-bit field throws when the packed number is too big for it, instead of cutting
            // it off.
            return std::is_signed_v<T> ? T(reader.ReadPackedSigned32()) : T(reader.ReadPacked32());
        } else {
            return std::is_signed_v<T> ? T(reader.ReadPackedSigned64()) : T(reader.ReadPacked64());
        }
    }
};

template <Enum E>
struct Codec<E> {
    // The underlying type decides the size: an enum over uint8_t takes one byte, one over int is
    // packed. The call is qualified because a plain Write would find this member instead.
    static void Write(NetworkWriter& writer, E value) { NetCodec::Write(writer, ToUnderlying(value)); }
    static E Read(NetworkReader& reader) { return static_cast<E>(NetCodec::Read<std::underlying_type_t<E>>(reader)); }
};

template <FloatVector V>
struct Codec<V> {
    static void Write(NetworkWriter& writer, const V& vector) {
        for (int axis = 0; axis < V::length(); ++axis) writer.WriteFixed(vector[axis]);
    }

    static V Read(NetworkReader& reader) {
        V vector;
        for (int axis = 0; axis < V::length(); ++axis) vector[axis] = reader.ReadFixed<float>();
        return vector;
    }
};

/// A number that goes at its full width, unpacked.
template <class Number>
struct Fixed {
    // As Fixed<std::uint32_t>, 1 takes four bytes; as a plain std::uint32_t it would be packed
    // into one.
    Number m_Value = 0;
};

template <class Number>
struct Codec<Fixed<Number>> {
    static void Write(NetworkWriter& writer, Fixed<Number> number) { writer.WriteFixed(number.m_Value); }
    static Fixed<Number> Read(NetworkReader& reader) { return {reader.ReadFixed<Number>()}; }
};

template <>
struct Codec<NullableString> {
    static void Write(NetworkWriter& writer, const NullableString& text);
    static NullableString Read(NetworkReader& reader);
};

/// Never written as null, and empty when read from one.
template <>
struct Codec<std::string> {
    static void Write(NetworkWriter& writer, const std::string& text) { writer.WriteString(text); }
    static std::string Read(NetworkReader& reader);
};

// More specialized than the Codec for NullableArray<T>, so bytes go as one block behind an
// unsigned length plus one, not element by element behind a signed count.
template <>
struct Codec<NullableArray<std::uint8_t>> {
    static void Write(NetworkWriter& writer, const NullableArray<std::uint8_t>& bytes);
    static NullableArray<std::uint8_t> Read(NetworkReader& reader);
};

/// A byte array that stays in the message it was read from.
template <>
struct Codec<ByteView> {
    static void Write(NetworkWriter& writer, ByteView bytes) { writer.WriteByteArray(bytes); }
    static ByteView Read(NetworkReader& reader);
};

template <class T>
struct Codec<NullableArray<T>> {
    static void Write(NetworkWriter& writer, const NullableArray<T>& array) {
        // Null is -1, which zigzag turns into the byte 1. An empty array sends 0 and one of three
        // elements sends 6.
        writer.WritePackedSigned(array.IsNull() ? -1 : std::ssize(array));
        for (const T& element : array) NetCodec::Write(writer, element);
    }

    static NullableArray<T> Read(NetworkReader& reader) {
        const std::int32_t count = reader.ReadPackedSigned32();
        if (count < 0) return {};
        // Stops an impossible count before the loop: one of a million with ten bytes left throws
        // here.
        reader.Require(count);
        // Starts from Empty, so that a count of 0 does not come back as null.
        auto array = NullableArray<T>::Empty();
        for (std::int32_t i = 0; i < count; ++i) array.push_back(NetCodec::Read<T>(reader));
        return array;
    }
};

/// Both ends know the count, so only the elements go.
template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Write(NetworkWriter& writer, const std::array<T, Count>& array) {
        for (const T& element : array) NetCodec::Write(writer, element);
    }

    static std::array<T, Count> Read(NetworkReader& reader) {
        std::array<T, Count> array;
        for (T& element : array) element = NetCodec::Read<T>(reader);
        return array;
    }
};

template <Record T>
struct Codec<T> {
    static void Write(NetworkWriter& writer, const T& record) {
        // Fields go in the order in which ForEachField visits them, without names or a count.
        // Reordering, adding or removing one therefore changes the layout for both ends.
        ForEachField<T>([&](std::string_view, auto member) { NetCodec::Write(writer, record.*member); });
    }

    static T Read(NetworkReader& reader) {
        T record;
        ForEachField<T>([&](std::string_view, auto member) {
            // The type of record.*member is a reference, which must be stripped to find the Codec
            // of the field.
            record.*member = NetCodec::Read<std::remove_reference_t<decltype(record.*member)>>(reader);
        });
        return record;
    }
};

/// One storage with several views goes as each of them in turn. The last spans it all, so it is the one that stays.
template <class T>
requires requires(T overlay) {
    // Only checks that the call would compile; nothing is run, and std::identity merely stands in
    // as something callable.
    overlay.ForEachView(std::identity());
}
struct Codec<T> {
    static void Write(NetworkWriter& writer, const T& overlay) {
        T::ForEachView(
            [&]<class View>(std::type_identity<View>) { NetCodec::Write(writer, overlay.template As<View>()); });
    }

    static T Read(NetworkReader& reader) {
        T overlay;
        // Each Set writes over the storage that the view before it filled, but every view must
        // still be read to move the cursor past its bytes.
        T::ForEachView([&]<class View>(std::type_identity<View>) { overlay.Set(NetCodec::Read<View>(reader)); });
        return overlay;
    }
};

}  // namespace ebrin::NetCodec
