// A preloaded library (LD_PRELOAD) that makes one file call of Save fail: the Nth call of one
// kind, with a chosen error number, as Q58LM_FAULT="kind:N:errno" says. It counts only while
// armed (q58lm_fault_arm), so that a program arms it around Save alone; q58lm_fault_counts
// tells how many calls of each kind were made, so that a test can fail each one in turn.
// It stands in front of the C library for the program and for libacl and libattr alike.
// Two kinds are more than a failing call: "tmpfile" counts the opens of an unnamed file (also
// counted as "open"), and linkat failing with EEXIST is a real collision: the shim first puts a
// look-alike file ("look-alike\n") at the very name the call is to give, then makes the call.
// With Q58LM_FAULT_ARMED=1 it counts from the program's start (for a program that does not arm
// it), and with Q58LM_FAULT_COUNTS=FILE it writes the counts into FILE at the program's end.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// ORDER: the kinds as Q58LM_FAULT and the counts name them.
enum Kind {
  kOpen,
  kOpenat,
  kRead,
  kWrite,
  kFsync,
  kFdatasync,
  kClose,
  kRename,
  kRenameat,
  kMkostemp,
  kStat,
  kFstat,
  kLstat,
  kFtruncate,
  kFchown,
  kFchmod,
  kUnlink,
  kFgetxattr,
  kFsetxattr,
  kFlistxattr,
  kRealpath,
  kFlock,
  kLinkat,
  kFcntl,
  kTmpfile,
  kKindCount
};
const char* const kKindNames[] = {"open",   "openat",   "read",     "write",     "fsync",     "fdatasync",  "close",
                                  "rename", "renameat", "mkostemp", "stat",      "fstat",     "lstat",      "ftruncate",
                                  "fchown", "fchmod",   "unlink",   "fgetxattr", "fsetxattr", "flistxattr", "realpath",
                                  "flock",  "linkat",   "fcntl",    "tmpfile",   nullptr};
static_assert(sizeof kKindNames / sizeof kKindNames[0] == kKindCount + 1);

bool g_armed = false;
int g_counts[kKindCount] = {};
int g_fail_kind = -1;
int g_fail_at = 0;
int g_fail_errno = 0;

void ReadFaultOnce() {
  static bool read = false;
  if (read) return;
  read = true;
  const char* fault = std::getenv("Q58LM_FAULT");
  if (fault == nullptr) return;
  char name[32] = {};
  int at = 0, err = 0;
  if (std::sscanf(fault, "%31[a-z]:%d:%d", name, &at, &err) != 3) return;
  for (int k = 0; k < kKindCount; ++k)
    if (std::strcmp(kKindNames[k], name) == 0) g_fail_kind = k;
  g_fail_at = at;
  g_fail_errno = err;
}

