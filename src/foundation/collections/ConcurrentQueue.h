/*
 * Guards a deque with one mutex, so that several threads may add and take elements. A count may be
 * out of date as soon as it is returned, so a consumer does better to call TryDequeue, which tests
 * and takes under a single lock.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace ebrin::Collections {

/// A queue behind one lock.
template <class T>
class ConcurrentQueue {
public:
    std::size_t Count() const {
        const std::lock_guard lock(m_Lock);
        return m_Queue.size();
    }

    void Enqueue(T element) {
        const std::lock_guard lock(m_Lock);
        m_Queue.push_back(std::move(element));
    }

    /// Peek and Dequeue throw std::out_of_range on an empty queue.
    T Peek() const {
        const std::lock_guard lock(m_Lock);
        // The element is copied before the lock is released.
        return m_Queue.at(0);
    }

    T Dequeue() {
        // The mutex is not recursive, so no lock may be held here: TryDequeue takes it.
        if (std::optional<T> oldest = TryDequeue()) return std::move(*oldest);
        throw std::out_of_range("The queue is empty");
    }

    std::optional<T> TryDequeue() {
        const std::lock_guard lock(m_Lock);
        if (m_Queue.empty()) return std::nullopt;
        std::optional<T> oldest = std::move(m_Queue.front());
        m_Queue.pop_front();
        return oldest;
    }

    void Clear() {
        const std::lock_guard lock(m_Lock);
        m_Queue.clear();
    }

private:
    mutable std::mutex m_Lock;
    std::deque<T> m_Queue;
};

}  // namespace ebrin::Collections
