// Faults: missing file, read-only file, a directory named aircraft.cfg, a full disk, failing
// writes, a bad weight in each field. After each the file is byte-identical to before (and keeps
// its permissions), nothing is left beside it, and a corrected second Save works.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <functional>

#include <acl/libacl.h>
#include <sys/acl.h>

#include "loadmanager/src/core/save.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

constexpr uid_t kNobody = 65534;

// What a Save of the small file with the default weights and Portside writes.
std::string SmallFileSaved() {
  return "[WEIGHT_AND_BALANCE]\r\n"
         "station_load.0= \"176, -0.32, 0, -0.72, Pilot\"\r\n"
         "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\"\r\n"
         "station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\"\r\n"
         "station_load.3= \"0, -2.78, 0, -0.94, Right Passanger\"\r\n"
         "station_load.4= \"11, -4.18, 0, -1.05, Baggage\"\r\n"
         "[Views]\r\n"
         "eyepoint=-0.9,-1.17,1.23\r\n";
}

// A file of 999 lines, for the disk-full and file-size cases.
std::string BigFile() {
  std::string bytes = test::SmallConfig();
  for (int k = 9; k <= 999; ++k) bytes += "comment_" + std::to_string(k) + " = some text to make the file longer\r\n";
  return bytes;
}

struct Snapshot {
  std::string bytes;
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  ino_t ino = 0;
  timespec mtime{};
};

Snapshot Take(const std::string& path) {
  Snapshot s;
  s.bytes = test::ReadFile(path);
  struct stat st {};
  ::stat(path.c_str(), &st);
  s.mode = st.st_mode;
  s.uid = st.st_uid;
  s.gid = st.st_gid;
  s.ino = st.st_ino;
  s.mtime = st.st_mtim;
  return s;
}

// The file is exactly as it was: same bytes, permissions, owner, the same file (inode) and
// not even written to (modification time).
void ExpectUntouched(const std::string& path, const Snapshot& before) {
  Snapshot now = Take(path);
  EXPECT_EQ(now.bytes, before.bytes);
  EXPECT_EQ(now.mode, before.mode);
  EXPECT_EQ(now.uid, before.uid);
  EXPECT_EQ(now.gid, before.gid);
  EXPECT_EQ(now.ino, before.ino);
  EXPECT_EQ(now.mtime.tv_sec, before.mtime.tv_sec);
  EXPECT_EQ(now.mtime.tv_nsec, before.mtime.tv_nsec);
}

class Faults : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string path = dir / "aircraft.cfg";
  ConfigLines table;  // one table for all Saves of a test, as the window keeps it
  ValuesForm form;

  SaveResult SaveNow(const Io& io = Io::System()) { return Save(table, form, path, io); }
  void ExpectOnlyTheFile() { EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"}); }
  void ExpectCorrectedSaveWorks(const Io& io = Io::System()) {
    SaveResult r = SaveNow(io);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(test::ReadFile(path), SmallFileSaved());
    ExpectOnlyTheFile();
  }
};

TEST_F(Faults, MissingFile) {
  SaveResult r = SaveNow();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.step, 1);
  EXPECT_EQ(r.message, "File not found");
  EXPECT_TRUE(test::Entries(dir.path()).empty());  // nothing created
  test::WriteFile(path, test::SmallConfig());
  ExpectCorrectedSaveWorks();
}

TEST_F(Faults, ReadOnlyFileIsDeniedEvenWhereTheFolderAllowsAReplace) {
  test::WriteFile(path, test::SmallConfig(), 0444);
  const Snapshot before = Take(path);
  SaveResult r = SaveNow();  // as root too: a file without any write bit is read-only
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.step, 7);
  EXPECT_EQ(r.message, "File access denied");
  ExpectUntouched(path, before);
  ExpectOnlyTheFile();
  ::chmod(path.c_str(), 0644);
  ExpectCorrectedSaveWorks();
}

// A Save with the window's defaults run by the user nobody in a child process: "saved", the
// error's text, or "SKIP: ..." where this process cannot become nobody.
std::string SaveAsNobody(const std::string& path) {
  return test::InChild([&]() -> std::string {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return "SKIP: cannot become nobody";
    ConfigLines t;
    ValuesForm f;
    const SaveResult r = Save(t, f, path);
    return r.ok ? "saved" : r.message;
  });
}

