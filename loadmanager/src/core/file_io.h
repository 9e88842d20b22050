// Reading aircraft.cfg (steps 1-2) and writing it back safely (steps 7-8). The same two calls
// on Linux (file_io_posix.cpp) and on Windows (file_io_win32.cpp); only Io, the system calls a
// test may replace, differs between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "loadmanager/src/core/config_lines.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace q58lm {

#ifdef _WIN32
// The Windows calls of the write-back, replaceable so that tests can make them fail.
struct Io {
  BOOL(WINAPI* write)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED) = ::WriteFile;
  BOOL(WINAPI* flush)(HANDLE) = ::FlushFileBuffers;
  BOOL(WINAPI* replace)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) = ::ReplaceFileW;
  BOOL(WINAPI* move)(LPCWSTR, LPCWSTR, DWORD) = ::MoveFileExW;
  // Reads the file's attributes just before the new file takes its place (the last check
  // that nobody else has written it since it was read).
  BOOL(WINAPI* attributes)(LPCWSTR, GET_FILEEX_INFO_LEVELS, LPVOID) = ::GetFileAttributesExW;

  static const Io& System();
};
#else
// Makes the new file of a Save in the folder of name_template (which ends in "XXXXXX"): an
// unnamed file, without a name until it is complete, where the file system has them (the
// template then stays as it is); elsewhere a file named as mkostemp names it. -1 and errno
// when neither can be made.
int MakeNewFile(char* name_template, int flags);

// The system calls of the write-back, replaceable so that tests can make them fail.
struct Io {
  ssize_t (*write)(int fd, const void* buf, size_t count) = ::write;
  int (*fsync)(int fd) = ::fsync;
  int (*rename)(const char* from, const char* to) = ::rename;
  int (*make_temp)(char* name_template, int flags) = MakeNewFile;
  // The file's status just before the new file takes its place, or just before an in-place
  // write empties it: the last check that nobody else has written it since it was read.
  int (*stat)(const char* path, struct stat* st) = ::stat;
  // The status of the name of an earlier Save's unfinished new file just before it is removed:
  // the last check that the name still names the file found there.
  int (*lstat)(const char* path, struct stat* st) = ::lstat;

  static const Io& System();
};
#endif

inline const Io& Io::System() {
  static const Io io{};
  return io;
}

// What identifies the contents read: when any of these differs at the write, another program
// has written (or replaced) the file in between.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;  // the file index on Windows
  uint64_t size = 0;
  int64_t mtime = 0;  // the last write, in the platform's units (ns on Linux, 100 ns on Windows)
  bool operator==(const FileStamp&) const = default;
};

// The platform's input/output error text for a system error number, as the VCL words it:
// "File not found", "File access denied", "Disk full", "Too many open files",
// "Invalid filename", otherwise "I/O error %d" with the number.
std::string IoErrorText(int err);

// A system error number that means the file does not exist.
bool IsNotFound(int err);

enum class ReadStatus { Ok, TooManyLines, TooLarge, NotRegular, Failed };
struct ReadResult {
  ReadStatus status = ReadStatus::Ok;
  int err = 0;        // the system error number when Failed
  FileStamp stamp{};  // when Ok: the file as it was read
};

// After each chunk read (`bytes`: all read so far): Ok while the read may go on; TooManyLines
// once a 1000th line has begun, TooLarge past the bytes the table takes.
inline ReadStatus ReadMayGoOn(LineLimitWatch& limit, std::string_view bytes) {
  if (limit.passed(bytes)) return ReadStatus::TooManyLines;
  if (bytes.size() > ConfigLines::kMaxBytes) return ReadStatus::TooLarge;
  return ReadStatus::Ok;
}

// Steps 1 and 2: opens the file for reading, reads it to its end into the table from line 1,
// and closes it. A directory is refused as access denied; a FIFO, a device or a socket is
// refused at once (NotRegular), without waiting on it. Reading stops as soon as a 1000th line
// begins (TooManyLines), or once more than ConfigLines::kMaxBytes have been read (TooLarge).
ReadResult ReadConfigFile(const std::string& path, ConfigLines& table);

struct WriteResult {
  bool ok = true;
  int err = 0;                // the system error number when !ok
  bool denied = false;        // when !ok: the file may not be written (read-only, no access)
  bool changed = false;       // when !ok: another program changed the file since it was read
  bool old_file_kept = true;  // when !ok: the file still holds exactly what it held before
  bool replaced = false;      // when ok: written as a new file that replaced the old one
};

// Steps 7 and 8, protected. Refuses, touching nothing, a file that cannot be opened for
// writing or that is read-only (on Linux: no write permission bit at all, read-only even for a
// user who may override permissions), and a file that is no longer the one read (its stamp
// differs from read_stamp, or it is gone). Then writes the bytes into a new file beside it in
// the same folder (unnamed until it is complete, where the file system allows), gives it everything that made the old
// file what it was (owner, group, permission bits, access control list and extended attributes; on Windows its
// attributes and security), flushes it to the disk and puts it in the old one's place, so that any failure leaves the
// old file as it was. Where the new file cannot take the old one's place faithfully (the folder refuses a new file, the
// owner, an attribute or the access list cannot be given, the file has several names), it writes in place: empty the
// file, write, flush, close; a failure part way then leaves the file incomplete (old_file_kept false).
WriteResult WriteConfigFile(const std::string& path, std::string_view bytes, const FileStamp& read_stamp,
                            const Io& io = Io::System());

}  // namespace q58lm
