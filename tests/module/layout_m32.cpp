// Compiled with -m32 on Linux: the record layouts must match the simulator's byte offsets
// with 32-bit pointers here too, not only in the Windows build.
#include "module/host_services.h"
#include "module/records.h"
#include "module/sound_slots.h"

static_assert(sizeof(void*) == 4, "compile this file with -m32");
static_assert(sizeof(SoundSlot) == 16);
