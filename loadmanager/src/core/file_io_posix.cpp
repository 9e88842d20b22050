#include <acl/libacl.h>
#include <attr/libattr.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "loadmanager/src/core/file_io.h"
#include "loadmanager/src/core/write_results.h"

namespace q58lm {

std::string IoErrorText(int err) {
  switch (err) {
    case ENOENT: return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return "File access denied";
    case ENOSPC:
    case EDQUOT: return "Disk full";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case ENAMETOOLONG:
    case ENOTDIR: return "Invalid filename";
    default: return "I/O error " + std::to_string(err);
  }
}

bool IsNotFound(int err) { return err == ENOENT; }

namespace {

// Closes a descriptor when it goes out of scope (errors of that close are of no interest:
// the descriptors closed here were only read from, or have been closed and checked already).
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now and reports the result of close (write errors may surface there).
  int close_checked() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd);
  }

 private:
  int fd_;
};

FileStamp StampOf(const struct stat& st) {
  FileStamp s;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<uint64_t>(st.st_size);
  s.mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

bool IsDenial(int err) { return err == EACCES || err == EPERM || err == EROFS || err == EISDIR || err == ETXTBSY; }

int WriteAll(const Io& io, int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t r = io.write(fd, bytes.data() + done, bytes.size() - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (r == 0) return EIO;
    done += static_cast<size_t>(r);
  }
  return 0;
}

int FsyncRetry(const Io& io, int fd) {
  while (io.fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

std::string DirName(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file at target is still the one read: same device, inode, size and modification time.
// Returns 0 when it is, -1 when it changed (or is gone), else the error number of the stat.
int CheckUnchanged(const Io& io, const std::string& target, const FileStamp& read_stamp) {
  struct stat st {};
  if (io.stat(target.c_str(), &st) != 0) return errno == ENOENT ? -1 : errno;
  return StampOf(st) == read_stamp ? 0 : -1;
}

// The plain write, in place: the same file emptied and written again. Checked once more just
// before it is emptied, since from then on a failure leaves it incomplete.
WriteResult WriteInPlace(const std::string& target, std::string_view bytes, const FileStamp& read_stamp, const Io& io) {
  Fd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return IsDenial(errno) ? Denied(errno) : Failed(errno, true);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Failed(errno, true);
  if (StampOf(st) != read_stamp) return Changed();
  if (int r = CheckUnchanged(io, target, read_stamp); r != 0) return r < 0 ? Changed() : Failed(r, true);
  if (::ftruncate(fd.get(), 0) != 0) return Failed(errno, true);
  if (int err = WriteAll(io, fd.get(), bytes)) return Failed(err, false);
  if (int err = FsyncRetry(io, fd.get()); err != 0 && err != EINVAL && err != EROFS) return Failed(err, false);
  if (fd.close_checked() != 0) return Failed(errno, false);
  return WriteResult{};
}

void SyncDirectory(const std::string& dir) {
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0) ::fsync(d.get());  // best effort: the new file is in place already
}

// The new file beside the target that a Save writes before it takes the target's place.
std::string NewFilePrefix(const std::string& dir, const std::string& base) { return dir + "/." + base + ".q58lm-"; }
constexpr size_t kNewFileSuffixLength = 6;  // mkostemp's XXXXXX

// Removes what earlier Saves left beside the file when they ended before their new file took
// its place (the program killed, the machine gone down): files of the new-file name that no
// running Save holds locked. Best effort: whatever cannot be removed stays.
void RemoveUnfinishedNewFiles(const std::string& dir, const std::string& base, const Io& io) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  const std::string name_prefix = "." + base + ".q58lm-";
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(name_prefix) || name.size() != name_prefix.size() + kNewFileSuffixLength) continue;
    const std::string p = dir + "/" + std::string(name);
    Fd f(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    if (f.get() < 0) continue;
    struct stat st {};
    if (::fstat(f.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) continue;
    if (::flock(f.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a Save writing it now
    struct stat named {};
    if (io.lstat(p.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino) ::unlink(p.c_str());
  }
  ::closedir(d);
}

// Gives the unnamed file open as fd a name of the new-file form (name: the template, which
// gets the name given). 0, or the error number.
int NameUnnamedFile(int fd, std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const size_t suffix = name.size() - kNewFileSuffixLength;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  uint64_t seed = static_cast<uint64_t>(::getpid()) * 0x9e3779b97f4a7c15u ^
                  static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = 0; i < kNewFileSuffixLength; ++i) {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      name[suffix + i] = kLetters[(seed >> 33) % (sizeof kLetters - 1)];
    }
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) continue;
    // Without /proc: the descriptor itself (for a user who may).
    if (errno != ENOENT || ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) != 0) return errno;
    return 0;
  }
  return EEXIST;
}

// Gives the new file the old one's owner and group, permission bits, access control list and
// extended attributes. False when any of them cannot be given.
bool CopyIdentity(const std::string& old_path, int old_fd, const struct stat& old_st, const std::string& new_path,
                  int new_fd) {
  struct stat tst {};
  if (::fstat(new_fd, &tst) != 0) return false;
  if ((tst.st_uid != old_st.st_uid || tst.st_gid != old_st.st_gid) &&
      ::fchown(new_fd, old_st.st_uid, old_st.st_gid) != 0)
    return false;
  if (::fchmod(new_fd, old_st.st_mode & 07777) != 0) return false;
  // The access control list (with the permission bits it implies), then every other extended
  // attribute the system lets a copy carry; either fails when the folder's file system cannot
  // hold what the old file has.
  if (::perm_copy_fd(old_path.c_str(), old_fd, new_path.c_str(), new_fd, nullptr) != 0) return false;
  if (::attr_copy_fd(old_path.c_str(), old_fd, new_path.c_str(), new_fd, nullptr, nullptr) != 0) return false;
  return true;
}

}  // namespace

