/*
 * Checks small helpers that need no scene: directions, a grid, a queue, lists, dice, the program's
 * role, digests and the layout of log records. The tests do not build on one another. Those of the
 * role and the log first set static state that the helpers read, namely the graphics device, the
 * bot flag and the clock. Where chance is involved, the number of rounds is high enough that a
 * fair helper practically cannot miss a result.
 */
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "foundation/collections/ConcurrentQueue.h"
#include "foundation/collections/Grid.h"
#include "foundation/collections/Lists.h"
#include "foundation/geometry/Angles.h"
#include "foundation/geometry/Directions.h"
#include "foundation/log/TovraConsole.h"
#include "foundation/runtime/Numbers.h"
#include "foundation/runtime/Role.h"
#include "foundation/runtime/Secrets.h"
#include "foundation/runtime/TimeOfDay.h"
#include "tests/support/TestLog.h"

namespace ebrin {

TEST(Directions, EverySnapAgreesOnTheEightDirections) {
    const Vec2 directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // The angle grows by 45 with each entry, so the list has to run counter-clockwise from the
    // right.
    for (float degrees = 0; const Vec2& expected : directions) {
        const Vec2 unit = Utils::DegreeToVector2(degrees);
        // The angle is measured from the first point to the second, here from (3, 3), and not from
        // the origin.
        EXPECT_NEAR(Utils::FullAngleInDeg({3, 3}, Vec2(3, 3) + expected), degrees, 1e-3);
        EXPECT_EQ(Utils::GetVectorWithFullAngle(degrees), expected) << degrees;
        EXPECT_EQ(Utils::GetNormalizedDirection(unit.x, unit.y), expected) << degrees;
        // Length does not matter: a vector of length 9 snaps to the same direction as a unit
        // vector.
        EXPECT_EQ(Utils::OrthonormalVector2WithDiagonal(unit * 9.0f), expected) << degrees;
        // Without diagonals the vertical part wins, so (1, 1) becomes (0, 1).
        EXPECT_EQ(Utils::OrthonormalVector2(unit), expected.y == 0 ? expected : Vec2(0, expected.y)) << degrees;
        degrees += 45;
    }
}

TEST(Directions, Boundaries) {
    // On the borders, 22.5 is still right, 67.5 is already up and 112.5 still up, while 157.5 and
    // 337.5 are diagonals. Angles outside the circle are not wrapped: -90 and 450 both give right.
    // NAN fails every comparison and ends as down.
    const std::pair<float, Vec2> angles[] = {{22.5f, kRight},   {67.5f, kUp},  {112.5f, kUp}, {157.5f, {-1, 1}},
                                             {337.5f, {1, -1}}, {-90, kRight}, {450, kRight}, {NAN, kDown}};
    for (const auto& [degrees, expected] : angles)
        EXPECT_EQ(Utils::GetVectorWithFullAngle(degrees), expected) << degrees;

    // A vector without direction still gets an answer, and not the same one from each helper: left
    // here, down in the next line.
    EXPECT_EQ(Utils::OrthonormalVector2({}), kLeft);
    EXPECT_EQ(Utils::GetNormalizedDirection(0, 0), kDown);
    EXPECT_EQ(Utils::GetDirectionWithVector({-1, 1e-6f}), Direction::Left);
    EXPECT_EQ(Utils::GetDirectionWithVector({1, 1}), Direction::Down);
    // Heading left, x 1 lies beyond x 2, and x 3 does not.
    EXPECT_TRUE(Utils::PointAlreadyPassed(kLeft, {2, 0}, {1, 0}));
    EXPECT_FALSE(Utils::PointAlreadyPassed(kLeft, {2, 0}, {3, 5}));
    // The range from 350 to 10 runs through 0, so its start is the greater number. 5 and 355 are
    // inside, 180 is not.
    EXPECT_TRUE(Utils::AngleIsInAngleRange(5, 350, 10));
    EXPECT_TRUE(Utils::AngleIsInAngleRange(355, 350, 10));
    EXPECT_FALSE(Utils::AngleIsInAngleRange(180, 350, 10));
}

TEST(Grid, NeighbourhoodsStayLive) {
    // Only the addresses count; the values are the same.
    const int near = 0, late = 0, far = 0;
    Grid<const int*> grid;
    grid.Add({1, 1}, &near);
    // The same item in two neighbouring cells must come out once. The null entry below must not
    // come out at all.
    grid.Add({0, 1}, &near);
    grid.Add({2, 0}, &far);
    grid.Add({0, 0}, nullptr);

    // The first call fills this in, and it is handed back on the next ones. What is added after it
    // was filled must still be found.
    const Grid<const int*>::Neighbourhood* kept = nullptr;
    EXPECT_EQ(grid.GetWithNeighbours({0, 0}, {0, 0}, kept), std::vector{&near});
    grid.Add({-1, -1}, &late);
    EXPECT_EQ(grid.GetWithNeighbours({0, 0}, {0, 0}, kept), (std::vector{&near, &late}));
    grid.Remove({1, 1}, &near);
    // The centre is now another cell, so what was kept for the old one must not be used. The item
    // left in (0, 1) is two columns away and out of reach.
    EXPECT_EQ(grid.GetWithNeighbours({2, 0}, {0, 0}, kept), std::vector{&far});
}

TEST(ConcurrentQueue, HandsEverythingOverInOrder) {
    constexpr int kCount = 5000;
    Collections::ConcurrentQueue<int> queue;
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);

