/*
 * Reads whole files and writes them so that the target name does not show a half-written file.
 * Reading reports failure as nullopt, while an empty file gives an empty value; writing throws an
 * Output error.
 */
#include "base/file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/error.h"

namespace q58 {

namespace {

template <typename Bytes>
std::optional<Bytes> read_whole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

[[noreturn]] void cannot_write(const std::filesystem::path& file, const std::string& why) {
  throw Error(Error::Kind::Output,
              "cannot write " + file.string() + ": " + why + " (check that its folder exists and is writable)");
}

}  // namespace

std::optional<std::vector<uint8_t>> read_bytes(const std::filesystem::path& file) {
  return read_whole<std::vector<uint8_t>>(file);
}

std::optional<std::string> read_text(const std::filesystem::path& file) { return read_whole<std::string>(file); }

// The bytes go to a ".part" file in the same folder, which is then renamed over the target, so a
// failed write leaves an earlier file as it was.
void write_file(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::filesystem::path partial = file;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) cannot_write(file, std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();  // a full disc may show only when the last bytes leave the buffer
    if (!out) {
      // Removal gets its own error code, so its failure neither throws nor hides the one reported.
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      cannot_write(file, "the write failed");
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    cannot_write(file, ec.message());
  }
}

}  // namespace q58
