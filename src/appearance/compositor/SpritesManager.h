#pragma once

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "appearance/compositor/QuerySprite.h"
#include "appearance/sprites/AnimationNaming.h"
#include "foundation/collections/ConcurrentQueue.h"

namespace ebrin {

/// Merges the layers of characters into strips of frames, on one worker thread for each facing. The workers read only
/// assets that never change, and a job's callback is run and destroyed on the main thread alone.
class SpritesManager {
public:
    static SpritesManager& Instance();

    /// Does nothing while the workers run.
    void Launch();
    bool IsLaunched() const { return m_Lanes.front().m_Worker.joinable(); }

    /// Lets each worker finish the job in hand. Jobs that still wait are kept for the next launch.
    void AbortThreads();

    /// Throws for the facing None.
    void AddQueryToQueue(std::uint32_t playerId, Direction facing, LayerNumbers numbers, TextureLayers layers,
                         QuerySprite::Callback callback);

    /// Runs the callbacks of the finished jobs, facing by facing.
    void Update();

    /// How many callbacks the next Update runs, at least.
    std::size_t FinishedCount() const;

    /// Stops the workers and drops every job.
    void Reset();

    /// Null when there is no layer, or a layer has no number. Any thread.
    static std::shared_ptr<const TexturePlayer> MergeSprite(Direction facing, const TextureLayers& layers,
                                                            const LayerNumbers& numbers);

private:
    using Queue = Collections::ConcurrentQueue<std::unique_ptr<QuerySprite>>;

    struct Lane {
        Queue m_Waiting;
        Queue m_Executed;
        std::mutex m_WakeLock;
        std::condition_variable_any m_Wake;
        std::jthread m_Worker;
    };

    static void QuerysLoop(const std::stop_token& stop, Lane& lane);

    std::array<Lane, kFacings.size()> m_Lanes;
};

}  // namespace ebrin
