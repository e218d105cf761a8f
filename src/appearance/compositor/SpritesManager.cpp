/*
 * Merges character sprites away from the calling thread, with one lane and one worker for each
 * facing. A job waits in its lane, is merged by that lane's worker and moves to the finished
 * queue, until Update runs its callback on the thread that calls it. Jobs of different facings may
 * therefore finish in another order than they were added.
 */
#include "appearance/compositor/SpritesManager.h"

#include "engine/core/Guard.h"
#include "engine/core/ProcessState.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

ON_PROCESS_RESET(SpritesManager::Instance().Reset());

SpritesManager& SpritesManager::Instance() {
    static SpritesManager singleton;
    return singleton;
}

void SpritesManager::Launch() {
    if (IsLaunched()) return;
    for (Lane& lane : m_Lanes) lane.m_Worker = std::jthread(QuerysLoop, std::ref(lane));
}

void SpritesManager::AbortThreads() {
    // Assigning an empty jthread asks the old one to stop and joins it, so this blocks until a
    // merge in progress is done.
    for (Lane& lane : m_Lanes) lane.m_Worker = {};
}

void SpritesManager::AddQueryToQueue(std::uint32_t playerId, Direction facing, LayerNumbers numbers,
                                     TextureLayers layers, QuerySprite::Callback callback) {
    Lane& lane = m_Lanes.at(ToUnderlying(facing));
    auto job = std::make_unique<QuerySprite>(
        QuerySprite{playerId, std::move(numbers), std::move(layers), nullptr, std::move(callback), facing});
    {
        // The lock keeps the job from arriving between the worker's check of the queue and its
        // sleep, where the notification would be lost.
        const std::lock_guard lock(lane.m_WakeLock);
        lane.m_Waiting.Enqueue(std::move(job));
    }
    lane.m_Wake.notify_one();
}

void SpritesManager::Update() {
    if (Utils::IsServer()) return;
    for (Lane& lane : m_Lanes) {
        while (const auto job = lane.m_Executed.TryDequeue()) Guarded(nullptr, [&] { (*job)->CallBack(); });
    }
}

std::size_t SpritesManager::FinishedCount() const {
    std::size_t count = 0;
    for (const Lane& lane : m_Lanes) count += lane.m_Executed.Count();
    return count;
}

void SpritesManager::Reset() {
    // The workers must end first, or one could still add a finished job after the queues were
    // cleared.
    AbortThreads();
    for (Lane& lane : m_Lanes) {
        lane.m_Waiting.Clear();
        lane.m_Executed.Clear();
    }
}

void SpritesManager::QuerysLoop(const std::stop_token& stop, Lane& lane) {
    const auto awaitJob = [&] {
        std::unique_lock lock(lane.m_WakeLock);
        // A stop request also ends the wait, which then tells whether a job is there. With jobs
        // waiting, one more may be merged before the loop sees the stop.
        return lane.m_Wake.wait(lock, stop, [&] { return lane.m_Waiting.Count() > 0; });
    };
    while (!stop.stop_requested() && awaitJob()) {
        // The lane's worker alone takes jobs out while it runs, so the one just counted is still
        // there.
        std::unique_ptr<QuerySprite> job = lane.m_Waiting.Dequeue();
        Guarded(nullptr, [&] {
            job->m_TextureTotalResult = MergeSprite(job->m_Direction, job->m_TextureList, job->m_LayerNumbers);
        });
        // A job goes back even when its result is null, so its callback still gets an answer.
        lane.m_Executed.Enqueue(std::move(job));
    }
}

}  // namespace ebrin
