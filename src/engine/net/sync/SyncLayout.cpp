/*
 * Turns the declared lists and values of a component into bytes and back, either whole or as
 * changes since the last send. Changes are preceded by masks, but the whole state has none, so
 * both ends must agree on initialState and on the order of declaration. ForgetChanges sets the
 * baseline for the next masks.
 */
#include "engine/net/sync/SyncLayout.h"

namespace ebrin {
namespace {

constexpr std::uint64_t kEverything = ~std::uint64_t{0};

}  // namespace

void SyncLayout::Write(NetworkWriter& writer, bool initialState) const {
    const std::uint64_t lists = initialState ? kEverything : ListMask();
    if (!initialState) writer.WritePacked(lists);
    for (std::size_t i = 0; i < m_Lists.size(); ++i) {
        if (lists >> i & 1) m_Lists[i]->Write(writer, initialState);
    }

    const std::uint64_t dirty = initialState ? kEverything : DirtyMask();
    for (const auto& level : m_Levels) {
        // Every level repeats the full mask and picks out its own bits. With bits 1 and 2 in the
        // base class and 4 in the derived one, a change of the last value writes the mask 4 twice
        // and one value.
        if (!initialState) writer.WritePacked(dirty);
        for (const Value& value : level) {
            if (dirty & value.m_Bit) value.m_Write(writer);
        }
    }
}

void SyncLayout::Read(NetworkReader& reader, bool initialState) {
    const auto readMask = [&] { return initialState ? kEverything : reader.ReadPacked64(); };

    const std::uint64_t lists = readMask();
    for (std::size_t i = 0; i < m_Lists.size(); ++i) {
        if (lists >> i & 1) m_Lists[i]->Read(reader, initialState);
    }

    for (const auto& level : m_Levels) {
        const std::uint64_t dirty = readMask();
        for (const Value& value : level) {
            if (dirty & value.m_Bit) value.m_Read(reader);
        }
    }
}

void SyncLayout::ForgetChanges() {
    for (const auto& list : m_Lists) list->ForgetChanges();
    for (auto& level : m_Levels) {
        for (Value& value : level) {
            NetworkWriter current;
            value.m_Write(current);
            // The baseline is the value as it stands now, so a change made between Write and this
            // call would not be sent.
            value.m_LastSent.assign(current.Written().begin(), current.Written().end());
        }
    }
}

void SyncLayout::Append(Value value) {
    value.m_Bit = m_NextBit;
    m_NextBit <<= 1;
    m_Levels.back().push_back(std::move(value));
}

std::uint64_t SyncLayout::ListMask() const {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < m_Lists.size(); ++i) {
        if (m_Lists[i]->HasChanges()) mask |= std::uint64_t{1} << i;
    }
    return mask;
}

std::uint64_t SyncLayout::DirtyMask() const {
    std::uint64_t mask = 0;
    for (const auto& level : m_Levels) {
        for (const Value& value : level) {
            NetworkWriter current;
            value.m_Write(current);
            // Compares coded bytes, so a type needs no equality of its own. Until the first
            // ForgetChanges the baseline is empty, and a value that codes to any bytes counts as
            // changed.
            if (!std::ranges::equal(current.Written(), value.m_LastSent)) mask |= value.m_Bit;
        }
    }
    return mask;
}

}  // namespace ebrin
