/*
 * Exercises the engine's core helpers at their edges: handles to destroyed objects, signals whose
 * listeners vanish or throw, log escaping, field-wise equality, enum names, and numbers or text
 * out of range. Thing serves the handle and signal tests as an object whose lifetime they control
 * and whose total records what reached it.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Nullable.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

struct Thing : Referent {
    std::string Describe() const override { return "the thing"; }
    void Count(int amount) { m_Total += amount; }
    int m_Total = 0;
};

TEST(Ref, StaysDeadWhenItsSlotIsUsedAgain) {
    std::optional<Thing> first(std::in_place);
    const Ref<Thing> handle = *first;
    EXPECT_TRUE(handle == &*first);

    // The order matters: first has to die before second is made, or its slot would not be free to
    // take.
    first.reset();
    Thing second;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(handle != OptionalRef<Thing>(second));
    EXPECT_TRUE(handle.WasDestroyed());
    EXPECT_FALSE(Ref<Thing>().WasDestroyed());
    EXPECT_THROW(handle->Count(1), std::logic_error);
}

TEST(Signal, ListenersEndWithTheirOwnerOrSubscription) {
    Signal<int> signal;
    Thing kept;
    std::optional<Thing> dying(std::in_place);
    int heard = 0;
    signal.Connect(&kept, &Thing::Count);
    signal.Connect(&*dying, [&](int) { ++heard; });
    Subscription subscription = signal.Subscribe([&](int) { ++heard; });

    // Emitting 2 reaches all three listeners. After two of them end, emitting 3 reaches only kept,
    // giving 2 + 3 = 5 while heard stays at 2.
    signal.Emit(2);
    dying.reset();
    subscription.reset();
    signal.Emit(3);

    EXPECT_EQ(kept.m_Total, 5);
    EXPECT_EQ(heard, 2);
}

TEST(Signal, SurvivesListenersThatThrowOrDestroyIt) {
    TestLog::Allow("Exception in the thing: broken");
    auto signal = std::make_unique<Signal<int>>();
    Thing thing;
    signal->Connect(&thing, [](int) { throw std::runtime_error("broken"); });
    // This destroys the signal while it is still emitting, yet the listener connected after it
    // must get its call.
    signal->Connect(&thing, [&](int) { signal.reset(); });
    signal->Connect(&thing, &Thing::Count);

    signal->Emit(1);

    EXPECT_EQ(thing.m_Total, 1);
    EXPECT_EQ(TestLog::Count("broken"), 1);
}

TEST(Log, WritesALinesControlCharactersAsEscapesButForTabsAndLineBreaks) {
    using namespace std::string_literals;
    // The s suffix keeps the text whole; as a plain literal it would end at the zero byte after
    // Ada.
    Log::Warning("from {}", "Ada\0\x1b[2J\rBo\x7f\tend\n"s);
    EXPECT_EQ(TestLog::Count("from Ada\\x00\\x1b[2J\\x0dBo\\x7f\tend\n"), 1);
}

struct Named {
    NullableString m_Name;
    FIELDS(Named, m_Name)
};

struct Scored : Named {
    NullableArray<int> m_Scores;
    DERIVED_FIELDS(Scored, Named, m_Scores)
};

TEST(Fields, EqualityCoversBaseFieldsAndTellsNullFromEmpty) {
    EXPECT_TRUE((Scored{{"a"}, {1}} == Scored{{"a"}, {1}}));
    EXPECT_FALSE((Scored{{"a"}, {1}} == Scored{{"b"}, {1}}));
    // Field by field, a null name differs from an empty one, though a null string compared
    // directly with "" counts as equal.
    EXPECT_FALSE((Scored{{""}, {}} == Scored{}));
    EXPECT_FALSE((Scored{{}, NullableArray<int>::Empty()} == Scored{}));
    EXPECT_TRUE(NullableString() == "");
    EXPECT_TRUE(NullableString("a") == std::string("a"));
    EXPECT_EQ(fmt::format("{}", NullableString("a")), "a");
}

enum class Small : std::int8_t { Unset = -1, First, Last = 100 };
enum class Wide : std::uint32_t { Dense = 330, Bit = 1 << 20 };

TEST(Enum, NamesGoBothWays) {
    EXPECT_EQ(EnumName(Small::Unset), "Unset");
    EXPECT_EQ(EnumName(Wide::Bit), "Bit");
    // 7 lies between First (0) and Last (100) but belongs to no enumerator, so the name is empty.
    EXPECT_EQ(EnumName(static_cast<Small>(7)), "");
    EXPECT_EQ(EnumFromName<Wide>("Dense"), Wide::Dense);
    EXPECT_EQ(EnumFromName<Small>("first"), std::nullopt);
    EXPECT_EQ(Enumerators<Small>().size(), 3u);
}

TEST(Math, SurvivesDegenerateInput) {
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt<std::uint8_t>(1e30), 255);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(Clamp01(std::nanf("")), 0);
    EXPECT_EQ(Normalized(Vec2()), Vec2());
    EXPECT_EQ(MoveTowards(Vec2(), Vec2(1, 0), 5), Vec2(1, 0));
    // One axis is zero, so the determinant is 0 and no inverse exists; the answer is the zero
    // vector.
    EXPECT_EQ((Affine{{0, 0}, {0, 1}, {}}.InversePoint({3, 4})), Vec2());
}

TEST(Strings, ParsingRefusesAnythingButTheWholeValue) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // The last text is one above the largest 32-bit int.
    for (const char* text : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_EQ(ParseNumber<int>(text), std::nullopt);
    EXPECT_EQ(Color::Parse("#ff000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Color::Parse("#ff00zz"), std::nullopt);
}

}  // namespace
}  // namespace ebrin
