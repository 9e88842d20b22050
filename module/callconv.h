// Calling convention and export markers shared by the module, the host and the sound library.
#pragma once

// On 32-bit Windows the simulator and the module call each other with __stdcall:
// every gauge callback, the seven shared routines, every host service and the
// six sound-library operations. Everywhere else the platform's default is used.
#if defined(_WIN32) && !defined(_WIN64)
#define Q58_CALL __stdcall
#else
#define Q58_CALL
#endif

#if defined(_WIN32)
#define Q58_EXPORT
#else
#define Q58_EXPORT __attribute__((visibility("default")))
#endif
