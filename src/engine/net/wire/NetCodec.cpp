/*
 * Codes texts and byte arrays, where null and empty must stay apart on the wire. The writer sends
 * a length plus one, which leaves a length word of 0 free to mean null.
 */
#include "engine/net/wire/NetCodec.h"

namespace ebrin::NetCodec {

void Codec<NullableString>::Write(NetworkWriter& writer, const NullableString& text) {
    if (text.IsNull()) {
        // Sixteen bits wide, like the length word of WriteString; an empty text sends 1 instead.
        writer.WriteFixed(std::uint16_t{0});
    } else {
        writer.WriteString(text);
    }
}

NullableString Codec<NullableString>::Read(NetworkReader& reader) {
    const auto text = reader.ReadString();
    return text ? NullableString(*text) : NullableString();
}

std::string Codec<std::string>::Read(NetworkReader& reader) {
    // Copies the text out of the message, so the result may outlive it.
    return std::string(reader.ReadString().value_or(""));
}

void Codec<NullableArray<std::uint8_t>>::Write(NetworkWriter& writer, const NullableArray<std::uint8_t>& bytes) {
    if (bytes.IsNull()) {
        writer.WritePacked(0);
    } else {
        writer.WriteByteArray(bytes);
    }
}

NullableArray<std::uint8_t> Codec<NullableArray<std::uint8_t>>::Read(NetworkReader& reader) {
    const auto bytes = reader.ReadByteArray();
    if (!bytes) return {};
    return Bytes(bytes->begin(), bytes->end());
}

ByteView Codec<ByteView>::Read(NetworkReader& reader) {
    // A null array and an empty one both come back as an empty view.
    return reader.ReadByteArray().value_or(ByteView());
}

}  // namespace ebrin::NetCodec