TEST_F(Faults, FileWithoutWriteAccessForThisUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Owned by root, mode 0644, in a folder anybody may write to: nobody may not write the file.
  ::chmod(dir.path().c_str(), 0777);
  test::WriteFile(path, test::SmallConfig(), 0644);
  const Snapshot before = Take(path);
  const std::string outcome = SaveAsNobody(path);
  if (outcome.rfind("SKIP:", 0) == 0) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "File access denied");
  ExpectUntouched(path, before);
  ExpectOnlyTheFile();
  ExpectCorrectedSaveWorks();
}

TEST_F(Faults, DirectoryNamedAircraftCfg) {
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  SaveResult r = SaveNow();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "File access denied");
  EXPECT_TRUE(test::Entries(path).empty());
  ExpectOnlyTheFile();
  ASSERT_EQ(::rmdir(path.c_str()), 0);
  test::WriteFile(path, test::SmallConfig());
  ExpectCorrectedSaveWorks();
}

TEST_F(Faults, BadWeightInEachField) {
  const char* bad[] = {"80kg", "", " ", "1O", "80 "};
  for (int field = 0; field < 5; ++field) {
    SCOPED_TRACE("Edit" + std::to_string(field + 1));
    test::WriteFile(path, test::SmallConfig());
    const Snapshot before = Take(path);
    form = ValuesForm{};
    form.warning = "Over Weight!";  // the text of an earlier check
    form.weights[static_cast<size_t>(field)] = bad[field];
    SaveResult r = SaveNow();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, 4);
    EXPECT_EQ(r.message, std::string("'") + bad[field] + "' is not a valid integer value");
    EXPECT_EQ(form.warning, "Over Weight!");  // Label6 keeps its previous text
    ExpectUntouched(path, before);
    ExpectOnlyTheFile();
    // Corrected: the second Save rewrites the file.
    form.weights[static_cast<size_t>(field)] = std::string(kDefaultWeights[static_cast<size_t>(field)]);
    ExpectCorrectedSaveWorks();
    EXPECT_EQ(form.warning, "");
  }
}

// --- a full disk, for real: a 256 KiB tmpfs in a mount namespace of its own -------------------

