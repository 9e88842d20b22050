// Finding the bytes of a module's SOUND resource: through the Windows resource functions in
// the DLL, through the resolver the host sets in the native build.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace q58::sound {

struct ResourceBytes {
  std::span<const uint8_t> bytes;  // valid for the duration of the load that asked
  std::string error;               // empty when found
};

ResourceBytes find_sound_resource(uint32_t module, uint32_t id);

}  // namespace q58::sound
