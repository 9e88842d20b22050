// Whole files, read and written in one piece.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q58 {

// The bytes of a whole file; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> read_bytes(const std::filesystem::path& file);
// The same as text.
std::optional<std::string> read_text(const std::filesystem::path& file);

// Writes `bytes` as the whole of `file`: into FILE.part beside it, then renamed over it, so that
// a failed write leaves the file as it was (or none), never half of it. Throws Error
// (Kind::Output) naming the file and why.
void write_file(const std::filesystem::path& file, std::span<const uint8_t> bytes);
inline void write_file(const std::filesystem::path& file, std::string_view text) {
  write_file(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace q58
