#pragma once

#include <map>
#include <memory>
#include <string>

#include "pack/Packer.h"
#include "sandbox/ContentHost.h"
#include "tests/support/TempFolder.h"

namespace ebrin {

/// A content folder that a test writes, packs and serves. Its packaged bundles stand in for the program's.
class ScratchContent {
public:
    /// Texts by their path in the content folder.
    using Sources = std::map<std::string, std::string>;

    /// Adds the sources to those it has, and packs them all. Throws what the packer refuses.
    pack::PackSummary Pack(const Sources& sources = {});

    /// Makes its host the content root and fetches the manifest. The host's log starts after that.
    sandbox::ContentHost& Serve();

    const pack::PackOptions& Folders() const { return m_Options; }

private:
    TempFolder m_Folder;
    pack::PackOptions m_Options{m_Folder / "sources", m_Folder / "served", m_Folder / "packaged", m_Folder / "cache"};
    std::unique_ptr<sandbox::ContentHost> m_Host;
};

}  // namespace ebrin
