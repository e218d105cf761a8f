/*
 * Holds the boutique's catalogue as one static table, priced in the Tovra coins that `Boutique`
 * charges. `Entry` builds a row from what each one needs, and picks the description by kind;
 * `Giving` supplies the extra fields of rows that hand over a real item.
 */
#include "sandbox/shops/BoutiqueTable.h"

#include "sandbox/items/ItemTable.h"

namespace ebrin::sandbox {
namespace {

using Kind = eTypeItemBoutique;

// Descriptions belong to the kind, not to the entry, so a changed text shows on each entry of that
// kind. The four texts go in the order French, English, Spanish, Portuguese, as do the names in
// the table.
GossipTextStructList DescriptionOf(Kind kind) {
    constexpr auto texts = GossipTextStructList::Of;
    switch (kind) {
        case Kind::Apparence:
            return texts("Une nouvelle allure, qui ne change rien à vos talents.",
                         "A new look that changes nothing of your skills.",
                         "Un nuevo aspecto que no cambia tus habilidades.",
                         "Um novo visual que não muda suas habilidades.");
        case Kind::Mount:
        case Kind::Pet:
            return texts("Un compagnon fidèle pour les longues routes.", "A faithful companion for long roads.",
                         "Un fiel compañero para los largos caminos.", "Um fiel companheiro para longas estradas.");
        // Reached by the Utilitarian, Consumable and Service entries, and by a new kind until it
        // gets a case of its own.
        default:
            return texts("Aucun aventurier ne regrette de l'avoir emporté.", "No adventurer regrets having packed it.",
                         "Ningún aventurero se arrepiente de llevarlo.", "Nenhum aventureiro se arrepende de levá-lo.");
    }
}

/// `entry` holds whatever else sets it apart.
BoutiqueItem Entry(std::uint32_t id, Kind kind, std::uint16_t price, GossipTextStructList name,
                   BoutiqueItem entry = {}) {
    // Written over whatever `entry` brought along, so setting one of these six fields in the
    // braces of a table row has no effect.
    entry.m_Id = id;
    entry.m_TypeItem = kind;
    entry.m_Price = price;
    entry.m_Name = std::move(name);
    entry.m_Description = DescriptionOf(kind);
    entry.m_IsEnabled = 1;
    return entry;
}

// The id is narrowed to 16 bits here, and `Boutique::Buy` casts it back to an `ItemId`, so it has
// to fit.
BoutiqueItem Giving(ItemId item) {
    return {.m_RealItemID = static_cast<std::int16_t>(item), .m_Duration = eDuration::Instant};
}

}  // namespace

// The table is built at the first call and then shared. Callers may keep references and iterators
// into it, which returning a copy would break. Ids must stay unique, since `Buy` takes the first
// match, and stable, since the pictures are found by them. Entry 31 and the starter pack both give
// a `Box`; only the id tells `Buy` which of them was sold.
const std::vector<BoutiqueItem>& BoutiqueEntries() {
    using enum eTypeItemBoutique;
    // A short name for the factory, to keep each row of the table on one line.
    constexpr auto name = GossipTextStructList::Of;
    // clang-format off
    static const std::vector<BoutiqueItem> entries{
        Entry(1, Apparence, 120, name("Lame de braise", "Ember Blade", "Hoja de ascuas", "Lâmina de brasa"), {.m_Visual = eVisual::Weapon}),
        Entry(2, Apparence, 180, name("Lame de cristal", "Crystal Blade", "Hoja de cristal", "Lâmina de cristal"), {.m_Visual = eVisual::Weapon}),
        Entry(3, Apparence, 90, name("Arc du rôdeur", "Ranger's Bow", "Arco del montaraz", "Arco do patrulheiro"), {.m_Visual = eVisual::Weapon}),
        Entry(4, Apparence, 200, name("Plates de parade", "Parade Plate", "Coraza de gala", "Couraça de gala"), {.m_Visual = eVisual::Stuff}),
        Entry(5, Apparence, 80, name("Heaume du guet", "Watch Helm", "Yelmo de guardia", "Elmo da guarda"), {.m_Visual = eVisual::Stuff}),
        Entry(6, Apparence, 40, name("Teinture royale", "Royal Dye", "Tinte real", "Tintura real"), {.m_Visual = eVisual::Chromas}),
        Entry(7, Apparence, 60, name("Charme de lune", "Moon Charm", "Amuleto lunar", "Amuleto lunar"), {.m_Visual = eVisual::Other}),
        Entry(10, Utilitarian, 150, name("Grande sacoche", "Roomy Satchel", "Morral amplio", "Bolsa espaçosa"), {.m_Duration = eDuration::Permanent}),
        Entry(11, Utilitarian, 30, name("Parchemin du savoir", "Scroll of Learning", "Pergamino del saber", "Pergaminho do saber"), {.m_Duration = eDuration::Temporary, .m_Data0 = 30}),
        Entry(20, Mount, 450, name("Bélier des cimes", "Highland Ram", "Carnero montés", "Carneiro montês"), {.m_IsAccueil = 1}),
        Entry(30, Consumable, 10, name("Potion de vie", "Health Potion", "Poción de vida", "Poção de vida"), Giving(ItemId::HealthPotion)),
        Entry(31, Consumable, 50, name("Coffret surprise", "Surprise Box", "Caja sorpresa", "Caixa surpresa"), Giving(ItemId::Box)),
        Entry(32, Consumable, 0, name("Jouets", "Toys", "Juguetes", "Brinquedos")),
        Entry(40, Pet, 250, name("Dragonnet", "Dragonet", "Dragoncito", "Dragãozinho"), {.m_IsAccueil = 1}),
        Entry(41, Pet, 100, name("Gluant de poche", "Pocket Slime", "Limo de bolsillo", "Gosma de bolso")),
        Entry(50, Consumable, 20, name("Babiole de fête", "Festival Trinket", "Baratija festiva", "Bugiganga festiva"), {.m_IsToy = 1}),
        Entry(51, Pet, 35, name("Poule mécanique", "Clockwork Hen", "Gallina de cuerda", "Galinha de corda"), {.m_IsToy = 1}),
        Entry(kStarterPackId, Service, 200, name("Pack de départ", "Starter pack", "Paquete inicial", "Pacote inicial"), Giving(ItemId::Box)),
    };
    // clang-format on
    return entries;
}

}  // namespace ebrin::sandbox