TEST_F(Faults, FullDisk) {
  const std::string big = BigFile();
  std::string outcome = test::InChild([&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) return "SKIP: no mount namespace (" + std::string(strerror(errno)) + ")";
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "SKIP: mount propagation";
    const std::string mnt = dir / "small";
    if (::mkdir(mnt.c_str(), 0755) != 0) return "mkdir failed";
    if (::mount("q58lm-test", mnt.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0)
      return "SKIP: cannot mount a tmpfs (" + std::string(strerror(errno)) + ")";
    const std::string cfg = mnt + "/aircraft.cfg";
    test::WriteFile(cfg, big);
    // Fill the rest of the file system.
    {
      int fd = ::open((mnt + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
      std::string block(4096, 'x');
      while (::write(fd, block.data(), block.size()) > 0) {
      }
      std::string small(1, 'x');
      while (::write(fd, small.data(), 1) > 0) {
      }
      ::close(fd);
    }
    const Snapshot before = Take(cfg);
    std::string problems;
    ConfigLines t;
    ValuesForm f;
    f.weights[0] = "95";  // the station line grows by a few bytes; the file is saved whole anyway
    SaveResult r = Save(t, f, cfg);
    if (r.ok) problems += "the Save succeeded on a full disk; ";
    if (r.message != "Disk full\n\naircraft.cfg was left unchanged.") problems += "message: " + r.message + "; ";
    Snapshot after = Take(cfg);
    if (after.bytes != before.bytes) problems += "file changed; ";
    if (after.ino != before.ino) problems += "file replaced; ";
    if (test::Entries(mnt) != std::vector<std::string>{"aircraft.cfg", "filler"}) problems += "leftovers; ";
    // Corrected: with room again, the second Save works.
    ::unlink((mnt + "/filler").c_str());
    r = Save(t, f, cfg);
    if (!r.ok) problems += "second Save: " + r.message + "; ";
    std::string saved = test::ReadFile(cfg);
    if (saved.find("station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n") == std::string::npos)
      problems += "second Save did not write the pilot's line; ";
    if (test::Entries(mnt) != std::vector<std::string>{"aircraft.cfg"}) problems += "leftovers after second Save; ";
    ::umount(mnt.c_str());
    return problems;
  });
  if (outcome.rfind("SKIP:", 0) == 0) GTEST_SKIP() << outcome << " (the injected ENOSPC test still runs)";
  EXPECT_EQ(outcome, "");
}

// --- a file-size limit: the kernel refuses the write half way -----------------------------------

TEST_F(Faults, WriteFailsHalfWayFileSizeLimit) {
  const std::string big = BigFile();
  test::WriteFile(path, big);
  const Snapshot before = Take(path);
  std::string outcome = test::InChild([&]() -> std::string {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return "setrlimit failed";
    ConfigLines t;
    ValuesForm f;
    SaveResult r = Save(t, f, path);
    if (r.ok) return "the Save succeeded";
    return r.message == "I/O error 27\n\naircraft.cfg was left unchanged." ? "" : "message: " + r.message;
  });
  EXPECT_EQ(outcome, "");
  ExpectUntouched(path, before);
  ExpectOnlyTheFile();
  SaveResult r = SaveNow();
  ASSERT_TRUE(r.ok) << r.message;
}

// --- injected failures of each system call of the write-back -----------------------------------

int g_writes = 0;
ssize_t WriteSomeThenEnospc(int fd, const void* buf, size_t n) {
  if (g_writes++ == 0) return ::write(fd, buf, n < 100 ? n : 100);
  errno = ENOSPC;
  return -1;
}
// A write that takes nothing, leaving in errno what an earlier call put there.
ssize_t WriteNothing(int, const void*, size_t) {
  errno = ENOSPC;
  return 0;
}
// A slow file system: the first write takes 100 bytes of what it is given, the rest whole.
ssize_t WriteShortOnce(int fd, const void* buf, size_t n) {
  return ::write(fd, buf, g_writes++ == 0 && n > 100 ? 100 : n);
}
int FsyncEio(int) {
  errno = EIO;
  return -1;
}
int RenameExdev(const char*, const char*) {
  errno = EXDEV;
  return -1;
}
int MakeTempEnospc(char*, int) {
  errno = ENOSPC;
  return -1;
}
int MakeTempEacces(char*, int) {
  errno = EACCES;
  return -1;
}
// A folder whose file system has no unnamed files: the new file has a name from the start.
int MakeTempNamed(char* name_template, int flags) { return ::mkostemp(name_template, flags); }

TEST_F(Faults, InjectedWriteErrorsLeaveTheOldFile) {
  struct Injected {
    const char* what;
    Io io;
    const char* message;
  };
  const Io sys = Io::System();
  const Injected cases[] = {
      {"write: disk full after 100 bytes",
       {WriteSomeThenEnospc, sys.fsync, sys.rename, sys.make_temp},
       "Disk full\n\naircraft.cfg was left unchanged."},
      {"flush: I/O error",
       {sys.write, FsyncEio, sys.rename, sys.make_temp},
       "I/O error 5\n\naircraft.cfg was left unchanged."},
      {"rename refused",
       {sys.write, sys.fsync, RenameExdev, sys.make_temp},
       "I/O error 18\n\naircraft.cfg was left unchanged."},
      {"no room for the new file",
       {sys.write, sys.fsync, sys.rename, MakeTempEnospc},
       "Disk full\n\naircraft.cfg was left unchanged."},
      {"write: nothing written",
       {WriteNothing, sys.fsync, sys.rename, sys.make_temp},
       "I/O error 5\n\naircraft.cfg was left unchanged."},
  };
  for (const Injected& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(path, test::SmallConfig(), 0640);
    const Snapshot before = Take(path);
    g_writes = 0;
    SaveResult r = SaveNow(c.io);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, 7);
    EXPECT_EQ(r.message, c.message);
    ExpectUntouched(path, before);
    ExpectOnlyTheFile();
    ExpectCorrectedSaveWorks();
    EXPECT_EQ(Take(path).mode & 07777, 0640u);
  }
}

// A write that takes part of what it is given is followed by one with the rest: the file holds
// every byte once, whether a new file replaces it or it is written in place.
TEST_F(Faults, AShortWriteIsFollowedByTheRest) {
  const Io sys = Io::System();
  for (const Io& io : {Io{WriteShortOnce, sys.fsync, sys.rename, sys.make_temp},
                       Io{WriteShortOnce, sys.fsync, sys.rename, MakeTempEacces}}) {
    test::WriteFile(path, test::SmallConfig());
    g_writes = 0;
    SaveResult r = SaveNow(io);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(g_writes, 2);
    EXPECT_EQ(test::ReadFile(path), SmallFileSaved());
    ExpectOnlyTheFile();
  }
}

// Where the folder refuses a new file, Save writes in place as a plain write does.
TEST_F(Faults, FolderRefusingANewFileWritesInPlace) {
  const Io sys = Io::System();
  test::WriteFile(path, test::SmallConfig(), 0600);
  const Snapshot before = Take(path);
  SaveResult r = SaveNow({sys.write, sys.fsync, sys.rename, MakeTempEacces});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(test::ReadFile(path), SmallFileSaved());
  EXPECT_EQ(Take(path).ino, before.ino);  // the same file, rewritten
  ExpectOnlyTheFile();

  // And then a failure in the middle of that write leaves what was written, and says so.
  test::WriteFile(path, test::SmallConfig(), 0600);
  g_writes = 0;
  r = SaveNow({WriteSomeThenEnospc, sys.fsync, sys.rename, MakeTempEacces});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            "Disk full\n\naircraft.cfg may be incomplete: the error came while it was being rewritten in place.");
  EXPECT_TRUE(r.file_may_be_incomplete);
  EXPECT_EQ(test::ReadFile(path), SmallFileSaved().substr(0, 100));
  test::WriteFile(path, test::SmallConfig(), 0600);  // the file restored, the next Save works
  ExpectCorrectedSaveWorks();
}

