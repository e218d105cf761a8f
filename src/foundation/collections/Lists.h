/*
 * Stateless helpers that search and shuffle sequences.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Random.h"

namespace ebrin {

namespace Utils {

template <class List, class Predicate>
std::vector<int> FindAllIndex(const List& list, Predicate matches) {
    std::vector<int> indices;
    for (int index = 0; const auto& element : list) {
        if (matches(element)) indices.push_back(index);
        ++index;
    }
    return indices;
}

}  // namespace Utils

namespace Extensions {

/// -1 when nothing matches.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        // Works from the back: each round swaps a drawn element into the last open place, which
        // later rounds leave alone. Three elements take two rounds, for places 2 and 1; an empty
        // list or a single element takes none.
        std::iter_swap(list.begin() + Random::Int(0, count), list.begin() + count - 1);
    }
}

template <class List>
bool HasDuplicates(const List& list) {
    for (auto element = std::begin(list); element != std::end(list); ++element) {
        // Searches only the elements before this one, and gets `element` back when none is equal.
        // In {4, 7, 4} the third finds the first. The time grows with the square of the length,
        // but the elements need no order or hash.
        if (std::find(std::begin(list), element, *element) != element) return true;
    }
    return false;
}

}  // namespace Extensions

}  // namespace ebrin
