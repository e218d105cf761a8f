#include "foundation/content/PendingCatalogue.h"

#include <utility>

#include "engine/core/Guard.h"

namespace ebrin {

void PendingCatalogue::Fill() {
    // A store may look the table up again.
    const std::vector<std::function<void()>> stores = std::exchange(m_Stores, {});
    for (const std::function<void()>& store : stores) Guarded(nullptr, store);
}

}  // namespace ebrin
