/*
 * Runs the root attack on the server. An update re-arms the attack during the telegraph, starts
 * one series when the cast drops under half a second, and clears the series whose time is up. A
 * series is known by its end time, which keys the map of its roots. The wave routine looks that
 * key up before it plants a root, so removing the entry also stops the routine.
 */
#include "world/bosses/ShrubElite.h"

#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "foundation/collections/Lists.h"
#include "world/bosses/Reach.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/objects/AreaTriggerContact.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr int kMaxWaves = 10;
constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

}  // namespace

REGISTER_COMPONENT(ShrubElite);

void ShrubElite::OnUpdate() {
    if (m_Telegraph.IsDue(m_Monster)) m_SpawingWaves = false;
    if (!m_Monster || !m_Monster->IsServer()) return;
    if (m_Monster->EventDied()) return DestroySeriesEndingBy(kEndOfTime);

    const std::optional<double> left = m_Telegraph.CastTimeLeft(m_Monster);
    // The exchange comes last, so the flag is set only inside the window. With 0.4 seconds left,
    // the first update finds false and starts a series, and later ones find true.
    if (left && *left < m_Telegraph.m_Above && !std::exchange(m_SpawingWaves, true)) SpawnWaves();
    DestroySeriesEndingBy(Network::Time());
}

void ShrubElite::OnDestroy() {
    if (Network::IsServerActive()) DestroySeriesEndingBy(kEndOfTime);
}

void ShrubElite::SpawnWaves() {
    const Vec2 direction = ChooseDirection();
    // Waves stand one unit apart, so a reach of 6.8 gives 6 waves and a reach of 25 is cut to 10.
    const int waves = std::min(TruncateToInt(m_Monster->GetDistance(ReachOf(*m_Monster, direction))), kMaxWaves);
    const double deadTimer = Network::Time() + m_DeadTimerRoot;
    // The entry must exist before the routine runs, since its loop ends at once without it.
    m_ListRootSpawned.try_emplace(deadTimer);
    StartRoutine(SpawnWave(1, m_Monster->Position(), direction, waves, deadTimer));
}

Vec2 ShrubElite::ChooseDirection() const {
    std::vector<Ref<Player>> players;
    players.reserve(Player::m_OnlinePlayers.size());
    for (const auto& [id, player] : Player::m_OnlinePlayers) players.push_back(player);
    // The shuffle makes the first living player with a complete path a random choice among them.
    Extensions::Shuffle(players);

    for (const Ref<Player>& player : players) {
        if (!player || player->EventDied()) continue;
        // A search that finds nothing at all leaves the path complete: only a partial one rules a player out.
        NavMeshPath2D path;
        m_Monster->m_Agent->CalculatePath(player->Position(), path);
        if (path.status == NavPathStatus::Complete) return Normalized(player->Position() - m_Monster->Position());
    }
    return Normalized(Random::InsideUnitCircle());
}

Routine ShrubElite::SpawnWave(int firstWave, Vec2 start, Vec2 direction, int maxWaves, double deadTimer) {
    // A quarter turn anticlockwise: (1, 0) gives (0, 1).
    const Vec2 left(-direction.y, direction.x);
    // A wave that comes after the end of its series is dropped: nobody would remove its root.
    for (int wave = firstWave; m_ListRootSpawned.contains(deadTimer); ++wave) {
        InstantiateRoot(start + direction * static_cast<float>(wave), deadTimer, wave, left, -left);
        if (wave >= maxWaves) break;
        co_await Seconds{m_WaveSpawnTime};
    }
}

void ShrubElite::InstantiateRoot(Vec2 position, double deadTimer, int wave, Vec2 left, Vec2 right) {
    const Ref<AreaTriggerContact> root = Instantiate(m_PrefabRoot, Pose{Vec3(position, 0), {}});
    root->m_Data = wave;
    root->m_DataVector1 = left;
    root->m_DataVector2 = right;
    root->m_DataDouble = deadTimer;
    Network::Spawn(root->Object());
    m_ListRootSpawned[deadTimer].emplace_back(root->Object());
}

void ShrubElite::DestroySeriesEndingBy(double time) {
    // The map is ordered by end time, so the loop can stop at the first series that ends later.
    // Infinity takes them all.
    while (!m_ListRootSpawned.empty() && m_ListRootSpawned.begin()->first <= time) {
        const auto series = m_ListRootSpawned.extract(m_ListRootSpawned.begin());
        for (const Ref<SceneObject>& root : series.mapped()) {
            if (root) Network::Destroy(*root);
        }
    }
}

}  // namespace ebrin
