#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

/// The numbers that the writer and the reader agree on. docs/PROTOCOL.md explains the codings.
namespace ebrin::WireFormat {

static_assert(std::endian::native == std::endian::little, "Fixed-width numbers go on the wire as they lie in memory");

constexpr std::size_t kMaxStringBytes = 32767;

// The first byte of a packed integer tells which form follows.
constexpr std::uint64_t kLargestInOneByte = 240;
constexpr std::uint64_t kLargestInTwoBytes = 2287;
constexpr std::uint64_t kLargestInThreeBytes = 67823;
constexpr std::uint8_t kFirstTwoByteTag = 241;
constexpr std::uint8_t kThreeByteTag = 249;
/// A larger tag is this number plus the count of bytes that follow it.
constexpr std::uint8_t kLongTagBase = 247;

}  // namespace ebrin::WireFormat
