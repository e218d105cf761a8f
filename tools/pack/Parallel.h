#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ebrin::pack {

/// Runs `job` for each index below `count` on all cores. Gives what the jobs threw, in index order.
[[nodiscard]] std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace ebrin::pack
