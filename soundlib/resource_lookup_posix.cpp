/*
 * Finds SOUND resources in the native build by asking the resolver the host has set, and turns
 * each kind of failure into an error text for the load.
 */
#include "soundlib/resource_lookup.h"

#include "soundlib/fssound_control.h"
#include "soundlib/resource_resolver.h"

namespace q58::sound {
namespace {

// Constant-initialised: set by the host before it installs any gauge.
FSSoundResourceResolver g_resolver = nullptr;

}  // namespace

void set_resource_resolver(FSSoundResourceResolver resolver) { g_resolver = resolver; }

ResourceBytes find_sound_resource(uint32_t module, uint32_t id) {
  if (!g_resolver) return {{}, "no resource resolver has been set"};
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (g_resolver(module, "SOUND", id, &data, &size) != 1)
    return {{}, "module " + std::to_string(module) + " has no SOUND resource " + std::to_string(id)};
  // A null pointer with size 0 passes as an empty resource and is left to the WAV parser to judge.
  if (!data && size != 0) return {{}, "the resolver gave no bytes for SOUND resource " + std::to_string(id)};
  return {{data, size}, {}};
}

}  // namespace q58::sound
