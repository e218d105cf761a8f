/*
 * Checks how a replicated list is written and read back, both whole and as a series of operations.
 * The full form holds the elements and then the number of recorded operations already contained in
 * them; the reader passes over that many when the next delta arrives. Hexadecimal input stands for
 * the sending peer, and a listener records what the list announces while it applies it.
 */
#include <gmock/gmock.h>

#include "engine/net/sync/SyncList.h"
#include "tests/support/Wire.h"

namespace ebrin {
namespace {

using testing::ElementsAre;

class SyncListTest : public testing::Test {
protected:
    void ReadFull(std::string_view digits) { Read(digits, &SyncList<std::uint32_t>::ReadFull); }
    void ReadDelta(std::string_view digits) { Read(digits, &SyncList<std::uint32_t>::ReadDelta); }

    // Both forms must use up their input to the last byte, as leftovers would be read as part of
    // whatever follows. When the read throws, this check is not reached.
    void Read(std::string_view digits, auto form) {
        const Bytes bytes = Hex(digits);
        NetworkReader reader(bytes);
        (m_List.*form)(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
    }

    SyncList<std::uint32_t> m_List;
    std::vector<std::array<int, 3>> m_Notices;
    // Declared after the list and the notices, so it is destroyed before them.
    Subscription m_Listener = m_List.Changed.Subscribe([this](SyncListOperation operation, int index, int element) {
        m_Notices.push_back({ToUnderlying(operation), index, element});
    });
};

TEST_F(SyncListTest, WritesWhatItHoldsAndWhatWasDoneToIt) {
    m_List.Add(5);
    // Drops the record of adding 5 but keeps the element, so 5 is in the full form and not in the
    // delta.
    m_List.ForgetChanges();
    m_List.Add(300);
    NetworkWriter full;
    m_List.WriteFull(full);
    // Two elements, 5 and 300 (F1 3C is 240 + 60), then 1 for the recorded Add of 300.
    EXPECT_EQ(ToHex(full.Written()), ToHex(Hex("02 05 F1 3C 01")));

    m_List.Insert(2, 7);
    // Setting the value already there records nothing, whereas Update below is recorded even
    // though the value is equal.
    m_List.Set(0, 5);
    m_List.Set(0, 6);
    m_List.Update(0, 6);
    EXPECT_FALSE(m_List.Remove(99));
    EXPECT_TRUE(m_List.Remove(7));
    m_List.RemoveAt(1);
    m_List.Clear();
    NetworkWriter delta;
    m_List.WriteDelta(delta);
    // Seven operations, each a code and its operands. Remove is sent by value (03 07), RemoveAt by
    // index (04 01). The failed removal of 99 leaves no trace.
    EXPECT_EQ(ToHex(delta.Written()), ToHex(Hex("07  00 F1 3C  02 02 07  05 00 06  06 00 06  03 07  04 01  01")));
}

TEST_F(SyncListTest, AppliesAndAnnouncesEachReceivedOperation) {
    ReadFull("03 0A 0B 0C 00");
    // From 10, 11, 12 the list goes to 10, 12, then 10, 12, 13, then 9, 10, 12, 13. Removing 99
    // changes nothing, code 07 is passed over, 12 goes, and index 1 becomes 1.
    ReadDelta("07  04 01  00 0D  02 00 09  03 63  07  03 0C  05 01 01");

    EXPECT_THAT(m_List.Elements(), ElementsAre(9, 1, 13));
    // A removal by value is announced with index 0 wherever the element stood, and even when it
    // was absent. The unknown code 07 is not announced.
    const std::vector<std::array<int, 3>> expected = {{4, 1, 11}, {0, 2, 13}, {2, 0, 9},
                                                      {3, 0, 99}, {3, 0, 12}, {5, 1, 1}};
    EXPECT_EQ(m_Notices, expected);
}

TEST_F(SyncListTest, SkipsTheOperationsThatTheFullFormAlreadyHeld) {
    // The last 02 says that two operations of the coming delta are already in the elements.
    // Applying them again would double 1 and 2.
    ReadFull("02 01 02 02");
    ReadDelta("03  00 01  00 02  00 03");

    EXPECT_THAT(m_List.Elements(), ElementsAre(1, 2, 3));
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(SyncListTest, AnIndexOutsideTheListEndsTheReadAndKeepsWhatCameBefore) {
    ReadFull("00 00");
    // Adding 1 works; index 1 is then just past the end of a list of one, so the read stops there
    // with the 1 kept.
    EXPECT_THROW(ReadDelta("02  00 01  04 01"), WireError);
    EXPECT_THROW(ReadDelta("01  02 02 09"), WireError);
    EXPECT_THROW(ReadDelta("01  05 FB FF FF FF FF 09"), WireError);
    EXPECT_THAT(m_List.Elements(), ElementsAre(1));
}

TEST_F(SyncListTest, AReceivedListTakesALocalChangeAndThenFails) {
    ReadFull("00 00");
    // Reading has made this a received list. A local Add throws only after the element is in, with
    // nothing announced or recorded for sending.
    EXPECT_THROW(m_List.Add(4), std::logic_error);

    EXPECT_THAT(m_List.Elements(), ElementsAre(4));
    EXPECT_FALSE(m_List.HasChanges());
    EXPECT_TRUE(m_Notices.empty());
}

}  // namespace
}  // namespace ebrin
