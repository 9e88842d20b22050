// The results of a write-back that did not happen, as both file layers (file_io_posix.cpp,
// file_io_win32.cpp) return them.
#pragma once

#include "loadmanager/src/core/file_io.h"

namespace q58lm {

// Failed with the system error number err; kept: the file still holds exactly what it held.
inline WriteResult Failed(int err, bool kept) {
  WriteResult r;
  r.ok = false;
  r.err = err;
  r.old_file_kept = kept;
  return r;
}

// Refused untouched: the file may not be written (read-only, no access).
inline WriteResult Denied(int err) {
  WriteResult r = Failed(err, true);
  r.denied = true;
  return r;
}

// Nothing written: another program changed the file since it was read.
inline WriteResult Changed() {
  WriteResult r = Failed(0, true);
  r.changed = true;
  return r;
}

}  // namespace q58lm
