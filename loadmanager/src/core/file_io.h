// Reading aircraft.cfg (steps 1-2) and writing it back safely (steps 7-8).
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

#include "config_lines.h"

namespace q58lm {

// The system calls the write-back uses, replaceable so that tests can make them fail.
struct Io {
  ssize_t (*write)(int fd, const void* buf, size_t count);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*make_temp)(char* name_template, int flags);  // mkostemp

  static const Io& System();
};

// The platform's input/output error text for a system error number, as the VCL words it:
// "File not found", "File access denied", "Disk full", "Too many open files",
// "Invalid filename", otherwise "I/O error %d" with the number.
std::string IoErrorText(int err);

enum class ReadStatus { Ok, TooManyLines, Failed };
struct ReadResult {
  ReadStatus status = ReadStatus::Ok;
  int err = 0;  // the system error number when Failed
};

// Steps 1 and 2: opens the file for reading, reads it to its end into the table from line 1,
// and closes it. A directory is refused as access denied. Reading stops as soon as a 1000th
// line begins (TooManyLines).
ReadResult ReadConfigFile(const std::string& path, ConfigLines& table);

struct WriteResult {
  bool ok = true;
  int err = 0;                // the system error number when !ok
  bool old_file_kept = true;  // when !ok: the file still holds exactly what it held before
  bool replaced = false;      // when ok: written as a new file that replaced the old one
};

// Steps 7 and 8, protected. Refuses, touching nothing, a file that cannot be opened for
// writing or that has no write permission bit at all (read-only even for a user who may
// override permissions). Then writes the bytes into a new file beside it in the same folder,
// gives it the old file's owner, group and permission bits, flushes it to the disk and
// renames it over the old one, so that any failure leaves the old file as it was. Where the
// new file cannot take the old one's place faithfully (the folder refuses a new file, the
// owner or group cannot be given, the file has several names or is not a regular file), it
// writes in place as a plain write does: empty the file, write, flush, close.
WriteResult WriteConfigFile(const std::string& path, std::string_view bytes, const Io& io = Io::System());

}  // namespace q58lm
