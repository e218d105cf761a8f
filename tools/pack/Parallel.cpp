/*
 * Threads draw indices from one shared counter until it passes the count, so a slow job holds up
 * nobody else. Each error goes to the slot of its own index, which needs no lock.
 */
#include "pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace ebrin::pack {

std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (const std::exception& fault) {
                errors[index] = fault.what();
            }
        }
    };

    std::vector<std::jthread> workers;
    // The calling thread works too: 3 jobs on 8 cores start 2 threads.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
    // Joins the threads, after which the errors may be read.
    workers.clear();

    std::erase(errors, "");
    return errors;
}

}  // namespace ebrin::pack