// --- what the replacement keeps -----------------------------------------------------------------

// As root the file is given another owner and group, each alone and both (the new file is
// root's at first); any other user checks the permissions alone.
TEST_F(Faults, ReplacementKeepsPermissionsAndOwner) {
  const std::pair<uid_t, gid_t> owners[] = {{1234, 5678}, {1234, ::getegid()}, {::geteuid(), 5678}};
  for (const auto& [uid, gid] : owners) {
    SCOPED_TRACE(std::to_string(uid) + ":" + std::to_string(gid));
    test::WriteFile(path, test::SmallConfig(), 0640);
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), uid, gid), 0);
    }
    const Snapshot before = Take(path);
    SaveResult r = SaveNow();
    ASSERT_TRUE(r.ok) << r.message;
    const Snapshot after = Take(path);
    EXPECT_EQ(after.bytes, SmallFileSaved());
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.gid, before.gid);
    EXPECT_NE(after.ino, before.ino);  // a new file took the old one's place
    ExpectOnlyTheFile();
  }
}

TEST_F(Faults, SymbolicLinkStaysALink) {
  const std::string real = dir / "real.cfg";
  test::WriteFile(real, test::SmallConfig(), 0644);
  ASSERT_EQ(::symlink("real.cfg", path.c_str()), 0);
  SaveResult r = SaveNow();
  ASSERT_TRUE(r.ok) << r.message;
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(test::ReadFile(real), SmallFileSaved());
  EXPECT_EQ(test::Entries(dir.path()), (std::vector<std::string>{"aircraft.cfg", "real.cfg"}));
}

TEST_F(Faults, HardLinkedFileIsWrittenInPlace) {
  test::WriteFile(path, test::SmallConfig(), 0644);
  const std::string other = dir / "other-name.cfg";
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
  SaveResult r = SaveNow();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(test::ReadFile(other), SmallFileSaved());  // both names still name the one file
  EXPECT_EQ(Take(path).ino, Take(other).ino);
}

TEST_F(Faults, OwnerThatCannotBeKeptWritesInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Root's file, writable by all, in a folder writable by all: nobody may write it but could
  // not give a new file root's ownership, so the Save writes in place.
  ::chmod(dir.path().c_str(), 0777);
  test::WriteFile(path, test::SmallConfig(), 0666);
  const Snapshot before = Take(path);
  const std::string outcome = SaveAsNobody(path);
  if (outcome.rfind("SKIP:", 0) == 0) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "saved");
  const Snapshot after = Take(path);
  EXPECT_EQ(after.bytes, SmallFileSaved());
  EXPECT_EQ(after.uid, 0u);
  EXPECT_EQ(after.ino, before.ino);
  ExpectOnlyTheFile();
}

// --- what is not an ordinary file ----------------------------------------------------------------

// A FIFO (which would block a reader until a writer comes) and a device are refused at once.
TEST_F(Faults, FifoAndDeviceAreRefusedAtOnce) {
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const char* target : {"pipe", "/dev/null"}) {
    SCOPED_TRACE(target);
    ::unlink(path.c_str());
    ASSERT_EQ(::symlink(target, path.c_str()), 0);
    const std::string outcome = test::InChild([&]() -> std::string {
      ::alarm(10);  // a Save that waits on the FIFO ends the child instead of the whole test
      ConfigLines t;
      ValuesForm f;
      return Save(t, f, path).message;
    });
    EXPECT_EQ(outcome,
              "aircraft.cfg is not an ordinary file (it is a FIFO, a device or a socket), so Save does not read or "
              "write it.\naircraft.cfg was left unchanged.");
  }
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// --- another program's change between reading and replacing -------------------------------------

