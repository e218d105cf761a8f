/*
 * Logs an exception under its culprit's description, or as "a callback" for null.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace ebrin {

void ReportFault(const Referent* culprit, const std::exception& fault) {
    Log::Error("Exception in {}: {}", culprit ? culprit->Describe() : "a callback", fault.what());
}

}  // namespace ebrin
