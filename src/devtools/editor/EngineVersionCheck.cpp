/*
 * Compares the version stored with a scene to that of the running engine, and logs a warning when
 * they differ.
 */
#include "devtools/editor/EngineVersionCheck.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(EngineVersionCheck);

void EngineVersionCheck::OnCreate() {
    if (recommended == Device::EngineVersion()) return;
    // A "p" anywhere marks a patch: "1.2p3" is linked as "patches/1.2p3", and "1.2" as "archive".
    const bool isPatch = recommended.find('p') != std::string::npos;
    Log::Warning("Vaults of Ebrin recommends engine {}! Download: https://engine.ebrin.invalid/{}\n", recommended,
                 isPatch ? "patches/" + recommended : "archive");
}

}  // namespace ebrin
