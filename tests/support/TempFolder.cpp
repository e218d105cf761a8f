/*
 * Makes a uniquely named folder and removes its whole tree with the object.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Folders.h"

namespace ebrin {

TempFolder::TempFolder() {
    std::string name = Folders::Temporary() / "ebrin-XXXXXX";
    // Replaces the X's in place, so the name must be writable and holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    m_Path = name;
}

TempFolder::~TempFolder() {
    // A failed removal is ignored, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace ebrin
