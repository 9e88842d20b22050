/*
 * Keeps a module's resources and looks them up by type, name and language. They come from one of
 * two places: a resource script, read line by line with its files loaded into a map, or a loaded
 * Windows module, asked directly at each lookup. For a script, ScriptReader fills the map in
 * place, and included scripts go through the same reader and its state. Both factories list the
 * numbered bitmaps as their last step, once the source is set.
 */
#include "host/module_resources.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "base/bitmap_header.h"
#include "base/file.h"
#include "base/text.h"
#include "host/module_library.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace q58 {

namespace {

// What follows a statement, if anything: blanks and a "//" comment.
bool only_comment(const std::string& rest) {
  const std::string_view t = trim(rest);
  return t.empty() || t.starts_with("//");
}

// A quoted file name and nothing but a comment after it; false when the text is not one.
bool quoted_name(const std::string& text, std::string& name) {
  if (text.empty() || text.front() != '"') return false;
  const size_t close = text.find('"', 1);
  if (close == std::string::npos || close == 1 || !only_comment(text.substr(close + 1))) return false;
  name = text.substr(1, close - 1);
  return true;
}

// Reads a resource script as the Windows build's resource compiler reads the scripts we
// generate: comments, LANGUAGE statements, #include of another script, file resources
// (NAME TYPE "file") and statement resources (NAME VERSIONINFO, its fixed lines, then a
// BEGIN ... END block), which hold no files and are passed over. Any other line is refused
// with its place, as is a script that includes itself, directly or through others.
class ScriptReader {
 public:
  explicit ScriptReader(std::map<ResourceKey, std::map<uint16_t, std::vector<uint8_t>>>& entries) : entries(entries) {}
  void read(const std::filesystem::path& script);

 private:
  std::map<ResourceKey, std::map<uint16_t, std::vector<uint8_t>>>& entries;
  // Shared with included scripts: a LANGUAGE statement in one stays in force after its #include
  // for the lines that follow.
  uint16_t language = kLangCzech;
  std::vector<std::filesystem::path> reading;  // the scripts being read, outermost first

  struct Place {
    const std::filesystem::path& script;
    int line;
    [[noreturn]] void refuse(const std::string& what) const { throw ResourceError{{script.string(), line}, what}; }
  };
  int block_depth = 0;
  bool statements = false;  // between a statement resource's first line and its block

  void line(const Place& at, const std::string& text);
  void include(const Place& at, const std::string& rest);
  void set_language(const Place& at, const std::string& rest);
};

void ScriptReader::read(const std::filesystem::path& script) {
  std::error_code ignored;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(script, ignored);
  // Compares canonical paths, so a.rc and sub/../a.rc count as one script. The list holds the
  // scripts still open, so including the same one twice in a row is not refused.
  for (const auto& open : reading)
    if (open == canonical) throw ResourceError{"resource script " + script.string() + " includes itself"};
  std::ifstream in(script);
  if (!in) throw ResourceError{"cannot read resource script " + script.string()};
  reading.push_back(canonical);
  const int depth_before = block_depth;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) line(Place{script, ++number}, std::string(trim(text)));
  if (block_depth != depth_before || statements)
    Place{script, number}.refuse("the script ends inside a block (a BEGIN without its END)");
  reading.pop_back();
}

void ScriptReader::line(const Place& at, const std::string& text) {
  if (text.empty() || text.starts_with("//")) return;
  // BEGIN and END are tested ahead of the line that skips a block's contents, or no block could
  // open or close. For example, 1 VERSIONINFO sets statements, its fixed lines are skipped, BEGIN
  // makes the depth 1, a nested BEGIN 2, and two ENDs bring it back to 0.
  if (text == "BEGIN") {
    if (block_depth == 0 && !statements) at.refuse("BEGIN without a resource statement before it");
    ++block_depth;
    statements = false;
    return;
  }
  if (text == "END") {
    if (block_depth == 0) at.refuse("END without its BEGIN");
    --block_depth;
    return;
  }
  if (block_depth > 0 || statements) return;  // a statement resource's lines: no files
  std::istringstream words(text);
  std::string first, second;
  words >> first >> second;
  std::string rest;
  std::getline(words, rest);
  rest = trim(rest);
  // #include and LANGUAGE are both eight characters long and text is already trimmed, so substr(8)
  // is what follows the word.
  if (first == "#include") return include(at, std::string(trim(text.substr(8))));
  if (first == "LANGUAGE") return set_language(at, text.substr(8));
  if (second == "VERSIONINFO" && only_comment(rest)) {
    statements = true;
    return;
  }
  std::string file;
  if (second.empty() || !quoted_name(rest, file))
    at.refuse("cannot read \"" + text + "\" (expected NAME TYPE \"file\", LANGUAGE, #include or a comment)");
  const std::filesystem::path path = at.script.parent_path() / file;
  std::optional<std::vector<uint8_t>> bytes = read_bytes(path);
  if (!bytes) at.refuse("cannot read resource file " + path.string());
  // The key has the type first, though the line has the name first: 101 BITMAP "a.bmp" is kept
  // under BITMAP, 101. A later line with the same name, type and language replaces the earlier
  // bytes.
  entries[{second, first}][language] = std::move(*bytes);
}

void ScriptReader::include(const Place& at, const std::string& rest) {
  std::string file;
  if (!quoted_name(rest, file)) at.refuse("#include needs a file name in double quotes");
  try {
    read(at.script.parent_path() / file);
  } catch (const ResourceError& e) {
    // Refused again at the including line, so the error leads from the outer #include to the
    // failure inside.
    at.refuse(e.what());
  }
}