int MakeNewFile(char* name_template, int flags) {
  const std::string dir = DirName(name_template);
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | flags, 0600);
  if (fd >= 0) return fd;
  // A file system (or kernel) without unnamed files says so in one of these ways.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  return ::mkostemp(name_template, flags);
}

ReadResult ReadConfigFile(const std::string& path, ConfigLines& table) {
  ReadResult result;
  // Anything but an ordinary file is refused before it is opened: opening a FIFO waits for a
  // writer, and opening a device may do something of its own.
  struct stat pre {};
  if (::stat(path.c_str(), &pre) == 0 && !S_ISREG(pre.st_mode))
    return S_ISDIR(pre.st_mode) ? ReadResult{ReadStatus::Failed, EISDIR, {}}
                                : ReadResult{ReadStatus::NotRegular, 0, {}};
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return {ReadStatus::Failed, errno, {}};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {ReadStatus::Failed, errno, {}};
  if (S_ISDIR(st.st_mode)) return {ReadStatus::Failed, EISDIR, {}};
  if (!S_ISREG(st.st_mode)) return {ReadStatus::NotRegular, 0, {}};
  // The stamp of the file as it was before reading: a write while it is read shows at the end.
  result.stamp = StampOf(st);

  std::string bytes;
  LineLimitWatch limit;
  char chunk[65536];
  for (;;) {
    ssize_t r = ::read(fd.get(), chunk, sizeof chunk);
    if (r < 0) {
      if (errno == EINTR) continue;
      return {ReadStatus::Failed, errno, {}};
    }
    if (r == 0) break;
    bytes.append(chunk, static_cast<size_t>(r));
    // Stop reading as soon as a 1000th line begins, or the file is too large for the table.
    if ((result.status = ReadMayGoOn(limit, bytes)) != ReadStatus::Ok) return result;
  }
  fd.reset();
  if (!FillFromBytes(table, bytes)) result.status = ReadStatus::TooManyLines;
  return result;
}

