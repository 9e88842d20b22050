// Little-endian fields, as Windows file formats store them: read from bytes the caller has
// checked are there, and appended to a byte vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace q58 {

inline uint16_t le16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
inline uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// A signed field: the same bits, read as two's complement.
inline int32_t le32_signed(std::span<const uint8_t> b, size_t at) { return static_cast<int32_t>(le32(b, at)); }

inline void put_le16(std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }
inline void put_le32(std::vector<uint8_t>& out, uint32_t v) {
  put_le16(out, uint16_t(v));
  put_le16(out, uint16_t(v >> 16));
}

}  // namespace q58
