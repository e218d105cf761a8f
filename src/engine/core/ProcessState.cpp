/*
 * Keeps the reset functions in a function-local list, so registrations made during static
 * initialisation find it already built.
 */
#include "engine/core/ProcessState.h"

#include <vector>

namespace ebrin {
namespace {

std::vector<void (*)()>& ProcessResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void ResetProcessState() {
    for (const auto reset : ProcessResets()) reset();
}

void detail::AddProcessReset(void (*reset)()) {
    ProcessResets().push_back(reset);
}

}  // namespace ebrin