// LANGUAGE <primary>, <sub>  ->  the Windows language id.
void ScriptReader::set_language(const Place& at, const std::string& rest) {
  unsigned primary = 0, sub = 0;
  char comma = 0;
  std::istringstream in(rest);
  in >> std::setbase(0) >> primary >> comma >> std::setbase(0) >> sub;
  // Taken before getline, which itself fails when nothing follows the numbers and would make a
  // good statement look bad.
  const bool read = !in.fail();
  std::string after;
  std::getline(in, after);
  if (!read || comma != ',' || primary > 0x3FF || sub > 0x3F || !only_comment(after))
    at.refuse("bad LANGUAGE statement: LANGUAGE" + rest);
  // The upper 6 bits hold the sublanguage and the lower 10 the primary one, hence the limits
  // above: LANGUAGE 9, 1 gives 0x0409.
  language = uint16_t((sub << 10) | primary);
}

}  // namespace

ModuleResources ModuleResources::from_script(const std::filesystem::path& script) {
  ModuleResources r;
  ScriptReader reader(r.entries_);
  reader.read(script);
  r.list_bitmap_ids();
  return r;
}

ModuleResources ModuleResources::from_module(void* module_handle) {
  ModuleResources r;
  // entries_ stays empty here, so list() gives nothing for a module. The module must stay loaded
  // for as long as this object or a span from find is in use.
  r.module_ = module_handle;
  r.list_bitmap_ids();
  return r;
}

#if defined(_WIN32)
static BOOL CALLBACK take_bitmap_id(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<int32_t>*>(ids)->push_back(int32_t(reinterpret_cast<uintptr_t>(name)));
  return TRUE;
}
#endif

// The numbered bitmaps: by the names find() looks a number up by (its decimal digits) in a
// script, by their integer ids in a module.
void ModuleResources::list_bitmap_ids() {
  bitmap_ids_.clear();
#if defined(_WIN32)
  if (module_ != nullptr)
    EnumResourceNamesA(static_cast<HMODULE>(module_), reinterpret_cast<LPCSTR>(RT_BITMAP), take_bitmap_id,
                       reinterpret_cast<LONG_PTR>(&bitmap_ids_));
#endif
  for (const auto& [key, langs] : entries_) {
    // Ten digits at most keep stoull from overflowing. Comparing the number's own text with the
    // name below drops a name such as 007, which a lookup by number, asking for 7, would not find.
    if (key.type != "BITMAP" || key.name.empty() || key.name.size() > 10 ||
        !std::all_of(key.name.begin(), key.name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const unsigned long long id = std::stoull(key.name);
    if (id <= 0x7FFFFFFF && std::to_string(id) == key.name) bitmap_ids_.push_back(int32_t(id));
  }
  std::sort(bitmap_ids_.begin(), bitmap_ids_.end());
  bitmap_ids_.erase(std::unique(bitmap_ids_.begin(), bitmap_ids_.end()), bitmap_ids_.end());
}

std::optional<std::span<const uint8_t>> ModuleResources::find(const std::string& type, uint32_t id,
                                                              uint16_t language) const {
  return find(type, std::to_string(id), language);
}

// There are three outcomes: AB is a name, 12 and 012 are both id 12, and 70000 gives none, because
// a module's integer ids have 16 bits.
std::optional<ModuleResourceName> module_resource_name(const std::string& name) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return ModuleResourceName{};
  uint32_t id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || id > 0xFFFF) return std::nullopt;
  return ModuleResourceName{true, uint16_t(id)};
}

#if defined(_WIN32)
static std::optional<std::span<const uint8_t>> find_in_module(void* module, const std::string& type,
                                                              const std::string& name, uint16_t language) {
  auto h = static_cast<HMODULE>(module);
  const std::optional<ModuleResourceName> as = module_resource_name(name);
  if (!as) return std::nullopt;
  LPCSTR res_name = as->numeric ? MAKEINTRESOURCEA(as->id) : name.c_str();
  LPCSTR res_type = type == "BITMAP" ? reinterpret_cast<LPCSTR>(RT_BITMAP) : type.c_str();
  // The asked language comes first, then Czech, then whichever the system picks.
  HRSRC found = FindResourceExA(h, res_type, res_name, language);
  if (found == nullptr) found = FindResourceExA(h, res_type, res_name, kLangCzech);
  if (found == nullptr) found = FindResourceA(h, res_name, res_type);
  if (found == nullptr) return std::nullopt;
  HGLOBAL data = LoadResource(h, found);
  if (data == nullptr) return std::nullopt;
  // Points into the loaded module, so there is no copy and nothing to free.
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
  // The asked language, then Czech, then the first stored. begin() is valid because the script
  // reader makes an entry together with bytes for a language, so no inner map is empty.
  auto lang = it->second.find(language);
  if (lang == it->second.end()) lang = it->second.find(kLangCzech);
  if (lang == it->second.end()) lang = it->second.begin();
  return std::span<const uint8_t>(lang->second);
}

std::optional<BitmapSize> ModuleResources::bitmap_size(int32_t id) const {
  // A negative id or a missing bitmap gives none; a bitmap that is there but has a bad header
  // throws, with the id in the message.
  if (id < 0) return std::nullopt;
  auto bytes = find("BITMAP", uint32_t(id));
  if (!bytes) return std::nullopt;
  try {
    const BitmapHeader h = read_bitmap_header(*bytes);
    return BitmapSize{h.width, h.height};
  } catch (const BitmapHeaderError& e) {
    throw HostError("bitmap " + std::to_string(id) + ": " + e.what());
  }
}

std::vector<std::tuple<std::string, std::string, uint16_t>> ModuleResources::list() const {
  std::vector<std::tuple<std::string, std::string, uint16_t>> out;
  for (const auto& [key, langs] : entries_)
    for (const auto& [lang, bytes] : langs) out.emplace_back(key.type, key.name, lang);
  return out;
}

}  // namespace q58
