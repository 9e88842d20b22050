// Save against failing file calls and a sudden end. Each file call Save makes (opening,
// reading, writing, flushing, closing, renaming, the new file, its attributes...) fails in
// turn, with each of a few error numbers, through a preloaded library (fault_shim.cpp) in a
// program that saves once (save_once.cpp); and Save is killed at a random moment a thousand
// times. The file is always either the old one or the complete new one, a failure says which,
// and nothing is left beside it.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <random>
#include <sstream>

#include "loadmanager/src/core/save.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

// A small file with an attribute where the file system holds one (so that copying it is
// one of the calls that fail), mode 0640.
bool WriteOld(const std::string& path, const std::string& bytes) {
  test::WriteFile(path, bytes, 0640);
  const char kNote[] = "set up by the club";
  return ::setxattr(path.c_str(), "user.q58.note", kNote, sizeof kNote - 1, 0) == 0;
}

struct Outcome {
  std::map<std::string, int> counts;
  std::string result;   // "saved", "failed kept", "failed may be incomplete", or what went wrong
  std::string message;  // the message of a failed Save
};

Outcome SaveOnce(const std::string& path, const std::string& fault) {
  std::map<std::string, std::string> env = {{"LD_PRELOAD", Q58LM_FAULT_SHIM},
                                            {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
  if (!fault.empty()) env["Q58LM_FAULT"] = fault;
  const test::ProcessResult run = test::Run({Q58LM_SAVE_ONCE, path}, ".", env, 30);
  Outcome o;
  if (run.exit_code != 0) {
    o.result = "exit " + std::to_string(run.exit_code) + ": " + run.err;
    return o;
  }
  std::istringstream in(run.out);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "saved" || line.starts_with("failed ")) {
      o.result = line;
      std::getline(in, o.message, '\0');
      break;
    }
    const size_t space = line.find(' ');
    if (space != std::string::npos) o.counts[line.substr(0, space)] = std::stoi(line.substr(space + 1));
  }
  return o;
}

// The Nth call of a kind failing with err, as the fault library is told it.
std::string Fault(const std::string& kind, int n, int err) {
  return kind + ":" + std::to_string(n) + ":" + std::to_string(err);
}