const char kChanged[] =
    "aircraft.cfg was changed by another program after Save had read it. Nothing was written, so that "
    "change is kept; press Save again to set the payload in the file as it is now.";
const char kOtherProgramsLine[] = "; written by another program\r\n";
std::string g_changed_path;

// The last look before the replace, after another program has appended a line to the file.
int StatAfterAnotherWrite(const char* p, struct stat* st) {
  if (g_changed_path == p) {
    int fd = ::open(p, O_WRONLY | O_APPEND);
    if (fd >= 0) {
      ssize_t n = ::write(fd, kOtherProgramsLine, sizeof kOtherProgramsLine - 1);
      (void)n;
      ::close(fd);
    }
  }
  return ::stat(p, st);
}

// The last look before the replace, after another program has removed the file.
int StatAfterARemoval(const char* p, struct stat* st) {
  if (g_changed_path == p) ::unlink(p);
  return ::stat(p, st);
}

TEST_F(Faults, AFileChangedUnderSaveKeepsTheOtherProgramsChange) {
  const Io sys = Io::System();
  struct Way {
    const char* what;
    Io io;
  };
  const Way ways[] = {
      {"a new file replacing it", {sys.write, sys.fsync, sys.rename, sys.make_temp, StatAfterAnotherWrite}},
      {"a named new file replacing it", {sys.write, sys.fsync, sys.rename, MakeTempNamed, StatAfterAnotherWrite}},
      {"written in place", {sys.write, sys.fsync, sys.rename, MakeTempEacces, StatAfterAnotherWrite}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    test::WriteFile(path, test::SmallConfig());
    g_changed_path = path;
    SaveResult r = SaveNow(way.io);
    g_changed_path.clear();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, 7);
    EXPECT_EQ(r.message, kChanged);
    EXPECT_FALSE(r.file_may_be_incomplete);
    EXPECT_EQ(test::ReadFile(path), test::SmallConfig() + kOtherProgramsLine);
    ExpectOnlyTheFile();
  }
  // Saved again, the file as it is now gets the payload and keeps the other program's line.
  SaveResult r = SaveNow();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(test::ReadFile(path), SmallFileSaved() + kOtherProgramsLine);
}

// Removed after Save's first look at it: the last look finds it gone, and Save writes nothing
// and does not make the file again.
TEST_F(Faults, AFileRemovedUnderSaveStaysRemoved) {
  const Io sys = Io::System();
  for (const Io& io : {Io{sys.write, sys.fsync, sys.rename, sys.make_temp, StatAfterARemoval},
                       Io{sys.write, sys.fsync, sys.rename, MakeTempEacces, StatAfterARemoval}}) {
    test::WriteFile(path, test::SmallConfig());
    g_changed_path = path;
    SaveResult r = SaveNow(io);
    g_changed_path.clear();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, kChanged);
    EXPECT_TRUE(test::Entries(dir.path()).empty());
  }
}

// Between the read and the write: rewritten with other contents of the same size (only the
// modification time tells), replaced by another file, or removed.
TEST_F(Faults, EveryKindOfChangeSinceTheReadIsRefused) {
  const std::string other = test::SmallConfig().replace(0, 1, "{");
  const std::function<void()> changes[] = {
      [&] {
        test::WriteFile(path, other);
        timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), later, 0);
      },
      [&] {
        test::WriteFile(dir / "new", other);
        ::rename((dir / "new").c_str(), path.c_str());
      },
      [&] { ::unlink(path.c_str()); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    test::WriteFile(path, test::SmallConfig());
    ConfigLines t;
    const ReadResult read = ReadConfigFile(path, t);
    ASSERT_EQ(read.status, ReadStatus::Ok);
    changes[i]();
    const WriteResult w = WriteConfigFile(path, SmallFileSaved(), read.stamp);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.changed);
    if (i < 2) {
      EXPECT_EQ(test::ReadFile(path), other);
    } else {
      EXPECT_FALSE(test::Exists(path));  // not created again
    }
  }
}

// --- what an earlier Save left behind ----------------------------------------------------------

