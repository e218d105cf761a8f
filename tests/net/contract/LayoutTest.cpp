/*
 * Pins the bytes that records, messages and method hashes have on the wire. One part turns the
 * field lists of the C++ records into table rows and looks each row up in the protocol page. The
 * rest encodes sample values and compares them with written-out hex, and for records with overlaid
 * views it decodes altered bytes as well. Packed signed numbers are folded in these samples, so 5
 * appears as 0A.
 */
#include "engine/core/Strings.h"
#include "engine/net/wire/Envelope.h"
#include "engine/net/wire/WireError.h"
#include "engine/platform/Files.h"
#include "foundation/records/Aura.h"
#include "foundation/records/Bars.h"
#include "foundation/records/BoutiqueItem.h"
#include "foundation/records/Dungeon.h"
#include "foundation/records/Gossip.h"
#include "foundation/records/Help.h"
#include "foundation/records/Look.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Party.h"
#include "foundation/records/Prices.h"
#include "foundation/records/Progress.h"
#include "foundation/records/Quest.h"
#include "foundation/records/Skill.h"
#include "foundation/records/Social.h"
#include "foundation/records/Stats.h"
#include "foundation/records/Trade.h"
#include "net/contract/DateTimeReaderWriter.h"
#include "net/contract/MapMessages.h"
#include "tests/support/Wire.h"