TEST(SaveFaults, EveryFileCallFailingInTurnLeavesTheOldFileOrTheNewOne) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  const std::string old_bytes = test::SmallConfig();
  const bool with_attribute = WriteOld(path, old_bytes);
  const Outcome clean = SaveOnce(path, "");
  ASSERT_EQ(clean.result, "saved") << clean.message;
  ASSERT_FALSE(clean.counts.empty()) << "the fault library counted no call: is it preloaded?";
  const std::string new_bytes = test::ReadFile(path);
  ASSERT_NE(new_bytes, old_bytes);
  ASSERT_NE(new_bytes.find("station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"), std::string::npos);
  if (!with_attribute) std::cout << "(no user attributes here: their copy is not among the calls)\n";

  int runs = 0, saved = 0;
  for (const auto& [kind, count] : clean.counts) {
    for (int n = 1; n <= count; ++n) {
      for (int err : {EIO, ENOSPC, EACCES, EINTR, EOPNOTSUPP}) {
        const std::string fault = Fault(kind, n, err);
        SCOPED_TRACE(fault);
        WriteOld(path, old_bytes);
        const Outcome o = SaveOnce(path, fault);
        const std::string now = test::ReadFile(path);
        ++runs;
        // A read, write or flush interrupted by a signal is made again: the Save goes on.
        if (err == EINTR && (kind == "read" || kind == "write" || kind == "fsync")) {
          EXPECT_EQ(o.result, "saved") << o.message;
        }
        if (o.result == "saved") {
          ++saved;
          EXPECT_EQ(now, new_bytes);
        } else if (o.result == "failed kept") {
          EXPECT_EQ(now, old_bytes);
          // The message names the error of the call that failed, nothing else.
          const std::string text = IoErrorText(err);
          EXPECT_TRUE(o.message == text || o.message.starts_with(text + "\n\n")) << o.message;
        } else {
          ADD_FAILURE() << "one failing call gave: " << o.result << "\n" << o.message;
        }
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
  std::cout << runs << " Saves with one failing call, " << saved << " of them saved all the same\n";
}

// The open of the file for writing (a Save's second open) refused for each reason the system
// gives, and the open of the new file (its third) failing: the Save stops with that error's
// text, the file as it was.
TEST(SaveFaults, AFailedOpenStopsTheSaveWithItsOwnMessage) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  const std::pair<std::string, std::string> cases[] = {
      {Fault("open", 2, EACCES), "File access denied"},
      {Fault("open", 2, EPERM), "File access denied"},
      {Fault("open", 2, EROFS), "File access denied"},
      {Fault("open", 3, EIO), "I/O error 5\n\naircraft.cfg was left unchanged."},
      {Fault("open", 3, ENOSPC), "Disk full\n\naircraft.cfg was left unchanged."},
  };
  for (const auto& [fault, message] : cases) {
    SCOPED_TRACE(fault);
    WriteOld(path, test::SmallConfig());
    const Outcome o = SaveOnce(path, fault);
    EXPECT_EQ(o.result, "failed kept");
    EXPECT_EQ(o.message, message);
    EXPECT_EQ(test::ReadFile(path), test::SmallConfig());
    EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
  }
}

// Interrupted by a signal, a read, a write or a flush is made again and the Save goes on, both
// when a new file replaces the old one and when a hard-linked file is written in place.
TEST(SaveFaults, AnInterruptedReadWriteOrFlushIsMadeAgain) {
  for (const bool hard_linked : {false, true}) {
    test::TempDir dir;
    const std::string path = dir / "aircraft.cfg";
    WriteOld(path, test::SmallConfig());
    if (hard_linked) {
      ASSERT_EQ(::link(path.c_str(), (dir / "second-name.cfg").c_str()), 0);
    }
    const Outcome clean = SaveOnce(path, "");
    ASSERT_EQ(clean.result, "saved") << clean.message;
    const std::string new_bytes = test::ReadFile(path);
    for (const char* kind : {"read", "write", "fsync"}) {
      SCOPED_TRACE(std::string(kind) + (hard_linked ? ", in place" : ", replaced"));
      WriteOld(path, test::SmallConfig());
      const Outcome o = SaveOnce(path, Fault(kind, 1, EINTR));
      EXPECT_EQ(o.result, "saved") << o.message;
      EXPECT_EQ(o.counts.at(kind), clean.counts.at(kind) + 1);  // the interrupted call and its second
      EXPECT_EQ(test::ReadFile(path), new_bytes);
    }
  }
}

// A hard-linked file is written in place: a close failing after that write (where a write
// error of the file system may show) says the file may be incomplete, and the program exits
// with 3. The program's last close is that one.
TEST(SaveFaults, ACloseFailingAfterAnInPlaceWriteSaysTheFileMayBeIncomplete) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  test::WriteFile(path, test::SmallConfig());
  ASSERT_EQ(::link(path.c_str(), (dir / "second-name.cfg").c_str()), 0);
  std::map<std::string, std::string> env = {{"LD_PRELOAD", Q58LM_FAULT_SHIM},
                                            {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"},
                                            {"Q58LM_FAULT_ARMED", "1"},
                                            {"Q58LM_FAULT_COUNTS", dir / "counts"},
                                            {"DISPLAY", ""}};
  const test::ProcessResult clean = test::Run({test::ProgramPath(), "--pilot", "95"}, dir.path(), env);
  ASSERT_EQ(clean.exit_code, 0) << clean.err;
  int closes = 0;
  std::istringstream counts(test::ReadFile(dir / "counts"));
  for (std::string kind; counts >> kind;) {
    int n = 0;
    counts >> n;
    if (kind == "close") closes = n;
  }
  ASSERT_GT(closes, 0) << "the fault library counted no close: is it preloaded?";

  test::WriteFile(path, test::SmallConfig());
  env["Q58LM_FAULT"] = Fault("close", closes, EIO);
  const test::ProcessResult r = test::Run({test::ProgramPath(), "--pilot", "95"}, dir.path(), env);
  EXPECT_EQ(r.exit_code, 3) << r.err;
  EXPECT_NE(r.err.find(": I/O error 5\n\naircraft.cfg may be incomplete: the error came while it was being "
                       "rewritten in place.\n"),
            std::string::npos)
      << r.err;
}

// The unnamed new file is named when it is complete, with a random name of the new-file form.
// Another file holding that very name (one an earlier Save left, or a look-alike) makes the
// naming try another name and leaves that file alone; no room for the name is a full disk.
TEST(SaveFaults, NamingTheNewFileTriesAnotherNameWhereOneIsTaken) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  WriteOld(path, test::SmallConfig());
  const Outcome clean = SaveOnce(path, "");
  if (clean.counts.count("linkat") == 0) GTEST_SKIP() << "no unnamed files on this file system";
  const std::string new_bytes = test::ReadFile(path);

  WriteOld(path, test::SmallConfig());
  Outcome o = SaveOnce(path, Fault("linkat", 1, EEXIST));
  ASSERT_EQ(o.result, "saved") << o.message;
  EXPECT_EQ(o.counts["linkat"], 2);
  EXPECT_EQ(test::ReadFile(path), new_bytes);
  const std::vector<std::string> entries = test::Entries(dir.path());
  ASSERT_EQ(entries.size(), 2u);  // sorted: the dot first
  ASSERT_TRUE(entries[0].starts_with(".aircraft.cfg.q58lm-")) << entries[0];
  EXPECT_EQ(entries[1], "aircraft.cfg");
  EXPECT_EQ(test::ReadFile(dir / entries[0]), "look-alike\n");
  ::unlink((dir / entries[0]).c_str());

  WriteOld(path, test::SmallConfig());
  o = SaveOnce(path, Fault("linkat", 1, ENOSPC));
  EXPECT_EQ(o.result, "failed kept");
  EXPECT_EQ(o.message, "Disk full\n\naircraft.cfg was left unchanged.");
  EXPECT_EQ(test::ReadFile(path), test::SmallConfig());
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
}