// A Save killed after naming its new file and before the rename leaves it beside the file; the
// next Save removes it, but not the new file of a Save running now (it holds a lock on it), nor
// anything else that merely looks alike: another name, or a new file's name on a file with a
// second name or on a FIFO.
TEST_F(Faults, AnEarlierSavesUnfinishedNewFileIsRemoved) {
  test::WriteFile(path, test::SmallConfig());
  const std::string left = dir / ".aircraft.cfg.q58lm-a1B2c3";
  const std::string running = dir / ".aircraft.cfg.q58lm-d4E5f6";
  const std::string alike[] = {dir / ".aircraft.cfg.q58lm-1234567", dir / ".other.cfg.q58lm-a1B2c3",
                               dir / "aircraft.cfg.q58lm-a1B2c3"};
  const std::string linked = dir / ".aircraft.cfg.q58lm-g7H8i9";  // a second name of linked.cfg
  const std::string fifo = dir / ".aircraft.cfg.q58lm-j0K1l2";
  test::WriteFile(left, "station_load.0= \"1");
  test::WriteFile(running, "station_load.0= \"2");
  for (const std::string& p : alike) test::WriteFile(p, "x");
  test::WriteFile(dir / "linked.cfg", "x");
  ASSERT_EQ(::link((dir / "linked.cfg").c_str(), linked.c_str()), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  SaveResult r = SaveNow();
  ::close(held);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(test::ReadFile(path), SmallFileSaved());
  EXPECT_FALSE(test::Exists(left));
  EXPECT_TRUE(test::Exists(running));
  for (const std::string& p : alike) EXPECT_TRUE(test::Exists(p)) << p;
  EXPECT_TRUE(test::Exists(linked));
  EXPECT_TRUE(test::Exists(fifo));
}

// Between the next Save's opening an unfinished new file and its removing it, another file takes
// that name: the other file stays.
std::string g_swapped_name;
const char kOtherFile[] = "another program's file";
int LstatAfterANameSwap(const char* p, struct stat* st) {
  if (g_swapped_name == p) {
    test::WriteFile(g_swapped_name + "~", kOtherFile);
    ::rename((g_swapped_name + "~").c_str(), p);
  }
  return ::lstat(p, st);
}

TEST_F(Faults, ALeftoversNameTakenMeanwhileKeepsTheOtherFile) {
  test::WriteFile(path, test::SmallConfig());
  const std::string left = dir / ".aircraft.cfg.q58lm-a1B2c3";
  test::WriteFile(left, "station_load.0= \"1");
  Io io;
  io.lstat = LstatAfterANameSwap;
  g_swapped_name = left;
  SaveResult r = SaveNow(io);
  g_swapped_name.clear();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(test::ReadFile(path), SmallFileSaved());
  EXPECT_EQ(test::ReadFile(left), kOtherFile);
}

// --- extended attributes and access control lists ------------------------------------------------

TEST_F(Faults, ReplacementKeepsExtendedAttributesAndTheAccessList) {
  test::WriteFile(path, test::SmallConfig(), 0640);
  const char kValue[] = "Q-58, set up by the club";
  if (::setxattr(path.c_str(), "user.q58.note", kValue, sizeof kValue - 1, 0) != 0)
    GTEST_SKIP() << "no user attributes on this file system: " << strerror(errno);
  acl_t acl = ::acl_from_text("u::rw-,u:1234:rw-,g::r--,m::rw-,o::---");
  ASSERT_NE(acl, nullptr);
  const bool have_acl = ::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
  ::acl_free(acl);
  if (!have_acl) GTEST_SKIP() << "no access control lists on this file system: " << strerror(errno);
  const Snapshot before = Take(path);

  SaveResult r = SaveNow();
  ASSERT_TRUE(r.ok) << r.message;
  const Snapshot after = Take(path);
  EXPECT_EQ(after.bytes, SmallFileSaved());
  EXPECT_NE(after.ino, before.ino);  // a new file took the old one's place, and carries them
  EXPECT_EQ(after.mode, before.mode);
  char value[64] = {};
  const ssize_t n = ::getxattr(path.c_str(), "user.q58.note", value, sizeof value);
  EXPECT_EQ(std::string(value, n > 0 ? static_cast<size_t>(n) : 0), kValue);
  acl_t now = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  ASSERT_NE(now, nullptr);
  char* text = ::acl_to_any_text(now, nullptr, ',', TEXT_NUMERIC_IDS);
  EXPECT_STREQ(text, "user::rw-,user:1234:rw-,group::r--,mask::rw-,other::---");
  ::acl_free(text);
  ::acl_free(now);
  ExpectOnlyTheFile();
}

}  // namespace
}  // namespace q58lm
