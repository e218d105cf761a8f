#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace ebrin {

/// The place of a component that is in no running list.
inline constexpr std::size_t kNotRunning = SIZE_MAX;

/// The components of a class that are running, for a system that visits those alone rather than every one made,
/// switched off or not. Each joins as it starts running and leaves as it stops or, failing that, dies; it keeps its
/// place in the list in its field `Place`, so that neither takes a search.
template <class T, std::size_t T::*Place>
class RunningList {
public:
    void Join(T& member) {
        if (!m_Members.empty() && m_Members.back().InstanceId() > member.InstanceId()) m_IsOldestFirst = false;
        member.*Place = m_Members.size();
        m_Members.emplace_back(member);
    }

    void Leave(T& member) {
        const std::size_t at = std::exchange(member.*Place, kNotRunning);
        if (at >= m_Members.size()) return;
        if (at + 1 < m_Members.size()) {
            m_Members[at] = m_Members.back();
            if (T* moved = m_Members[at].Get()) moved->*Place = at;
            m_IsOldestFirst = false;
        }
        m_Members.pop_back();
    }

    /// In no order.
    std::span<const Ref<T>> Members() const { return m_Members; }

    /// Oldest first, as the world's searches give them, for a system whose members may act on each other. Sorted
    /// only after one has left from the middle or come back.
    std::span<const Ref<T>> OldestFirst() {
        if (!std::exchange(m_IsOldestFirst, true)) {
            std::ranges::sort(m_Members, ByInstanceId{});
            for (std::size_t at = 0; at < m_Members.size(); ++at) {
                if (T* member = m_Members[at].Get()) member->*Place = at;
            }
        }
        return m_Members;
    }

private:
    std::vector<Ref<T>> m_Members;
    bool m_IsOldestFirst = true;
};

}  // namespace ebrin
