/*
 * Loads the packed map scenes and holds them against a hand-written table of points. One test asks
 * the navigation mesh for a complete path from a tour's arrival point to its places, and for none
 * to its barred points. The other asks that the tile map reach half a screen beyond the places. If
 * an environment variable names a folder, the first test also writes pictures of the map, as the
 * last step for a tour, because this loads more scenes and moves the camera.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/tiles/TileMap.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/PixelPerfectCamera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Find.h"
#include "tests/support/PackedContent.h"
#include "tests/support/WorldTest.h"
#include "world/scene/Respawn.h"
#include "world/scene/SceneSettings.h"

namespace ebrin {
namespace {

constexpr int kVillage = 1;
constexpr int kVault = 3;

struct MapTour {
    int m_Map;
    Vec2 m_Arrival;
    /// Where the sandbox puts characters, monsters and portals.
    std::vector<Vec2> m_Places;
    /// Water, walls, thickets and the ground under houses.
    std::vector<Vec2> m_Barred;
};

// Map 4 has three tours because its areas must not be joined on foot. From {0, 0}, the arrival
// points {28, 0} and {58, 0} of the other two tours are barred.
const MapTour kMapTours[] = {
    {1,
     {0, 0},
     {{3, 3},
      {-6, 2},
      {7, 5},
      {-3, 3},
      {11, 2},
      {-15, -3},
      {-8, 7},
      {4, -4},
      {-9, -6},
      {2, -12},
      {22, -8},
      {22, 11},
      {27, 0}},
     {{0, 5}, {0, 11}, {15, 4}, {-19, 5}, {0, 22}, {33, 0}}},
    {2,
     {-19, 0},
     {{-22, 0}, {0, 0}, {-14, -2}, {-6, -9}, {-8, 9}, {14, -8}, {12, 6}, {18, 8}, {12, 13}},
     {{3, -11}, {1, 9}}},
    {3, {0, 0}, {{0, -3}, {-7, 14}, {7, 14}, {11, 17}, {0, 30}, {0, 34}}, {{6, 7}, {0, 37}}},
    {4, {0, 0}, {{4, 0}, {8, 0}}, {{28, 0}, {58, 0}}},
    {4, {28, 0}, {{31, 2}, {34, -2}, {38, 0}}, {{58, 0}}},
    {4, {58, 0}, {{61, 2}, {66, 0}}, {}},
};

class MapsTest : public WorldTest {
protected:
    void Open(int map) { m_Packed.LoadScene(fmt::format("scenes/map{}", map)); }

    // Uses the mesh of the scene that is loaded now, so Open has to come first. A path that stops
    // short of its goal has another status than Complete and counts as no way.
    static bool Leads(Vec2 from, Vec2 to) {
        constexpr float kOnTheSpot = 0.1f;
        return World::Get<NavigationSystem>().Mesh()->FindPath(from, to, kOnTheSpot).m_Status ==
               NavPathStatus::Complete;
    }

    /// One of the whole map, and one of what a player sees on arriving.
    void SavePictures(std::string_view folder, const MapTour& tour) {
        if (tour.m_Map == kVillage) {
            // The additive mode keeps the village loaded while the two zones join it.
            for (const char* zone : {"farm", "meadow"}) m_Packed.LoadScene(zone, LoadMode::Additive);
        }
        RunFrames();
        const std::string name = fmt::format("{}/map{}", folder, tour.m_Map);
        SaveView(name + ".png", {2200, 1500}, FindFirst<TileMap>()->Bounds().Center(), 18);
        SaveView(name + "-arrival.png", {1280, 720}, tour.m_Arrival, 36);
    }

    // Moves the main camera of the scene and leaves it there, so each call sets both position and
    // scale before it composes the picture.
    static void SaveView(const std::string& file, Vec2i size, Vec2 middle, int pixelsPerUnit) {
        Window window({.m_Size = size, .m_OffScreen = true});
        SceneObject& camera = Camera::Main()->Object();
        camera.SetPosition(middle);
        camera.GetComponent<PixelPerfectCamera>()->SetPixelsPerUnit(pixelsPerUnit);
        window.Draw(World::Get<RenderSystem>().Compose());
        const std::vector<std::uint8_t> png = window.ReadPixels().ToPng();
        Files::Write(file, std::string(png.begin(), png.end()));
    }

    PackedContent m_Packed;
};

TEST_F(MapsTest, PlacesCanBeWalkedToAndObstaclesCannot) {
    for (const MapTour& tour : kMapTours) {
        SCOPED_TRACE(tour.m_Map);
        Open(tour.m_Map);
        for (const Vec2& place : tour.m_Places) EXPECT_TRUE(Leads(tour.m_Arrival, place)) << place.x << " " << place.y;
        for (const Vec2& place : tour.m_Barred) EXPECT_FALSE(Leads(tour.m_Arrival, place)) << place.x << " " << place.y;

        Utils::UpdateServerSettings();
        for (const Ref<Respawn>& point : Utils::m_SceneSettings->m_RespawnList) {
            const Vec2 place = point->m_RespawnTransform->Position2D();
            // A path from a point to itself asks only whether the mesh accepts that point, not
            // whether the arrival point is connected to it.
            EXPECT_TRUE(Leads(place, place)) << "respawn point " << point->m_RespawnId;
        }
        if (const char* folder = std::getenv("EBRIN_CONTACT_SHEETS")) SavePictures(folder, tour);
    }
}

TEST_F(MapsTest, TheLandFillsTheScreenWhereverOneIsSent) {
    // About what the arrival picture shows: 1280 by 720 pixels at 36 per unit are 35.6 by 20
    // units.
    constexpr Vec2 kWidestView{36, 20};
    for (const MapTour& tour : kMapTours) {
        if (tour.m_Map == kVault) continue;
        Open(tour.m_Map);
        const Rect land = FindFirst<TileMap>()->Bounds();
        for (const Vec2& place : tour.m_Places) {
            // Two opposite corners are enough for an upright rectangle. For the place {27, 0} they
            // are {9, -10} and {45, 10}.
            EXPECT_TRUE(land.Contains(place - kWidestView / 2.0f) && land.Contains(place + kWidestView / 2.0f))
                << "map " << tour.m_Map << " at " << place.x << " " << place.y;
        }
    }
}

}  // namespace
}  // namespace ebrin
