// The Windows file layer under Wine (q58lm_file_io_tests.exe): the replace keeps the file's
// attributes, a read-only file is refused untouched, another program's change is kept,
// failing calls leave the old file (or, written in place, say that it may be incomplete), a
// hard-linked file is written in place. Failures are injected through Io. Prints each failed
// check and exits with 1 when there was one.
#include <cstdio>
#include <string>
#include <vector>

#include "save.h"

namespace q58lm {
namespace {

int g_failures = 0;

void Check(bool ok, const char* what, const std::string& detail = "") {
  if (ok) return;
  ++g_failures;
  std::printf("FAILED: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
}

const std::string kSmall =
    "[WEIGHT_AND_BALANCE]\r\n"
    "station_load.0 = 170, -0.32, 0, -0.72\r\n"
    "station_load.1 = 170, -0.32, 0, -0.72\r\n"
    "station_load.2 = 0, -2.78, 0, -0.94\r\n"
    "station_load.3 = 0, -2.78, 0, -0.94\r\n"
    "station_load.4 = 20, -4.18, 0, -1.05\r\n"
    "[Views]\r\n"
    "eyepoint = -0.9, -1.17, 1.23\r\n";
const std::string kSaved =
    "[WEIGHT_AND_BALANCE]\r\n"
    "station_load.0= \"176, -0.32, 0, -0.72, Pilot\"\r\n"
    "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\"\r\n"
    "station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\"\r\n"
    "station_load.3= \"0, -2.78, 0, -0.94, Right Passanger\"\r\n"
    "station_load.4= \"11, -4.18, 0, -1.05, Baggage\"\r\n"
    "[Views]\r\n"
    "eyepoint=-0.9,-1.17,1.23\r\n";

std::string g_dir;
std::string g_path;

std::string Read(const std::string& path) {
  std::string bytes;
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<unreadable>";
  char buf[4096];
  DWORD got = 0;
  while (::ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0) bytes.append(buf, got);
  ::CloseHandle(h);
  return bytes;
}

void Write(const std::string& path, const std::string& bytes) {
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD done = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  ::CloseHandle(h);
}

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE f = ::FindFirstFileA((g_dir + "\\*").c_str(), &data);
  if (f == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string n = data.cFileName;
    if (n != "." && n != "..") names.push_back(n);
  } while (::FindNextFileA(f, &data));
  ::FindClose(f);
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += n + " ";
  return s;
}

uint64_t FileIndex(const std::string& path) {
  HANDLE h = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  ::GetFileInformationByHandle(h, &info);
  ::CloseHandle(h);
  return (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

SaveResult SaveNow(const Io& io = Io::System()) {
  ConfigLines table;
  ValuesForm form;
  return Save(table, form, g_path, io);
}

bool OnlyTheFile() { return Entries() == std::vector<std::string>{"aircraft.cfg"}; }

// --- injected calls ---------------------------------------------------------------------------

int g_writes = 0;
BOOL WINAPI WriteSomeThenDiskFull(HANDLE h, LPCVOID buf, DWORD n, LPDWORD done, LPOVERLAPPED o) {
  if (g_writes++ == 0) return ::WriteFile(h, buf, n < 100 ? n : 100, done, o);
  ::SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
BOOL WINAPI FlushFails(HANDLE) {
  ::SetLastError(ERROR_IO_DEVICE);
  return FALSE;
}
BOOL WINAPI ReplaceRefused(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
  ::SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}
BOOL WINAPI AttributesAfterAnotherWrite(LPCWSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID data) {
  HANDLE h = ::CreateFileW(name, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
  const char line[] = "; written by another program\r\n";
  DWORD done = 0;
  ::WriteFile(h, line, sizeof line - 1, &done, nullptr);
  ::CloseHandle(h);
  return ::GetFileAttributesExW(name, level, data);
}

// --- the checks -------------------------------------------------------------------------------

void SaveReplacesAndKeepsAttributes() {
  Write(g_path, kSmall);
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  const uint64_t before = FileIndex(g_path);
  SaveResult r = SaveNow();
  Check(r.ok, "a plain Save", r.message);
  Check(Read(g_path) == kSaved, "the saved bytes", Read(g_path));
  Check(FileIndex(g_path) != before, "a new file took the old one's place");
  Check((::GetFileAttributesA(g_path.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0, "the hidden attribute kept");
  Check(OnlyTheFile(), "nothing left beside the file", Joined(Entries()));

  // Where ReplaceFileW refuses, MoveFileExW puts the new file in place with the old attributes.
  Write(g_path, kSmall);
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_HIDDEN);
  Io io;
  io.replace = ReplaceRefused;
  r = SaveNow(io);
  Check(r.ok, "a Save where ReplaceFileW refuses", r.message);
  Check(Read(g_path) == kSaved, "the bytes moved into place");
  Check((::GetFileAttributesA(g_path.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0, "the hidden attribute moved along");
  Check(OnlyTheFile(), "nothing left beside the moved file", Joined(Entries()));
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

void ReadOnlyFileIsRefusedUntouched() {
  Write(g_path, kSmall);
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_READONLY);
  SaveResult r = SaveNow();
  Check(!r.ok && r.message == "File access denied", "a read-only file refused", r.message);
  Check(Read(g_path) == kSmall, "the read-only file untouched");
  Check(OnlyTheFile(), "nothing left beside the read-only file", Joined(Entries()));
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

void FailingCallsLeaveTheOldFile() {
  struct Injected {
    const char* what;
    Io io;
    const char* message;
  };
  Io write_fails;
  write_fails.write = WriteSomeThenDiskFull;
  Io flush_fails;
  flush_fails.flush = FlushFails;
  const Injected cases[] = {{"disk full after 100 bytes", write_fails, "Disk full\n\naircraft.cfg was left unchanged."},
                            {"flush fails", flush_fails, "I/O error 1117\n\naircraft.cfg was left unchanged."}};
  for (const Injected& c : cases) {
    Write(g_path, kSmall);
    g_writes = 0;
    SaveResult r = SaveNow(c.io);
    Check(!r.ok && r.message == c.message, c.what, r.message);
    Check(!r.file_may_be_incomplete, c.what);
    Check(Read(g_path) == kSmall, "the old file kept", c.what);
    Check(OnlyTheFile(), "the new file removed", Joined(Entries()));
  }
}

void AnotherProgramsChangeIsKept() {
  Write(g_path, kSmall);
  Io io;
  io.attributes = AttributesAfterAnotherWrite;
  SaveResult r = SaveNow(io);
  Check(!r.ok && r.message.rfind("aircraft.cfg was changed by another program", 0) == 0, "a change refused",
        r.message);
  Check(Read(g_path) == kSmall + "; written by another program\r\n", "the other program's change kept");
  Check(OnlyTheFile(), "the new file removed after the change", Joined(Entries()));
}

void HardLinkedFileIsWrittenInPlace() {
  Write(g_path, kSmall);
  const std::string other = g_dir + "\\other-name.cfg";
  if (!::CreateHardLinkA(other.c_str(), g_path.c_str(), nullptr)) {
    std::printf("skipped: no hard links here (%lu)\n", ::GetLastError());
    return;
  }
  const uint64_t before = FileIndex(g_path);
  SaveResult r = SaveNow();
  Check(r.ok, "a hard-linked file saved", r.message);
  Check(FileIndex(g_path) == before, "the same file written in place");
  Check(Read(other) == kSaved, "the other name sees the new contents");

  // A failure part way through the in-place write says the file may be incomplete.
  Write(g_path, kSmall);
  g_writes = 0;
  Io io;
  io.write = WriteSomeThenDiskFull;
  r = SaveNow(io);
  Check(!r.ok && r.file_may_be_incomplete, "an in-place failure marked", r.message);
  Check(r.message == "Disk full\n\naircraft.cfg may be incomplete: the error came while it was being rewritten in place.",
        "the in-place failure's message", r.message);
  Check(Read(g_path) == kSaved.substr(0, 100), "the first 100 bytes written");
  ::DeleteFileA(other.c_str());
}

}  // namespace
}  // namespace q58lm

int main() {
  using namespace q58lm;
  char temp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, temp);
  char dir[MAX_PATH];
  ::GetTempFileNameA(temp, "q58", 0, dir);  // a unique name, made a folder
  ::DeleteFileA(dir);
  ::CreateDirectoryA(dir, nullptr);
  g_dir = dir;
  g_path = g_dir + "\\aircraft.cfg";

  SaveReplacesAndKeepsAttributes();
  ReadOnlyFileIsRefusedUntouched();
  FailingCallsLeaveTheOldFile();
  AnotherProgramsChangeIsKept();
  HardLinkedFileIsWrittenInPlace();

  for (const std::string& name : Entries()) {
    ::SetFileAttributesA((g_dir + "\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA((g_dir + "\\" + name).c_str());
  }
  ::RemoveDirectoryA(g_dir.c_str());
  std::printf("%d failed\n", g_failures);
  return g_failures == 0 ? 0 : 1;
}
