// The resources of a loaded module: bitmaps and SOUND resources by type and id.
// On Windows they are the PE resources of the .gau; natively they are the files named by the
// same resource script the Windows build compiles, found beside the native module.
#pragma once

#include "base/error.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace q58 {

constexpr uint16_t kLangCzech = 1029;
constexpr uint16_t kLangEnglish = 1033;

struct ResourceKey {
  std::string type;  // "BITMAP", "SOUND"
  std::string name;  // decimal id, or the name of a named resource
  auto operator<=>(const ResourceKey&) const = default;
};

struct BitmapSize {
  int32_t width = 0, height = 0;
};

class ModuleResources {
 public:
  // Native: reads `script` (a resource script) and every file it names. Throws ResourceError.
  static ModuleResources from_script(const std::filesystem::path& script);
  // Windows: the resources of a loaded module.
  static ModuleResources from_module(void* module_handle);
  ModuleResources() = default;

  // The bytes of a resource; the Czech version first where there are two languages, unless
  // `language` asks for another one that exists.
  std::optional<std::span<const uint8_t>> find(const std::string& type, uint32_t id,
                                               uint16_t language = kLangCzech) const;
  std::optional<std::span<const uint8_t>> find(const std::string& type, const std::string& name,
                                               uint16_t language = kLangCzech) const;
  // Asked for every icon of every gauge at every update: answered from the ids listed at load.
  bool has_bitmap(int32_t id) const { return std::binary_search(bitmap_ids_.begin(), bitmap_ids_.end(), id); }
  // The size of a bitmap, or none when the module has no bitmap of that id; throws HostError
  // naming the bitmap when its header is malformed.
  std::optional<BitmapSize> bitmap_size(int32_t id) const;
  // Every (type, name, language) present.
  std::vector<std::tuple<std::string, std::string, uint16_t>> list() const;

 private:
  void list_bitmap_ids();

  std::map<ResourceKey, std::map<uint16_t, std::vector<uint8_t>>> entries_;
  void* module_ = nullptr;           // Windows: look up resources in the module itself
  std::vector<int32_t> bitmap_ids_;  // the ids find("BITMAP", id) finds, in order
};

// A resource name as a Windows module is asked for it: all digits is an integer id
// (MAKEINTRESOURCE), anything else a name. Nothing for an id above 65535, which the resource
// functions would take for the address of a name.
struct ModuleResourceName {
  bool numeric = false;
  uint16_t id = 0;  // when numeric
};
std::optional<ModuleResourceName> module_resource_name(const std::string& name);

struct ResourceError : Error {
  explicit ResourceError(const std::string& message) : Error(Kind::Host, message) {}
  ResourceError(const Place& place, std::string_view text) : Error(Kind::Host, place, text) {}
};

}  // namespace q58