// A kernel or file system without unnamed files refuses the open in one of three ways; each
// time the new file is an ordinary temporary file instead, and it still replaces the old one
// (a new inode under the name), not a write in place.
TEST(SaveFaults, WithoutUnnamedFilesTheNewFileIsAnOrdinaryTemporaryFile) {
  for (const int err : {EISDIR, EOPNOTSUPP, EINVAL}) {
    SCOPED_TRACE(err);
    test::TempDir dir;
    const std::string path = dir / "aircraft.cfg";
    WriteOld(path, test::SmallConfig());
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    Outcome o = SaveOnce(path, Fault("tmpfile", 1, err));
    ASSERT_EQ(o.result, "saved") << o.message;
    EXPECT_EQ(o.counts["tmpfile"], 1);
    EXPECT_EQ(o.counts["mkostemp"], 1);
    EXPECT_NE(test::ReadFile(path).find("station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"), std::string::npos);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
  }
}

// A socket is no ordinary file: refused with that message before anything is opened.
TEST(SaveFaults, ASocketNamedAircraftCfgIsRefusedBeforeAnyOpen) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
  const Outcome o = SaveOnce(path, "");
  ::close(sock);
  EXPECT_EQ(o.result, "failed kept");
  EXPECT_EQ(o.message,
            "aircraft.cfg is not an ordinary file (it is a FIFO, a device or a socket), so Save does not read or "
            "write it.\naircraft.cfg was left unchanged.");
  EXPECT_EQ(o.counts.count("open"), 0u);
  EXPECT_EQ(o.counts.count("openat"), 0u);
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
}

// Without /proc the unnamed new file is named through its descriptor, once, and the Save goes
// on. That call needs a user who may look up any file (CAP_DAC_READ_SEARCH), as root.
TEST(SaveFaults, WithoutProcTheNewFileIsNamedThroughItsDescriptor) {
  if (::geteuid() != 0) GTEST_SKIP() << "naming a file through its descriptor needs root";
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  WriteOld(path, test::SmallConfig());
  Outcome o = SaveOnce(path, Fault("linkat", 1, ENOENT));
  if (o.counts["linkat"] == 0) GTEST_SKIP() << "no unnamed files on this file system";
  ASSERT_EQ(o.result, "saved") << o.message;
  EXPECT_EQ(o.counts["linkat"], 2);
  EXPECT_NE(test::ReadFile(path).find("station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"), std::string::npos);
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
}

// Save in a child process killed at a random moment between the start of Save and a little
// after the time a whole Save takes here.
TEST(SaveFaults, KilledAtARandomMomentTheFileIsTheOldOneOrTheNewOne) {
  test::TempDir dir;
  const std::string path = dir / "aircraft.cfg";
  const std::string old_bytes = test::SmallConfig();
  using Clock = std::chrono::steady_clock;

  // One Save in a child; killed after delay_us unless negative. Returns the microseconds from
  // the start of Save to the end of the child.
  auto run = [&](long delay_us) -> long {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      ConfigLines table;
      ValuesForm form;
      form.weights[0] = "95";
      char c = 1;
      if (::write(ready[1], &c, 1) != 1) _exit(3);
      Save(table, form, path);
      _exit(0);
    }
    ::close(ready[1]);
    char c;
    const bool started = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    const auto t0 = Clock::now();
    if (started && delay_us >= 0) {
      while (std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count() < delay_us) {
      }
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
  };

  long total = 0;
  for (int i = 0; i < 10; ++i) {
    WriteOld(path, old_bytes);
    total += run(-1);
  }
  const std::string new_bytes = test::ReadFile(path);
  ASSERT_NE(new_bytes, old_bytes);
  const long span = total / 10 + total / 40 + 1;

  std::mt19937 random(58);
  std::uniform_int_distribution<long> delay(0, span);
  int kept = 0, replaced = 0, left_beside = 0;
  for (int i = 0; i < 1000; ++i) {
    WriteOld(path, old_bytes);
    run(delay(random));
    const std::string now = test::ReadFile(path);
    if (now == old_bytes) {
      ++kept;
    } else if (now == new_bytes) {
      ++replaced;
    } else {
      FAIL() << "after kill " << i << " the file is neither the old one nor the new one:\n" << now;
    }
    std::vector<std::string> entries = test::Entries(dir.path());
    if (entries.size() > 1) ++left_beside;
    // At most the new file of the killed Save, which the next Save removes.
    ASSERT_LE(entries.size(), 2u);
    for (const std::string& e : entries) ASSERT_TRUE(e == "aircraft.cfg" || e.starts_with(".aircraft.cfg.q58lm-")) << e;
  }
  std::cout << "1000 kills within " << span << " us of the start of Save: " << kept << " left the old file, "
            << replaced << " the new one; " << left_beside << " left Save's unfinished new file beside it\n";
  // A Save that runs to its end leaves nothing but the file.
  WriteOld(path, old_bytes);
  run(-1);
  EXPECT_EQ(test::ReadFile(path), new_bytes);
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
}

}  // namespace
}  // namespace q58lm
