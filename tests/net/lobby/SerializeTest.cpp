/*
 * Checks the codec of the lobby's packets against streams from a standard serializer, against its
 * own output and against broken streams written by hand in hexadecimal. DecodeOne and FieldsOf
 * turn a stream into JSON that can be compared with the recorded fields. TextHex, RootWith and
 * StreamOf put together the records of a stream, each number in them with its lowest byte first,
 * and Refusal returns the reason printed for a payload that is not read.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "net/lobby/packets/Serialize.h"
#include "sandbox/lobby/PacketJson.h"
#include "tests/support/LobbyVectors.h"

namespace ebrin {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Throws when the stream is refused or holds no packet, which fails the calling test.
AnyPacket DecodeOne(ByteView stream) {
    return Serialize::fromBytes(stream).value().at(0);
}

json FieldsOf(const AnyPacket& packet) {
    return json::parse(sandbox::PacketToJson(packet));
}

/// Why the payload is refused; empty when it is read.
std::string Refusal(ByteView payload) {
    // The reason goes to standard output and is not returned, so it has to be captured. The
    // capture ends before the check below, which leaves a failure of that check visible.
    testing::internal::CaptureStdout();
    const bool read = Serialize::fromBytes(payload).has_value();
    std::string output = testing::internal::GetCapturedStdout();
    // A reason has to be printed exactly when nothing is read, so silence on a refusal fails as
    // much as a message on success.
    EXPECT_EQ(output.starts_with("Failed to serialize. Reason: "), !read);
    return output;
}

// The length goes before the text as a single byte, so "text" begins with 04. Lengths are stored
// seven bits to a byte, which makes this right only up to 127. Longer texts have their length
// written out by hand: e807 is 0x68 + 7 * 128 = 1000.
std::string TextHex(std::string_view text) {
    return fmt::format("{:02x}{} ", text.size(), ToHex(AsBytes(text)));
}

std::string Repeated(std::string_view hex, int count) {
    std::string all;
    while (count-- > 0) all += hex;
    return all;
}

/// A stream around records in hexadecimal. The root's id is 1.
Bytes StreamOf(const std::string& records) {
    return FromHex("00 01000000 ffffffff 01000000 00000000 " + records + " 0b").value();
}

/// The head of object 1, whose one member may hold any record.
std::string RootWith(std::string_view className, std::string_view member) {
    // Stops right before the member's value, so the caller appends the record that is to stand
    // there, such as 0a for null or another RootWith for a nested object.
    return "05 01000000 " + TextHex(className) + "01000000 " + TextHex(member) + "02 02000000 ";
}

/// The standard serializer writes equal texts once, and a pair with two members where we write four.
bool WeWriteItDifferently(const json& fields) {
    std::set<std::string> texts;
    // Needs a name of its own, because items() only refers to the object it walks and would
    // outlive a temporary.
    const json leaves = fields.flatten();
    for (const auto& [path, value] : leaves.items()) {
        // With {"a": "x", "b": "x"} the second insert finds "x" already there, and the stream
        // counts as different.
        if (path.ends_with("/Item1") || (value.is_string() && !texts.insert(value).second)) return true;
    }
    return false;
}

TEST(LobbyCodec, ReadsAndWritesWhatAStandardSerializerDoes) {
    std::set<std::string> classesWrittenAlike;
    for (const auto& [className, fields, stream] : ReadLobbyVectors()) {
        SCOPED_TRACE(className);
        const AnyPacket packet = DecodeOne(stream);
        EXPECT_EQ(packet.Class().Name(), className);
        EXPECT_EQ(packet.Class().m_Id, fields["m_MsgId"]);
        EXPECT_EQ(FieldsOf(packet), fields);

        const Bytes ours = Serialize::ToByte(packet.Class(), packet.Base());
        // Our own bytes are read back for every class, also for those whose bytes may differ from
        // the recorded ones.
        EXPECT_EQ(FieldsOf(DecodeOne(ours)), fields);
        if (WeWriteItDifferently(fields)) continue;
        EXPECT_EQ(ToHex(ours), ToHex(stream));
        classesWrittenAlike.insert(className);
    }
    // Keeps the skip above honest: if more classes were passed over, the byte comparison would
    // quietly cover less.
    EXPECT_EQ(classesWrittenAlike.size(), 80u);
}

TEST(LobbyCodec, APairIsWrittenUnderBothSpellingsAndReadUnderEither) {
    const RequestBuyShopClient order{.m_BuyInfo = {{7, 2}, {9, 1}}};
    const std::string stream(AsText(Serialize::ToByte(order)));
    // Spoils one spelling at a time, so the order can only come from the other. The 5 is the
    // length byte of "Item1", which keeps the first search from touching "m_Item1". The
    // replacements are equally long, so every length in the stream stays true.
    for (const auto& [name, unknown] : {std::pair{"\5Item", "\5Junk"}, {"m_Item", "m_Junk"}}) {
        ASSERT_THAT(stream, HasSubstr(name));
        EXPECT_EQ(*DecodeOne(AsBytes(ReplaceAll(stream, name, unknown))).As<RequestBuyShopClient>(), order);
    }
}

TEST(LobbyCodec, APayloadGivesAllItsPacketsOrNone) {
    Bytes payload = Serialize::ToByte(PingMsg());
    const std::size_t firstSize = payload.size();
    std::ranges::copy(Serialize::ToByte(ErrorMsg{.text = "late"}), std::back_inserter(payload));
    const std::vector<AnyPacket> packets = Serialize::fromBytes(payload).value();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_TRUE(packets[0].As<PingMsg>());
    EXPECT_EQ(packets[1].As<ErrorMsg>()->text, "late");

    // Cuts the payload at every place. Only the cut right after the first packet leaves a whole
    // payload. Any later one must refuse everything, although the first packet is complete.
    for (std::size_t size = 1; size < payload.size(); ++size) {
        EXPECT_EQ(Refusal(ByteView(payload).first(size)).empty(), size == firstSize) << size;
    }
}

TEST(LobbyCodec, MatchesMembersByNameWithOrWithoutTheirTypes) {
    const std::string names = TextHex("CharacterSelectMsg") + "02000000 " + TextHex("m_MsgId") + TextHex("m_Index");
    // Record 05 lists the member types, here a 16-bit and a 32-bit number, while record 03 leaves
    // them out. The reader then has to take the widths from the packet's own members to find 5
    // behind the two bytes e903.
    for (const std::string& head : {"05 01000000 " + names + "0000 0708", "03 01000000 " + names}) {
        const AnyPacket packet = DecodeOne(StreamOf(head + " 02000000 e903 05000000"));
        EXPECT_EQ(*packet.As<CharacterSelectMsg>(), CharacterSelectMsg{.m_Index = 5});
    }
}

TEST(LobbyCodec, RefusesHostileStreams) {
    const std::string names = RootWith("CharactersAvailableMsg", "m_CharacterNames");
    // A text of 1000 characters at the end of the stream. With it, even the last array of 1000
    // elements claims no more than the bytes that follow, so that case is refused for its total
    // and not for a single count.
    const std::string filler = " 06 09000000 e807 " + Repeated("78", 1000);
    // Each stream is built to fail for the one reason beside it. The last two stay small but
    // unfold: 1000 arrays of 1000 nulls make a million elements out of 14 bytes each, and 1000
    // references to one text of 10000 characters stand for ten million. The length ffffffff07 is
    // 2147483647, far beyond the end of its stream.
    const std::pair<std::string, const char*> cases[] = {
        {RootWith("LoginDatas", "m_Pwd") + "0a", "'LoginDatas' is not accepted"},
        {RootWith("PingMsg", "extra") + RootWith("Process", "x") + "0a", "'Process' is not accepted"},
        {names + "07 03000000 00 01000000 00000000 03" + TextHex("Process[]"), "'Process' is not accepted"},
        {RootWith("ServerDefinition", "m_Ip") + "0a", "not a packet"},
        {"0a", "the root is null"},
        {"05 01000000 " + TextHex("PingMsg") + "ffffff7f", "exceeds the bytes"},
        {names + "11 03000000 ffffff7f 0e ffffff7f", "exceeds the bytes"},
        {names + "11 03000000 02000000 0e ffffff7f", "longer than its array"},
        {RootWith("ErrorMsg", "text") + "06 03000000 ffffffff07", "cut short"},
        {names + "09 07000000", "leads nowhere"},
        {names + "09 01000000", "not of the expected type"},
        {names + "11 03000000 01000000 09 03000000", "not of the expected type"},
        {names + Repeated("01 03000000 01000000 ", 1000) + "0a", "nested too deeply"},
        {names + "0a" + Repeated(" 11 03000000 e8030000 0e e8030000", 1000) + filler, "far more than its size"},
        {names + "11 03000000 e8030000 " + Repeated("09 04000000 ", 1000) + "06 04000000 904e " + Repeated("78", 10000),
         "far more than its size"},
    };
    for (const auto& [records, reason] : cases) {
        EXPECT_THAT(Refusal(StreamOf(records)), HasSubstr(reason)) << records.substr(0, 200);
    }
}

}  // namespace
}  // namespace ebrin