namespace ebrin {
namespace {

// Names a type the way the page does, going through enums to their integer type and through arrays
// to their element: an array of bytes gives u8[]. The order of the branches matters, as bool is
// arithmetic too and would otherwise come out as u8.
template <class T>
std::string CodingOf() {
    if constexpr (Enum<T>) {
        return CodingOf<std::underlying_type_t<T>>();
    } else if constexpr (std::same_as<T, bool>) {
        return "bool";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return (std::floating_point<T> ? "f" : std::is_signed_v<T> ? "i" : "u") + std::to_string(8 * sizeof(T));
    } else if constexpr (std::same_as<T, NullableString>) {
        return "text";
    } else if constexpr (std::same_as<T, Vec2>) {
        return "vector";
    } else if constexpr (Record<T>) {
        return std::string(T::kTypeName);
    } else if constexpr (OverlayRecord<T>) {
        // Each view puts a slash in front of itself, so the first character is dropped at the end;
        // an overlay with no views would make substr throw.
        std::string views;
        T::ForEachView([&]<class View>(std::type_identity<View>) { views += "/" + CodingOf<View>(); });
        return views.substr(1);
    } else {
        // A type that fits no branch above stops the build here, so a new kind of field cannot get
        // into the table unnamed.
        static_assert(std::same_as<T, NullableArray<typename T::value_type>>);
        return CodingOf<typename T::value_type>() + "[]";
    }
}

template <class... Records>
std::string LayoutTable() {
    std::string table;
    const auto addRow = [&]<class T>(std::type_identity<T>) {
        std::string fields;
        ForEachField<T>([&]<class Field>(std::string_view name, Field T::*) {
            fields += ", " + std::string(name) + " " + CodingOf<Field>();
        });
        table += "| `" + CodingOf<T>() + "` | `" + fields.substr(2) + "` |\n";
    };
    (addRow(std::type_identity<Records>()), ...);
    return table;
}

std::string Zeros(std::size_t bytes) {
    return std::string(2 * bytes, '0');
}

}  // namespace

// The servers are written from that page: a field that is moved or retyped here breaks them.
TEST(WireLayout, TheRecordsAreThoseOfTheProtocolPage) {
    const std::string table =
        LayoutTable<GossipTextStruct, GossipTextStructList, Item, ItemEquipmentData, ConsumableData, BoxData, ItemData,
                    ItemsLoot, CurrencyLoot, ExperienceLoot, ScriptableCurrency, ItemPrice, ItemPrices, ItemShop,
                    BoutiqueItem, TradeDatas, PhysicalCharacteristic, BodyPart, Skill, Aura, AuraOverTime, AuraModifier,
                    AuraTriggerSpellFromHP, TriggerSpellFromDamage, Quest, QuestObjectiveProgress,
                    QuestObjectivePosition, SkillbarEntry, ShortCut, Experience, Title, ItemCatalogue, DungeonReward,
                    DungeonItemReward, Caracteristics, ElementPlayerRecap, DungeonEndRecapPanels, IconPosition,
                    GossipButtonOption, GeneralGossipBuild, PartyMember, Party, GuildMember, ServerScriptableTutoFaq,
                    ServerScriptableTutoTrigger, ServerScriptableFaqCategory, ServerScriptableFaqArticle>();
    const std::string page = Files::Read("docs/PROTOCOL.md").value();
    // Rows are looked up one at a time, so their order on the page is free, and a row on the page
    // that matches no record goes unnoticed.
    for (const std::string_view row : Split(table, '\n')) EXPECT_NE(page.find(row), std::string::npos) << row;
}

TEST(WireLayout, RecordsGoFieldByField) {
    // The list of one starts with 02, its count plus one, and the text of two letters with 03 00,
    // its length plus one in two bytes.
    ExpectCoding(GossipTextStructList{.m_Texts = {{Local::EN, "ab"}}}, "02 02 03 00 61 62");
    ExpectCoding(Party{.m_Capacity = 8}, "00 00 01 00 00 00 08 00 00");
    ExpectCoding(Quest{.m_DateCompleted = -1, .m_PortraitMainMonsterId = 0},
                 "00 00 01 01 00 00 00 01 00 00 00 00 00 01 01 01 01 01 01" + Zeros(9));
    EXPECT_EQ(NetCodec::Encode(Aura{}).size(), 31u);
}

TEST(WireLayout, BlankRecordsTakeTheirFewBytes) {
    ExpectCoding(Skill{}, Zeros(30));
    ExpectCoding(PhysicalCharacteristic{}, Zeros(8));
    ExpectCoding(BodyPart{.m_Id = 1, .m_Display = true, .m_Category = BodyPartIndex::FaceEyes}, "01 01 02");
    ExpectCoding(CurrencyLoot{}, "00 00 00");
    ExpectCoding(DungeonReward{}, "00 00 00");
    ExpectCoding(Title{}, "00 00 00 00 00");
    ExpectCoding(TradeDatas{}, "00 00 01 00 00 00 01 00");
    ExpectCoding(GossipButtonOption{.m_LinkingGossipIndex = -1}, "01 00 01 FF");
    // 300 is more than one byte of the packed form can hold: 300 - 240 is 60, or 3C, and F1 goes
    // before it.
    ExpectCoding(GuildMember{.m_CharacterId = 300}, "F1 3C 00 00 00 00 00 00 00 00");
    ExpectCoding(ServerScriptableTutoFaq{}, Zeros(10));

    const auto boutique = Decode<NullableArray<BoutiqueItem>>("00");
    EXPECT_FALSE(boutique.IsNull());
    EXPECT_TRUE(boutique.empty());
}

TEST(WireLayout, AnItemRepeatsItsPayloadForEachViewAndKeepsTheLast) {
    Item item{.m_ItemVisualId = -1, .m_Slot = -1};
    item.m_Datas.Set(ConsumableData{5});
    const std::string tail = "FF FF 00 00 00 00 00 01 01 00 00";
    ExpectCoding(item, "00 00 00 01 0A" + Zeros(13) + "0A 0A 0A" + Zeros(13) + tail);
    // Sixteen bytes of 22 take the place of the views before the last, whose 0A and 13 zeros still
    // fill the last 14 of the payload's 30 bytes. The result equals the item, so the last view
    // overwrites what the earlier ones read.
    EXPECT_TRUE(Decode<Item>("00 00 00 01" + std::string(std::size_t{2} * 16, '2') + "0A" + Zeros(13) + tail) == item);
}

TEST(WireLayout, AnAuraSendsEveryViewOfItsParametersAndKeepsTheLast) {
    Aura aura;
    aura.m_AuraInfo.m_Words = {1, 2, 3, 4, 5, 6};
    const std::string head = "0000 00 00";
    const std::string tail = Zeros(12) + "00 00 00";
    ExpectCoding(aura, head + "02 04 02 02 04 06 02 04 06 08 0A 0C" + tail);
    // The six 7E bytes stand where the shorter views were. The last view covers all six words by
    // itself, so it restores them: 02 to 0C read back as 1 to 6.
    EXPECT_TRUE(Decode<Aura>(head + "7E 7E 7E 7E 7E 7E 02 04 06 08 0A 0C" + tail) == aura);
}

TEST(WireLayout, MessagesAndMethodsAreNamedByTheirHashes) {
    EXPECT_EQ(PackMessage(LoginToServer{"t", "A"}), Hex("50 49 02 00 74 02 00 41"));
    EXPECT_EQ(PackMessage(SwitchMap{"t", "h", 0x1E61, 2}), Hex("31 03 02 00 74 02 00 68 61 1E 02 00"));
    EXPECT_EQ(MethodHash("Player", "CmdUseSkill"), 1692993333u);
    EXPECT_EQ(static_cast<std::int32_t>(MethodHash("Player", "CmdLocalPlayerIsInit")), -1781257557);
}

TEST(WireLayout, ADateMustLieInTheCalendar) {
    ExpectCoding(DateTime(3155378975999999999), "FF 3F 37 F4 75 28 CA 2B");
    EXPECT_THROW(Decode<DateTime>("00 40 37 F4 75 28 CA 2B"), WireError);
    EXPECT_THROW(Decode<DateTime>("FF FF FF FF FF FF FF FF"), WireError);
}

}  // namespace ebrin
