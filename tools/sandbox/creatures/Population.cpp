/*
 * Settles creatures from a fixed table when their map opens. Each row is a camp, whose members
 * PlaceIn spreads around its centre, and Creatures keeps them coming back afterwards. PlaceOf
 * reads the same table, so it needs no creature to be alive.
 */
#include "sandbox/creatures/Population.h"

#include <numbers>

#include "sandbox/creatures/Creatures.h"
#include "sandbox/map/MapServer.h"

namespace ebrin::sandbox {
namespace {

struct Camp {
    std::int32_t m_MapId;
    Species m_Species;
    Vec2 m_Center;
    int m_Count = 1;
};

constexpr float kCampRadius = 1.5f;

// Nothing that attacks first lives in the village, on the isles or within sight of where players arrive.
const Camp kCamps[] = {
    {1, Species::Elder, {3, 3}},        {1, Species::Merchant, {-6, 2}},  {1, Species::Smith, {7, 5}},
    {1, Species::Guide, {-3, 3}},       {1, Species::Guard, {11, 2}},     {1, Species::Farmer, {-15, -3}},
    {1, Species::Hairdresser, {-8, 7}}, {1, Species::Dummy, {4, -4}},     {1, Species::Slime, {2, -12}, 4},
    {1, Species::Chicken, {22, -8}, 4}, {1, Species::Shrub, {22, 11}, 2},

    {2, Species::Ranger, {-14, -2}},    {2, Species::Shrub, {-6, -9}, 3}, {2, Species::Bat, {-8, 9}, 3},
    {2, Species::Beetle, {14, -8}, 3},  {2, Species::BlackHen, {12, 6}},

    {3, Species::Beetle, {-7, 14}, 2},  {3, Species::Bat, {7, 14}, 2},    {3, Species::Warden, {0, 30}},

    {4, Species::Guide, {31, 2}},       {4, Species::Slime, {34, -2}},    {4, Species::Elder, {61, 2}},
};

// A lone member stands on the centre; more share a circle evenly. Four around (2, -12) stand at
// (3.5, -12), (2, -10.5), (0.5, -12) and (2, -13.5).
Vec2 PlaceIn(const Camp& camp, int member) {
    if (camp.m_Count == 1) return camp.m_Center;
    const float angle = 2 * std::numbers::pi_v<float> * member / camp.m_Count;
    return camp.m_Center + kCampRadius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

REGISTER_TOPIC(Population);

Population::Population(Sandbox& sandbox) {
    for (const Camp& camp : kCamps) {
        // The camp is captured by reference, which holds because the table lives as long as the
        // program.
        sandbox.Get<MapServer>().OnMapOpened(camp.m_MapId, [&camp, &creatures = sandbox.Get<Creatures>()] {
            for (int i = 0; i < camp.m_Count; ++i) creatures.Settle(camp.m_Species, camp.m_MapId, PlaceIn(camp, i));
        });
    }
}

std::optional<Vec2> Population::PlaceOf(Species species, std::int32_t mapId) {
    for (const Camp& camp : kCamps) {
        // For a camp of several this is the middle of the circle, where none of them is placed.
        if (camp.m_Species == species && camp.m_MapId == mapId) return camp.m_Center;
    }
    return {};
}

}  // namespace ebrin::sandbox
