#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace ebrin {

/// Sets of values by cell. Cells are made when first asked for, and then stay at their address.
template <class T>
class Grid {
public:
    /// Holds each value once, in the order they came.
    using Set = std::vector<T>;

    /// The live sets of a cell and of the eight around it.
    using Neighbourhood = std::array<const Set*, 9>;

    /// A null value only makes the cell.
    void Add(Vec2i cell, const T& value) {
        Set& set = Get(cell);
        if constexpr (requires {
                          T(nullptr);
                          !value;
                      }) {
            if (!value) return;
        }
        Insert(set, value);
    }

    /// Replaces what the cell held.
    void Add(Vec2i cell, Set values) { Get(cell) = std::move(values); }

    void Remove(Vec2i cell, const T& value) {
        if (const auto found = m_Cells.find(KeyOf(cell)); found != m_Cells.end()) std::erase(found->second, value);
    }

    Set& Get(Vec2i cell) { return m_Cells[KeyOf(cell)]; }

    /// Everything in and around the cell, until the next query. The caller keeps `neighbourhood`, null at first,
    /// which spares the look-ups while it stays in one cell.
    const Set& GetWithNeighbours(Vec2i cell, Vec2i previousCell, const Neighbourhood*& neighbourhood) {
        if (!neighbourhood || cell != previousCell) neighbourhood = &NeighbourhoodOf(cell);
        m_Result.clear();
        for (const Set* set : *neighbourhood) {
            for (const T& value : *set) Insert(m_Result, value);
        }
        return m_Result;
    }

private:
    using Key = std::pair<int, int>;

    static Key KeyOf(Vec2i cell) { return {cell.x, cell.y}; }

    static void Insert(Set& set, const T& value) {
        if (std::ranges::find(set, value) == set.end()) set.push_back(value);
    }

    const Neighbourhood& NeighbourhoodOf(Vec2i cell) {
        static const Vec2i kOffsets[] = {{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}, {-1, -1}, {1, -1}};
        const auto [entry, isNew] = m_Neighbourhoods.try_emplace(KeyOf(cell));
        if (isNew) {
            // Unsigned, so that the last cell of an axis has neighbours too.
            std::ranges::transform(kOffsets, entry->second.begin(),
                                   [&](Vec2i offset) { return &Get(glm::uvec2(cell) + glm::uvec2(offset)); });
        }
        return entry->second;
    }

    std::map<Key, Set> m_Cells;
    std::map<Key, Neighbourhood> m_Neighbourhoods;
    Set m_Result;
};

}  // namespace ebrin