    // Declared after the queue, so it is joined before the queue is destroyed, also when an
    // assertion leaves the test early.
    const std::jthread producer([&] {
        for (int i = 0; i < kCount; ++i) queue.Enqueue(i);
    });
    for (int next = 0; next < kCount;) {
        // This is the only thread that takes, so an entry that was counted is still there for
        // Dequeue, which throws on an empty queue.
        if (queue.Count() > 0) {
            ASSERT_EQ(queue.Dequeue(), next++);
        }
    }
}

TEST(Lists, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 500; ++i) {
        std::vector list{1, 2, 3};
        Extensions::Shuffle(list);
        ASSERT_FALSE(Extensions::HasDuplicates(list));
        orders.insert(list);
    }
    // Three values have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_TRUE(Extensions::HasDuplicates(std::vector{1, 2, 1}));
    // The result holds positions, not values.
    EXPECT_EQ(Utils::FindAllIndex(std::vector{1, 2, 1}, [](int value) { return value == 1; }), (std::vector{0, 2}));
}

TEST(Dice, IncludeBothBounds) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        // The range ends at the greatest 32-bit number, where an upper bound plus one would
        // overflow to 0.
        seen.insert(Utils::urand(UINT32_MAX - 2, UINT32_MAX));
        ASSERT_TRUE(Utils::roll100(100));
        // Nothing at or below zero may succeed, and a chance of 0.009 counts as none.
        ASSERT_FALSE(Utils::roll100(0) || Utils::roll100(-5) || Utils::roll100(0.009f));
    }
    EXPECT_EQ(seen, (std::set<std::uint32_t>{UINT32_MAX - 2, UINT32_MAX - 1, UINT32_MAX}));
}

// Without a graphics device the program takes itself for a server, unless the bot flag is set,
// which overrules that.
TEST(Role, ABotIsNeverAServer) {
    EXPECT_FALSE(Utils::IsServer());
    Device::SetHasGraphicsDevice(false);
    EXPECT_TRUE(Utils::IsServer());
    Utils::m_IsBot = true;
    EXPECT_FALSE(Utils::IsServer());
}

TEST(Secrets, MatchKnownDigests) {
    // The digests are compared as text, so the case of the letters counts: lower case for this
    // one, upper case for the next.
    EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Utils::PBKDF2Hash("password", "salt"), "A2C13720DB8D64D48952F68F7031C1D31EFDAB1C");

    const std::string nonce = Utils::GenerateRandomString(5000);
    EXPECT_EQ(nonce.size(), 5000u);
    // With 5000 characters drawn, each of the 64 in the alphabet turns up.
    EXPECT_EQ(std::set(nonce.begin(), nonce.end()).size(), 64u);
    EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
}

TEST(TovraLog, RendersMessagesValuesAndPlayerInLocalTime) {
    using namespace std::chrono;
    // 5:35:09 less 210 minutes is 2:05:09 local time, which is 2 * 3600 + 5 * 60 + 9 = 7509
    // seconds into the day.
    WallClock::Freeze(sys_days(2026y / 12 / 18) + 5h + 35min + 9s, -210min);
    EXPECT_EQ(Utils::GetSecondsFromDateTime(WallClock::LocalNow()), 7509u);

    TovraLog record(eTovraLogSection::CHAT, eTovraLogLevel::WARNING,
                    PlayerLogContext{7, 8, 9, {1.5f, -2}, EntityState::Dead, 0, 30});
    record.AddLog("First. ");
    // The condition is false, so a notice takes the place of "Second", but its values are still
    // listed. The enum is written as its number, and the null as nothing.
    record.AddLog("Second", false, {{"Count", 3}, {"Level", eTovraLogLevel{2}}, {"Who", nullptr}});
    // m_BuildLog is filled here, so it has to be called before the text is compared.
    record.BuildLog();
    EXPECT_EQ(record.m_BuildLog,
              "        \r\n" + std::string(146, '=') +
                  "\r\n[CHAT] (WARNING) Log occured at 0:12/18/26 2:05:09 -03:30\r\n\r\n"
                  "First. Condition wasn't satisfied, discard message, vars context still visible tho."
                  "Vars Context :\r\n\r\n* Count : 3\r\n* Level : 2\r\n* Who :  \r\n\r\n"
                  "Player context : \n* AccountID : 7 \n* CharacterID : 8 \n* MapID : 9 \n"
                  "* (X,Y) : (1.5, -2) \n* State : Dead \n* Health : 0 \n* Mana : 30\r\n" +
                  std::string(147, '='));

    // Log does not put this record into the test log, while LogToConsole writes it, once.
    TovraConsole::Log(record);
    EXPECT_EQ(TestLog::Count("Log occured"), 0);
    record.LogToConsole();
    EXPECT_EQ(TestLog::Count("Log occured"), 1);
}

}  // namespace ebrin