// Counts a call of this kind; true when it is the one to fail (errno then set).
bool Fails(Kind kind) {
  if (!g_armed) return false;
  const int n = ++g_counts[kind];
  if (kind != g_fail_kind || n != g_fail_at) return false;
  errno = g_fail_errno;
  return true;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool IsUnnamedOpen(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

}  // namespace

extern "C" {

void q58lm_fault_arm(int on) {
  ReadFaultOnce();
  g_armed = on != 0;
}

// "kind count" lines for every kind called at least once, into buf.
void q58lm_fault_counts(char* buf, size_t size) {
  size_t used = 0;
  buf[0] = '\0';
  for (int k = 0; k < kKindCount && used < size; ++k)
    if (g_counts[k] > 0)
      used += static_cast<size_t>(std::snprintf(buf + used, size - used, "%s %d\n", kKindNames[k], g_counts[k]));
}

// Armed from the start, and the counts written at the end, as the environment asks.
__attribute__((constructor)) static void q58lm_fault_start() {
  const char* armed = std::getenv("Q58LM_FAULT_ARMED");
  if (armed != nullptr && std::strcmp(armed, "1") == 0) q58lm_fault_arm(1);
}
__attribute__((destructor)) static void q58lm_fault_end() {
  g_armed = false;
  const char* path = std::getenv("Q58LM_FAULT_COUNTS");
  if (path == nullptr) return;
  static char buf[4096];
  q58lm_fault_counts(buf, sizeof buf);
  if (FILE* f = std::fopen(path, "w")) {
    std::fputs(buf, f);
    std::fclose(f);
  }
}

#define Q58_FAULT_CALL(kind, fail_value, ret, name, params, args) \
  ret name params {                                               \
    static auto next = Next<ret(*) params>(#name);                \
    if (Fails(kind)) return fail_value;                           \
    return next args;                                             \
  }

int open(const char* path, int flags, ...) {
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = static_cast<mode_t>(va_arg(ap, int));
    va_end(ap);
  }
  if (Fails(kOpen)) return -1;
  if (IsUnnamedOpen(flags) && Fails(kTmpfile)) return -1;
  return next(path, flags, mode);
}
int __open_2(const char* path, int flags) {
  static auto next = Next<int (*)(const char*, int)>("__open_2");
  if (Fails(kOpen)) return -1;
  return next(path, flags);
}
int openat(int dir, const char* path, int flags, ...) {
  static auto next = Next<int (*)(int, const char*, int, ...)>("openat");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = static_cast<mode_t>(va_arg(ap, int));
    va_end(ap);
  }
  if (Fails(kOpenat)) return -1;
  if (IsUnnamedOpen(flags) && Fails(kTmpfile)) return -1;
  return next(dir, path, flags, mode);
}

Q58_FAULT_CALL(kRead, -1, ssize_t, read, (int fd, void* buf, size_t n), (fd, buf, n))
Q58_FAULT_CALL(kRead, -1, ssize_t, __read_chk, (int fd, void* buf, size_t n, size_t buflen), (fd, buf, n, buflen))
Q58_FAULT_CALL(kWrite, -1, ssize_t, write, (int fd, const void* buf, size_t n), (fd, buf, n))
Q58_FAULT_CALL(kFsync, -1, int, fsync, (int fd), (fd))
Q58_FAULT_CALL(kFdatasync, -1, int, fdatasync, (int fd), (fd))
Q58_FAULT_CALL(kRename, -1, int, rename, (const char* from, const char* to), (from, to))
Q58_FAULT_CALL(kRenameat, -1, int, renameat, (int fd1, const char* from, int fd2, const char* to), (fd1, from, fd2, to))
Q58_FAULT_CALL(kMkostemp, -1, int, mkostemp, (char* name, int flags), (name, flags))
Q58_FAULT_CALL(kStat, -1, int, stat, (const char* path, struct stat* st), (path, st))
Q58_FAULT_CALL(kFstat, -1, int, fstat, (int fd, struct stat* st), (fd, st))
Q58_FAULT_CALL(kLstat, -1, int, lstat, (const char* path, struct stat* st), (path, st))
Q58_FAULT_CALL(kFtruncate, -1, int, ftruncate, (int fd, off_t size), (fd, size))
Q58_FAULT_CALL(kFchown, -1, int, fchown, (int fd, uid_t uid, gid_t gid), (fd, uid, gid))
Q58_FAULT_CALL(kFchmod, -1, int, fchmod, (int fd, mode_t mode), (fd, mode))
Q58_FAULT_CALL(kUnlink, -1, int, unlink, (const char* path), (path))
Q58_FAULT_CALL(kFgetxattr, -1, ssize_t, fgetxattr, (int fd, const char* name, void* value, size_t size),
               (fd, name, value, size))
Q58_FAULT_CALL(kFsetxattr, -1, int, fsetxattr, (int fd, const char* name, const void* value, size_t size, int flags),
               (fd, name, value, size, flags))
Q58_FAULT_CALL(kFlistxattr, -1, ssize_t, flistxattr, (int fd, char* list, size_t size), (fd, list, size))
Q58_FAULT_CALL(kRealpath, nullptr, char*, realpath, (const char* path, char* resolved), (path, resolved))
Q58_FAULT_CALL(kRealpath, nullptr, char*, __realpath_chk, (const char* path, char* resolved, size_t len),
               (path, resolved, len))
Q58_FAULT_CALL(kFlock, -1, int, flock, (int fd, int op), (fd, op))
int linkat(int fd1, const char* from, int fd2, const char* to, int flags) {
  static auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (Fails(kLinkat)) {
    if (errno != EEXIST) return -1;
    // A collision for real: another file already has the name.
    static auto next_open = Next<int (*)(const char*, int, ...)>("open");
    static auto next_write = Next<ssize_t (*)(int, const void*, size_t)>("write");
    static auto next_close = Next<int (*)(int)>("close");
    const int fd = next_open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      static const char kLookAlike[] = "look-alike\n";
      if (next_write(fd, kLookAlike, sizeof kLookAlike - 1) < 0) std::abort();
      next_close(fd);
    }
  }
  return next(fd1, from, fd2, to, flags);
}

// A failing close still closes the descriptor, as the system's does.
int close(int fd) {
  static auto next = Next<int (*)(int)>("close");
  const int r = next(fd);
  if (Fails(kClose)) return -1;
  return r;
}

int fcntl(int fd, int cmd, ...) {
  static auto next = Next<int (*)(int, int, ...)>("fcntl");
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  if (Fails(kFcntl)) return -1;
  return next(fd, cmd, arg);
}
int fcntl64(int fd, int cmd, ...) {
  static auto next = Next<int (*)(int, int, ...)>("fcntl64");
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  if (Fails(kFcntl)) return -1;
  return next(fd, cmd, arg);
}

}  // extern "C"
