#pragma once

#include <exception>

#include "engine/core/Ref.h"

namespace ebrin {

void ReportFault(const Referent* culprit, const std::exception& fault);

/// Runs game code on behalf of `owner`, which may be null. What it throws is logged and goes no further, so that one
/// broken window never ends the game. This net is for surprises: such a log line fails a test.
template <class Call>
void Guarded(const Referent* owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(owner, fault);
    }
}

}  // namespace ebrin
