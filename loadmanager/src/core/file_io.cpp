#include "file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q58lm {

const Io& Io::System() {
  static const Io io{::write, ::fsync, ::rename, ::mkostemp};
  return io;
}

std::string IoErrorText(int err) {
  switch (err) {
    case ENOENT:
      return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case ENAMETOOLONG:
    case ENOTDIR:
      return "Invalid filename";
    default:
      return "I/O error " + std::to_string(err);
  }
}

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

WriteResult Failed(int err, bool kept) {
  WriteResult r;
  r.ok = false;
  r.err = err;
  r.old_file_kept = kept;
  return r;
}

// The plain write: open for writing, emptying the file, write every line, close.
WriteResult WriteInPlace(const std::string& target, std::string_view bytes, const Io& io) {
  Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
  if (fd.get() < 0) return Failed(errno, true);
  if (int err = WriteAll(io, fd.get(), bytes)) return Failed(err, false);
  if (int err = FsyncRetry(io, fd.get()); err != 0 && err != EINVAL && err != EROFS) return Failed(err, false);
  if (fd.close_checked() != 0) return Failed(errno, false);
  return WriteResult{};
}

void SyncDirectory(const std::string& dir) {
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0) ::fsync(d.get());  // best effort: the new file is in place already
}

}  // namespace

ReadResult ReadConfigFile(const std::string& path, ConfigLines& table) {
  ReadResult result;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return {ReadStatus::Failed, errno};
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0) return {ReadStatus::Failed, errno};
  if (S_ISDIR(st.st_mode)) return {ReadStatus::Failed, EISDIR};

  std::string bytes;
  size_t line_feeds = 0;
  size_t scanned = 0;
  size_t after_last_allowed = std::string::npos;  // first byte after the 999th line feed
  char chunk[65536];
  for (;;) {
    ssize_t r = ::read(fd.get(), chunk, sizeof chunk);
    if (r < 0) {
      if (errno == EINTR) continue;
      return {ReadStatus::Failed, errno};
    }
    if (r == 0) break;
    bytes.append(chunk, static_cast<size_t>(r));
    // Stop reading as soon as a 1000th line begins.
    while (after_last_allowed == std::string::npos) {
      size_t lf = bytes.find('\n', scanned);
      if (lf == std::string::npos) {
        scanned = bytes.size();
        break;
      }
      scanned = lf + 1;
      if (++line_feeds == static_cast<size_t>(ConfigLines::kMaxLines)) after_last_allowed = scanned;
    }
    if (after_last_allowed != std::string::npos && bytes.size() > after_last_allowed) {
      result.status = ReadStatus::TooManyLines;
      return result;
    }
  }
  fd.reset();
  if (!FillFromBytes(table, bytes)) result.status = ReadStatus::TooManyLines;
  return result;
}

WriteResult WriteConfigFile(const std::string& path, std::string_view bytes, const Io& io) {
  // Write through a symbolic link to the file it names, and keep the link.
  std::string target = path;
  struct stat lst{};
  if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) target = resolved;
  }

  // Step 7 opens the file for writing: a file that cannot be is refused untouched.
  Fd check(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st{};
  bool have_old = true;
  if (check.get() < 0) {
    if (errno != ENOENT) return Failed(errno, true);
    have_old = false;  // gone since it was read: a plain write would create it
  } else {
    if (::fstat(check.get(), &st) != 0) return Failed(errno, true);
    // No write permission bit at all: a read-only file, also for a user (root) whom the
    // system would let write it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Failed(EACCES, true);
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
      check.reset();
      return WriteInPlace(target, bytes, io);
    }
  }
  check.reset();

  const std::string dir = DirName(target);
  std::string name = dir + "/." + BaseName(target) + ".q58lm-XXXXXX";
  Fd tmp(io.make_temp(name.data(), O_CLOEXEC));
  if (tmp.get() < 0) {
    int err = errno;
    if (have_old && (err == EACCES || err == EPERM || err == EROFS)) return WriteInPlace(target, bytes, io);
    return Failed(err, true);
  }
  auto discard = [&](int err) {
    tmp.reset();
    ::unlink(name.c_str());
    return Failed(err, true);
  };

  if (have_old) {
    struct stat tst{};
    if (::fstat(tmp.get(), &tst) != 0) return discard(errno);
    if ((tst.st_uid != st.st_uid || tst.st_gid != st.st_gid) && ::fchown(tmp.get(), st.st_uid, st.st_gid) != 0) {
      // The new file could not carry the old one's owner and group: write in place instead.
      tmp.reset();
      ::unlink(name.c_str());
      return WriteInPlace(target, bytes, io);
    }
    if (::fchmod(tmp.get(), st.st_mode & 07777) != 0) return discard(errno);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(tmp.get(), 0666 & ~mask) != 0) return discard(errno);
  }

  if (int err = WriteAll(io, tmp.get(), bytes)) return discard(err);
  if (int err = FsyncRetry(io, tmp.get())) return discard(err);
  if (tmp.close_checked() != 0) {
    int err = errno;
    ::unlink(name.c_str());
    return Failed(err, true);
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
