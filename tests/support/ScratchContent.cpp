/*
 * Writes sources into a temporary folder, packs them and serves the result from a host of its own.
 */
#include "tests/support/ScratchContent.h"

#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/LoaderAndUpdater.h"

namespace ebrin {

pack::PackSummary ScratchContent::Pack(const Sources& sources) {
    for (const auto& [file, text] : sources) Files::Write(m_Options.m_Sources / file, text, {.m_Durable = false});
    Content::SetPackagedFolder(m_Options.m_Packaged);
    return pack::Pack(m_Options);
}

sandbox::ContentHost& ScratchContent::Serve() {
    if (!m_Host) m_Host = std::make_unique<sandbox::ContentHost>(m_Options.m_Served);
    // The root must point at the host before the manifest is fetched. Taking the requests
    // afterwards clears that fetch from the log.
    Utils::m_CDNPath = m_Host->RootUrl();
    LoaderAndUpdater::StartLoadAssetsSync();
    m_Host->TakeRequests();
    return *m_Host;
}

}  // namespace ebrin
