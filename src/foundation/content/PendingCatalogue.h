#pragma once

#include <functional>
#include <vector>

namespace ebrin {

/// The bundles of a catalogue, stored in its table when the table is first read rather than when they arrive, for a
/// catalogue whose decoding would hold up a login window that reads none of it.
class PendingCatalogue {
public:
    /// Stored after what is pending already, as it would have been on arrival.
    void Add(std::function<void()> store) { m_Stores.push_back(std::move(store)); }

    /// Stores what is pending, once. A bundle that cannot be stored is reported as a fault, as it would have been
    /// on arrival, and leaves the table as it was.
    void Fill();

    void Clear() { m_Stores.clear(); }

private:
    std::vector<std::function<void()>> m_Stores;
};

}  // namespace ebrin
