#include <windows.h>

#include <cstdio>

#include "soundlib/resource_lookup.h"

namespace q58::sound {
namespace {

std::string module_text(uint32_t module) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(module));
  return text;
}

// Only the base address of a module loaded in this process is a module instance; anything
// else would send the resource functions into memory that is not a module image.
bool is_loaded_module(HMODULE module) {
  HMODULE found = nullptr;
  const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  return GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(module), &found) && found == module;
}

}  // namespace

ResourceBytes find_sound_resource(uint32_t module, uint32_t id) {
  const auto instance = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(module));
  if (!is_loaded_module(instance)) return {{}, module_text(module) + " is not a loaded module"};
  // Ids above 0xFFFF would be taken for a pointer to a resource name.
  if (id > 0xFFFF) return {{}, "resource id " + std::to_string(id) + " is not a numeric resource id"};
  HRSRC info = FindResourceA(instance, MAKEINTRESOURCEA(id), "SOUND");
  if (!info) return {{}, "module " + module_text(module) + " has no SOUND resource " + std::to_string(id)};
  HGLOBAL loaded = LoadResource(instance, info);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {{}, "SOUND resource " + std::to_string(id) + " could not be loaded"};
  return {{static_cast<const uint8_t*>(data), SizeofResource(instance, info)}, {}};
}

}  // namespace q58::sound
