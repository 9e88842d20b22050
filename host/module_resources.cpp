#include "host/module_resources.h"

#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace q58 {

namespace {

std::vector<uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ResourceError{"cannot read resource file " + path.string()};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// LANGUAGE <primary>, <sub>  ->  the Windows language id.
uint16_t parse_language(const std::string& rest) {
  unsigned primary = 0, sub = 0;
  char comma = 0;
  std::istringstream in(rest);
  in >> std::setbase(0) >> primary >> comma >> std::setbase(0) >> sub;
  if (!in || comma != ',') throw ResourceError{"bad LANGUAGE statement: " + rest};
  return uint16_t((sub << 10) | primary);
}

struct ScriptReader {
  std::map<ResourceKey, std::map<uint16_t, std::vector<uint8_t>>>& entries;
  uint16_t language = kLangCzech;
  int block_depth = 0;

  void read(const std::filesystem::path& script);
  void line(const std::filesystem::path& dir, const std::string& text);
  void entry(const std::filesystem::path& dir, const std::string& name, const std::string& type, const std::string& rest);
};

void ScriptReader::read(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) throw ResourceError{"cannot read resource script " + script.string()};
  std::string text;
  while (std::getline(in, text)) line(script.parent_path(), trim(text));
}

void ScriptReader::line(const std::filesystem::path& dir, const std::string& text) {
  if (text.empty() || text.starts_with("//")) return;
  if (text == "BEGIN") ++block_depth;
  if (text == "END") --block_depth;
  if (block_depth > 0 || text == "END") return;
  std::istringstream words(text);
  std::string first, second;
  words >> first >> second;
  if (first == "#include") return read(dir / trim(second).substr(1, second.size() - 2));
  if (first == "LANGUAGE") {
    language = parse_language(text.substr(8));
    return;
  }
  std::string rest;
  std::getline(words, rest);
  entry(dir, first, second, trim(rest));
}

void ScriptReader::entry(const std::filesystem::path& dir, const std::string& name, const std::string& type,
                         const std::string& rest) {
  // Only file resources ("id TYPE "file""); statement blocks such as VERSIONINFO are skipped.
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return;
  const std::filesystem::path file = dir / rest.substr(1, rest.size() - 2);
  entries[{type, name}][language] = read_file(file);
}

}  // namespace

ModuleResources ModuleResources::from_script(const std::filesystem::path& script) {
  ModuleResources r;
  ScriptReader reader{r.entries_};
  reader.read(script);
  return r;
}

ModuleResources ModuleResources::from_module(void* module_handle) {
  ModuleResources r;
  r.module_ = module_handle;
  return r;
}

std::optional<std::span<const uint8_t>> ModuleResources::find(const std::string& type, uint32_t id,
                                                              uint16_t language) const {
  return find(type, std::to_string(id), language);
}

#if defined(_WIN32)
static std::optional<std::span<const uint8_t>> find_in_module(void* module, const std::string& type,
                                                              const std::string& name, uint16_t language) {
  auto h = static_cast<HMODULE>(module);
  const bool numeric = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
  LPCSTR res_name = numeric ? MAKEINTRESOURCEA(std::stoul(name)) : name.c_str();
  LPCSTR res_type = type == "BITMAP" ? reinterpret_cast<LPCSTR>(RT_BITMAP) : type.c_str();
  HRSRC found = FindResourceExA(h, res_type, res_name, language);
  if (found == nullptr) found = FindResourceExA(h, res_type, res_name, kLangCzech);
  if (found == nullptr) found = FindResourceA(h, res_name, res_type);
  if (found == nullptr) return std::nullopt;
  HGLOBAL data = LoadResource(h, found);
  if (data == nullptr) return std::nullopt;
  return std::span<const uint8_t>(static_cast<const uint8_t*>(LockResource(data)), SizeofResource(h, found));
}
#endif

std::optional<std::span<const uint8_t>> ModuleResources::find(const std::string& type, const std::string& name,
                                                              uint16_t language) const {
#if defined(_WIN32)
  if (module_ != nullptr) return find_in_module(module_, type, name, language);
#endif
  auto it = entries_.find({type, name});
  if (it == entries_.end()) return std::nullopt;
  auto lang = it->second.find(language);
  if (lang == it->second.end()) lang = it->second.find(kLangCzech);
  if (lang == it->second.end()) lang = it->second.begin();
  return std::span<const uint8_t>(lang->second);
}

static uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

std::optional<BitmapSize> ModuleResources::bitmap_size(int32_t id) const {
  if (id < 0) return std::nullopt;
  auto bytes = find("BITMAP", uint32_t(id));
  if (!bytes) return std::nullopt;
  // A resource holds the bitmap without its file header; a file starts with "BM".
  size_t info = (bytes->size() >= 2 && (*bytes)[0] == 'B' && (*bytes)[1] == 'M') ? 14 : 0;
  if (bytes->size() < info + 12) return std::nullopt;
  const int32_t w = int32_t(le32(*bytes, info + 4));
  const int32_t h = int32_t(le32(*bytes, info + 8));
  return BitmapSize{w, h < 0 ? -h : h};
}

std::vector<std::tuple<std::string, std::string, uint16_t>> ModuleResources::list() const {
  std::vector<std::tuple<std::string, std::string, uint16_t>> out;
  for (const auto& [key, langs] : entries_)
    for (const auto& [lang, bytes] : langs) out.emplace_back(key.type, key.name, lang);
  return out;
}

}  // namespace q58
