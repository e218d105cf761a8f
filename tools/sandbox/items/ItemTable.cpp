/*
 * Builds the catalogue of items once and hands out copies of its rows. Goods fills in a row, and
 * Gear wraps it with the bonuses, tier and upgrade price of equipment. AllItems owns the finished
 * table, MakeItem looks a row up by id and sets its amount, and ItemNamed turns a typed name into
 * such an id. The rows are templates in no slot: a copy gets its slot from Inventory::Give.
 * Unknown ids and names end in a Refusal.
 */
#include "sandbox/items/ItemTable.h"

#include <algorithm>

#include "sandbox/Arguments.h"

namespace ebrin::sandbox {
namespace {

using Kind = eItemTypeFlags;
using Texts = GossipTextStructList;

constexpr eItemFlags kOrdinary = eItemFlags::Sellable | eItemFlags::Tradable | eItemFlags::Destroyable;
// The first upgrade of tier 2 gear costs 2 * 50 = 100. UpgradeGear then raises the price stored in
// the item itself.
constexpr std::int32_t kUpgradePricePerTier = 50;
constexpr int kGoodsPrice = 5;
constexpr int kGearPrice = 40;
// The lowest level at which a legendary item can be put on. Other qualities ask for level 1.
constexpr int kLegendaryLevel = 5;

// The number is the spell that Inventory::Use passes to SpellEffects::Apply. The amounts in the
// item descriptions are plain text, so changing a spell means changing them by hand.
constexpr ConsumableData kHeals{40};
constexpr ConsumableData kRestoresMana{41};
constexpr ConsumableData kFeeds{42};

// The table lists these by position: {8, 0, 1} is 8 attack, no defense and 1 crit.
struct Bonus {
    std::int32_t m_Attack = 0;
    std::int32_t m_Defense = 0;
    std::int32_t m_Crit = 0;
};

// Gives one item in no slot, whose picture goes by its id. Only a kind of exactly Quest loses all
// the flags, so the Letter can't be sold, traded or destroyed; Quest combined with another kind
// would keep them.
Item Goods(ItemId id, eQuality quality, Kind kind, Texts name, Texts description, ItemDatas data = {}) {
    return {.m_Id = ToUnderlying(id),
            .m_Amount = 1,
            .m_ItemVisualId = ToUnderlying(id),
            .m_Datas = data,
            .m_Slot = -1,
            .m_Type = kind,
            .m_Flags = kind == Kind::Quest ? eItemFlags::None : kOrdinary,
            .m_Quality = quality,
            .m_LevelMin = static_cast<std::uint16_t>(quality == eQuality::Legendary ? kLegendaryLevel : 1),
            .m_Name = std::move(name),
            .m_Description = std::move(description)};
}

/// Its tier is the rank of its quality.
Item Gear(ItemId id, eQuality quality, Kind kind, Bonus bonus, Texts name, Texts description) {
    // The current and the base tier start out equal, and an upgrade raises just the current one.
    // The upgrade price is later divided by this tier, so the quality of gear must have a value
    // above zero.
    const std::int32_t tier = ToUnderlying(quality);
    // Adds the Equipment flag here, so that a row names just the part of the body or the weapon.
    // That flag is also what keeps gear from stacking.
    return Goods(id, quality, Kind::Equipment | kind, std::move(name), std::move(description),
                 ItemEquipmentData{.m_Tier = tier,
                                   .m_BonusAttack = bonus.m_Attack,
                                   .m_BonusDefense = bonus.m_Defense,
                                   .m_BonusCrit = bonus.m_Crit,
                                   .m_BaseTier = tier,
                                   .m_PriceUpgrade = tier * kUpgradePricePerTier,
                                   .m_CurrentVisualID = ToUnderlying(id)});
}

// Lookups go by id, so the order of the rows matters just to those who walk the whole table, such
// as "give all", which hands items out from the top until the bag is full. If two rows had the
// same id, MakeItem would find the first. A new item needs a value in ItemId and a row here.
std::vector<Item> MakeTable() {
    using enum eQuality;
    // A weapon needs two flags, one for being a weapon and one for its sort.
    constexpr Kind kSword = Kind::EquipmentWeapon | Kind::EquipmentWeaponSword;
    // Takes the texts in the order French, English, Spanish, Portuguese.
    const auto in = Texts::Of;
    // clang-format off
    return {
        Gear(ItemId::WoodenSword, Common, kSword, {4, 0, 0},
             in("Épée en bois", "Wooden Sword", "Espada de madera", "Espada de madeira"),
             in("Ébréchée, mais fidèle.", "Chipped, but faithful.", "Mellada, pero fiel.", "Lascada, mas fiel.")),
        Gear(ItemId::IronSword, Uncommon, kSword, {8, 0, 1},
             in("Épée en fer", "Iron Sword", "Espada de hierro", "Espada de ferro"),
             in("La fierté du forgeron.", "The village smith's pride.", "El orgullo del herrero.", "O orgulho do ferreiro.")),
        Gear(ItemId::EmberSword, Epic, kSword, {14, 0, 4},
             in("Épée de braise", "Ember Sword", "Espada de ascuas", "Espada de brasas"),
             in("Elle ne refroidit jamais.", "It has never cooled.", "Nunca se ha enfriado.", "Nunca esfriou.")),
        Gear(ItemId::CrystalSword, Legendary, kSword, {22, 2, 8},
             in("Épée de cristal", "Crystal Sword", "Espada de cristal", "Espada de cristal"),
             in("Née au fond des caveaux.", "Grown in the deepest vault.", "Nacida en lo más hondo.", "Nascida nas profundezas.")),
        Gear(ItemId::Orb, Uncommon, Kind::EquipmentWeapon | Kind::EquipmentWeaponOrb, {5, 0, 2},
             in("Orbe d'apprenti", "Apprentice's Orb", "Orbe de aprendiz", "Orbe de aprendiz"),
             in("Il bourdonne doucement.", "It hums to itself.", "Zumba en voz baja.", "Zumbe baixinho.")),
        Gear(ItemId::Bow, Common, Kind::EquipmentWeapon | Kind::EquipmentWeaponBow, {4, 0, 3},
             in("Arc de chasse", "Hunting Bow", "Arco de caza", "Arco de caça"),
             in("Taillé dans l'if.", "Cut from a single yew.", "Tallado en tejo.", "Talhado em teixo.")),
        Gear(ItemId::Helmet, Uncommon, Kind::EquipmentHead, {0, 4, 0},
             in("Casque de garde", "Guard's Helmet", "Yelmo de guardia", "Elmo de guarda"),
             in("Le plumet est d'origine.", "The plume is original.", "El penacho es original.", "A pluma é original.")),
        Gear(ItemId::Armour, Rare, Kind::EquipmentChest, {0, 9, 0},
             in("Cuirasse d'acier", "Steel Cuirass", "Coraza de acero", "Couraça de aço"),
             in("Chaque bosse a son histoire.", "Every dent has its tale.", "Cada golpe tiene su historia.", "Cada mossa tem sua história.")),
        Gear(ItemId::Boots, Common, Kind::EquipmentFeet, {0, 2, 0},
             in("Bottes de marche", "Walking Boots", "Botas de viaje", "Botas de viagem"),
             in("Déjà faites au pied.", "Already broken in.", "Ya están domadas.", "Já estão amaciadas.")),
        Gear(ItemId::Cloak, Rare, Kind::EquipmentCloack, {1, 3, 2},
             in("Cape écarlate", "Scarlet Cloak", "Capa escarlata", "Capa escarlate"),
             in("Elle flotte même sans vent.", "It billows without a wind.", "Ondea sin viento.", "Esvoaça sem vento.")),
        Gear(ItemId::Ring, Epic, Kind::EquipmentRing, {2, 0, 6},
             in("Anneau de chance", "Lucky Ring", "Anillo de la suerte", "Anel da sorte"),
             in("Son ancien maître l'a perdu.", "Its last owner lost it.", "Su último dueño lo perdió.", "O último dono o perdeu.")),
        Goods(ItemId::HealthPotion, Common, Kind::Consumable,
              in("Potion de vie", "Health Potion", "Poción de salud", "Poção de vida"),
              in("Rend 50 points de vie.", "Restores 50 health.", "Devuelve 50 de salud.", "Restaura 50 de vida."), kHeals),
        Goods(ItemId::ManaPotion, Common, Kind::Consumable,
              in("Potion de mana", "Mana Potion", "Poción de maná", "Poção de mana"),
              in("Rend 50 points de mana.", "Restores 50 mana.", "Devuelve 50 de maná.", "Restaura 50 de mana."), kRestoresMana),
        Goods(ItemId::Bread, Poor, Kind::Consumable,
              in("Miche de pain", "Loaf of Bread", "Hogaza de pan", "Pão caseiro"),
              in("Soigne peu à peu.", "Heals little by little.", "Cura poco a poco.", "Cura aos poucos."), kFeeds),
        Goods(ItemId::Box, Rare, Kind::Box,
              in("Coffret surprise", "Surprise Box", "Caja sorpresa", "Caixa surpresa"),
              in("Quelque chose y tinte.", "Something clinks inside.", "Algo tintinea dentro.", "Algo tilinta lá dentro.")),
        Goods(ItemId::Ore, Common, Kind::Resource,
              in("Minerai de fer", "Iron Ore", "Mena de hierro", "Minério de ferro"),
              in("Le forgeron en manque toujours.", "The smith never has enough.", "Al herrero siempre le falta.", "O ferreiro nunca tem o bastante.")),
        Goods(ItemId::Herb, Common, Kind::Resource,
              in("Herbe des prés", "Meadow Herb", "Hierba del prado", "Erva do prado"),
              in("Elle sent la pluie.", "It smells of rain.", "Huele a lluvia.", "Cheira a chuva.")),
        Goods(ItemId::Crystal, Uncommon, Kind::Resource,
              in("Éclat de cristal", "Crystal Shard", "Esquirla de cristal", "Lasca de cristal"),
              in("Il luit dans le noir.", "It glows in the dark.", "Brilla en la oscuridad.", "Brilha no escuro.")),
        Goods(ItemId::Jelly, Poor, Kind::Resource,
              in("Gelée", "Jelly", "Gelatina", "Geleia"),
              in("Elle tremble encore.", "Still wobbling.", "Todavía tiembla.", "Ainda treme.")),
        Goods(ItemId::Letter, Common, Kind::Quest,
              in("Lettre scellée", "Sealed Letter", "Carta sellada", "Carta selada"),
              in("Elle n'est pas pour vous.", "It is not for you.", "No es para ti.", "Não é para você.")),
    };
    // clang-format on
}

}  // namespace

const std::vector<Item>& AllItems() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. Later calls return the same table.
    static const std::vector<Item> table = MakeTable();
    return table;
}

