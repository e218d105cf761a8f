/*
 * Pins the wire format byte by byte, since both ends of a connection must agree on it. Values are
 * compared with their expected bytes in hexadecimal, and malformed bytes must raise WireError
 * instead of yielding a value. The writer is held to the same limits as the reader, so that it
 * does not send what a peer would refuse.
 */
#include "engine/net/wire/NetCodec.h"
#include "engine/net/wire/WireError.h"
#include "tests/support/Wire.h"

namespace ebrin {

TEST(NetCodec, PackedIntegersTakeTheShortestForm) {
    // Up to 240 the byte is the value. F1 to F8 add one byte: F8 FF is 240 + 7 * 256 + 255 = 2287.
    // F9 adds two bytes, high byte first, holding the value less 2288: 0x8000 - 2288 is 0x7710.
    // From FA on the plain value follows, low byte first, in 3 to 8 bytes.
    const std::pair<std::uint64_t, const char*> unsignedCases[] = {
        {0, "00"},
        {240, "F0"},
        {241, "F1 01"},
        {2287, "F8 FF"},
        {2288, "F9 00 00"},
        {0x8000, "F9 77 10"},
        {67823, "F9 FF FF"},
        {67824, "FA F0 08 01"},
        {16777215, "FA FF FF FF"},
        {16777216, "FB 00 00 00 01"},
        {4294967295, "FB FF FF FF FF"},
        {4294967296, "FC 00 00 00 00 01"},
        {UINT64_MAX, "FF FF FF FF FF FF FF FF FF"},
    };
    for (const auto& [value, bytes] : unsignedCases) ExpectCoding(value, bytes);

    // Signed values are folded so that small ones of either sign stay short: n becomes 2n, and a
    // negative n becomes -2n - 1. So 120 turns into 240 and still fits one byte, while -121 turns
    // into 241 and needs two.
    const std::pair<std::int32_t, const char*> signedCases[] = {
        {-1, "01"},
        {1, "02"},
        {120, "F0"},
        {-121, "F1 01"},
        {INT32_MAX, "FB FE FF FF FF"},
        {INT32_MIN, "FB FF FF FF FF"},
    };
    for (const auto& [value, bytes] : signedCases) ExpectCoding(value, bytes);
    ExpectCoding(std::int64_t{1} << 32, "FC 00 00 00 00 02");
    ExpectCoding<std::int64_t>(INT64_MIN, "FF FF FF FF FF FF FF FF FF");
}

TEST(NetCodec, FixedWidthValuesAreLittleEndian) {
    ExpectCoding<std::uint16_t>(0x1234, "34 12");
    ExpectCoding<std::int8_t>(-1, "FF");
    ExpectCoding(1.0, "00 00 00 00 00 00 F0 3F");
    ExpectCoding(Vec2(1, 2.5f), "00 00 80 3F 00 00 20 40");
    // A byte other than 0 and 1 still reads as true.
    EXPECT_TRUE(Decode<bool>("02"));
}

TEST(NetCodec, NullStaysApartFromEmpty) {
    // Strings carry their length plus 1 in two bytes, low byte first, which leaves 0 for null:
    // "abc" is written as 4. Byte arrays do the same with a packed integer.
    ExpectCoding(NullableString(), "00 00");
    ExpectCoding(NullableString(""), "01 00");
    ExpectCoding(NullableString("abc"), "04 00 61 62 63");
    ExpectCoding(NullableArray<std::uint8_t>(), "00");
    ExpectCoding(NullableArray<std::uint8_t>::Empty(), "01");
    ExpectCoding(NullableArray<std::uint8_t>{7, 8, 9}, "04 07 08 09");
    // Other arrays carry a signed count, where -1 means null and is folded to 01. Three elements
    // are folded to 06. The last check reads 03, which is -2, as null too.
    ExpectCoding(NullableArray<std::int32_t>(), "01");
    ExpectCoding(NullableArray<std::int32_t>::Empty(), "00");
    ExpectCoding(NullableArray<std::int32_t>{1, 2, -1}, "06 02 04 01");
    EXPECT_TRUE(Decode<NullableArray<std::int32_t>>("03").IsNull());
}

TEST(NetCodec, RefusesBytesThatHoldNoValue) {
    EXPECT_THROW(Decode<std::uint32_t>("F9 00"), WireError);
    // The bytes are complete, but 4294967296 does not fit into 32 bits.
    EXPECT_THROW(Decode<std::uint32_t>("FC 00 00 00 00 01"), WireError);
    EXPECT_THROW(Decode<NullableString>("05 00 61 62 63"), WireError);
    // C3 opens a two-byte UTF-8 sequence that 28 cannot continue.
    EXPECT_THROW(Decode<NullableString>("03 00 C3 28"), WireError);
    // The prefix 0x8001 announces 32768 bytes and all of them follow, so it is the length alone
    // that is refused.
    EXPECT_THROW(Decode<NullableString>("01 80" + std::string(std::size_t{2} * 32768, '4')), WireError);
    // The count claims billions of elements with one byte left, so it must be checked against the
    // input and not trusted for an allocation.
    EXPECT_THROW(Decode<NullableArray<std::uint8_t>>("FB FF FF FF FF 00"), WireError);
    EXPECT_THROW(Decode<NullableArray<double>>("FB FE FF FF FF 00"), WireError);
}

TEST(NetCodec, RefusesTextsThatHaveNoCoding) {
    NetworkWriter writer;
    EXPECT_THROW(writer.WriteString(std::string(32768, 'a')), WireError);
    // These bytes would encode the surrogate U+D800, which valid UTF-8 excludes.
    EXPECT_THROW(writer.WriteString("\xED\xA0\x80"), WireError);
    // The checks come before the first byte is written, so a refused text leaves the writer as it
    // was.
    EXPECT_TRUE(writer.Written().empty());

    writer.WriteString(std::string(32767, 'a'));
    // The longest text has 32767 bytes; plus 1 that is 0x8000, low byte first.
    EXPECT_EQ(ToHex(writer.Written().first(2)), "0080");
    EXPECT_EQ(NetworkReader(writer.Written()).ReadString()->size(), 32767u);
}

}  // namespace ebrin