WriteResult WriteConfigFile(const std::string& path, std::string_view bytes, const FileStamp& read_stamp,
                            const Io& io) {
  // Write through a symbolic link to the file it names, and keep the link.
  std::string target = path;
  struct stat lst {};
  if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) target = resolved;
  }

  // Still the file that was read (and still there)? Checked before it is even opened.
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? Changed() : Failed(errno, true);
  if (StampOf(st) != read_stamp) return Changed();

  // Step 7 opens the file for writing: a file that cannot be is refused untouched.
  Fd old(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (old.get() < 0) return IsDenial(errno) ? Denied(errno) : Failed(errno, true);
  if (::fstat(old.get(), &st) != 0) return Failed(errno, true);
  if (StampOf(st) != read_stamp) return Changed();
  // No write permission bit at all: a read-only file, also for a user (root) whom the system
  // would let write it.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Denied(EACCES);
  if (st.st_nlink != 1) {
    old.reset();
    return WriteInPlace(target, bytes, read_stamp, io);
  }

  const std::string dir = DirName(target);
  RemoveUnfinishedNewFiles(dir, BaseName(target), io);
  std::string name = NewFilePrefix(dir, BaseName(target)) + std::string(kNewFileSuffixLength, 'X');
  const std::string name_template = name;
  Fd tmp(io.make_temp(name.data(), O_CLOEXEC));
  if (tmp.get() < 0) {
    int err = errno;
    if (IsDenial(err)) {
      old.reset();
      return WriteInPlace(target, bytes, read_stamp, io);
    }
    return Failed(err, true);
  }
  // An unnamed new file (no link yet) is named only when it is complete, just before it takes
  // the old one's place: a Save that ends before then leaves nothing behind.
  struct stat tmp_st {};
  if (::fstat(tmp.get(), &tmp_st) != 0) {
    const int err = errno;
    tmp.reset();
    if (name != name_template) ::unlink(name.c_str());  // a named one: the template holds its name
    return Failed(err, true);
  }
  bool named = tmp_st.st_nlink != 0;
  // Locked while this Save writes it, through a second descriptor that stays open until the
  // new file is in place (and that names an unnamed one after the first is closed): a Save
  // beside this one leaves it alone.
  Fd lock(::fcntl(tmp.get(), F_DUPFD_CLOEXEC, 0));
  if (lock.get() >= 0) ::flock(lock.get(), LOCK_EX | LOCK_NB);
  auto discard = [&]() {
    tmp.reset();
    if (named) ::unlink(name.c_str());
  };
  if (!named && lock.get() < 0) {
    int err = errno;
    discard();
    return Failed(err, true);
  }

  if (!CopyIdentity(target, old.get(), st, name, tmp.get())) {
    // The new file could not be what the old one was: write in place instead.
    discard();
    old.reset();
    return WriteInPlace(target, bytes, read_stamp, io);
  }
  old.reset();

  if (int err = WriteAll(io, tmp.get(), bytes)) {
    discard();
    return Failed(err, true);
  }
  if (int err = FsyncRetry(io, tmp.get())) {
    discard();
    return Failed(err, true);
  }
  if (tmp.close_checked() != 0) {
    int err = errno;
    if (named) ::unlink(name.c_str());
    return Failed(err, true);
  }
  // The last look before the replace: another program's change since the read is kept.
  if (int r = CheckUnchanged(io, target, read_stamp); r != 0) {
    if (named) ::unlink(name.c_str());
    return r < 0 ? Changed() : Failed(r, true);
  }
  if (!named) {
    if (int err = NameUnnamedFile(lock.get(), name)) return Failed(err, true);
    named = true;
  }
  if (io.rename(name.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(name.c_str());
    return Failed(err, true);
  }
  SyncDirectory(dir);
  WriteResult ok;
  ok.replaced = true;
  return ok;
}

}  // namespace q58lm