Item MakeItem(ItemId id, int amount) {
    // Reads the rows one by one, which is enough for a table this short.
    const auto row = std::ranges::find(AllItems(), ToUnderlying(id), &Item::m_Id);
    // The ids have gaps, so a number cast to ItemId, such as 5, may have no row.
    if (row == AllItems().end()) throw Refusal("there is no item {}", ToUnderlying(id));
    // A copy, so that slots, amounts and upgrades given to one item never reach the table.
    Item item = *row;
    // The amount is cut to a byte, where 256 would become 0, so the caller must keep it in range.
    // The give command clamps it to 99 beforehand.
    item.m_Amount = static_cast<std::uint8_t>(amount);
    return item;
}

ItemId ItemNamed(std::string_view name) {
    // Matches the name in the enum, not the displayed one: "IronSword", not "Iron Sword".
    if (const std::optional<ItemId> id = EnumFromName<ItemId>(name)) return *id;
    throw Refusal("there is no item '{}'", name);
}

std::uint16_t PriceOf(const Item& item) {
    // The 1 keeps a quality of value 0 from being free. A quality of value 2 has rank 3, so gear
    // costs 3 * 40 = 120 and other goods 3 * 5 = 15. Neither the size of the stack nor upgrades
    // count, since an upgrade leaves the quality as it is.
    const int rank = ToUnderlying(item.m_Quality) + 1;
    return static_cast<std::uint16_t>(rank * (item.IsEquipment() ? kGearPrice : kGoodsPrice));
}

}  // namespace ebrin::sandbox
