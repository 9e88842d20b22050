// The Windows file layer under Wine (q58lm_file_io_tests.exe): the replace keeps the file's
// attributes, a read-only file and one over the byte cap are refused untouched, another
// program's change is kept, failing calls leave the old file (or, written in place, say that it
// may be incomplete), a hard-linked file is written in place. Failures are injected through Io, and every system
// call of Save fails in turn through the program's import table. Prints each failed check and
// exits with 1 when there was one.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "loadmanager/src/core/save.h"

namespace q58lm {
namespace {

// Only Check adds to it, and main turns a count above 0 into exit status 1.
int g_failures = 0;

// Counts a failed check and carries on rather than ending the test, so one run reports each check
// that failed. The detail argument is built before the call even when ok is true, so a Read or
// Entries passed there runs each time.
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
// What a Save with a default ConfigLines and ValuesForm must make of kSmall, byte for byte. The
// weights come from the form (170 becomes 176, 20 becomes 11), the three position numbers of each
// station stay, and the section lines pass through unchanged. A change to the form's defaults or
// to the line format has to be made here too.
const std::string kSaved =
    "[WEIGHT_AND_BALANCE]\r\n"
    "station_load.0= \"176, -0.32, 0, -0.72, Pilot\"\r\n"
    "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\"\r\n"
    "station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\"\r\n"
    "station_load.3= \"0, -2.78, 0, -0.94, Right Passanger\"\r\n"
    "station_load.4= \"11, -4.18, 0, -1.05, Baggage\"\r\n"
    "[Views]\r\n"
    "eyepoint=-0.9,-1.17,1.23\r\n";

// Set by main before the first test. The tests share this one folder and file, so each starts by
// writing g_path afresh and clears away the other files it made.
std::string g_dir;
std::string g_path;

// Gives the whole file as bytes, with no line end conversion. A file that can't be opened gives
// the text "<unreadable>", which matches none of the expected contents, so the comparison fails
// and the marker shows up in the printed detail.
std::string Read(const std::string& path) {
  std::string bytes;
  HANDLE h =
      ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<unreadable>";
  char buf[4096];
  DWORD got = 0;
  while (::ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0) bytes.append(buf, got);
  ::CloseHandle(h);
  return bytes;
}

// Puts the attributes back to normal first: CREATE_ALWAYS is refused with access denied on an
// existing hidden file, and opening for writing is refused on a read-only one. Earlier tests leave
// such attributes behind. Where the file doesn't exist yet, the attribute call fails without
// effect.
void Write(const std::string& path, const std::string& bytes) {
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD done = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  ::CloseHandle(h);
}

// Lists g_dir without the "." and ".." entries, in whatever order the system returns them. Sort
// the names before comparing them with a list of more than one.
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

// Joins the two 32-bit halves of the file's index into one number that identifies the file itself,
// whatever its name: high 1 and low 5 give 4294967301. A new file moved over the old name brings
// its own index, while rewriting in place keeps it, which is how the tests tell the two apart.
uint64_t FileIndex(const std::string& path) {
  HANDLE h = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  ::GetFileInformationByHandle(h, &info);
  ::CloseHandle(h);
  return (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// Uses a new table and form for each call, so nothing read by one Save reaches the next. A test
// passes its own Io to swap single system calls.
SaveResult SaveNow(const Io& io = Io::System()) {
  ConfigLines table;
  ValuesForm form;
  return Save(table, form, g_path, io);
}

bool OnlyTheFile() { return Entries() == std::vector<std::string>{"aircraft.cfg"}; }

// --- injected calls ---------------------------------------------------------------------------

int g_writes = 0;
// The first call succeeds but takes at most 100 bytes, and each later one fails. Given 300 bytes
// it reports 100 done, and the call for the remaining 200 gets ERROR_DISK_FULL. This covers both a
// short write and an error after part of the data is out. Set g_writes to 0 before each Save that
// uses it.
BOOL WINAPI WriteSomeThenDiskFull(HANDLE h, LPCVOID buf, DWORD n, LPDWORD done, LPOVERLAPPED o) {
  if (g_writes++ == 0) return ::WriteFile(h, buf, n < 100 ? n : 100, done, o);
  ::SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
// ERROR_IO_DEVICE is 1117, the number the expected message in FailingCallsLeaveTheOldFile shows.
BOOL WINAPI FlushFails(HANDLE) {
  ::SetLastError(ERROR_IO_DEVICE);
  return FALSE;
}
// Fails without touching either file, so both are still under their own names when Save goes on to
// its fallback.
BOOL WINAPI ReplaceRefused(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
  ::SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}
// ReplaceFileW that has moved the old file aside and then could not move the new one in.
BOOL WINAPI ReplaceMovedTheOldFileAside(LPCWSTR replaced, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
  // The old contents end up in "aircraft.cfg.aside" and the name aircraft.cfg is free. The test
  // deletes the .aside file itself.
  const std::wstring aside = std::wstring(replaced) + L".aside";
  ::MoveFileW(replaced, aside.c_str());
  ::SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return FALSE;
}
// Appends a line and only then asks the system, so the size and write time it returns already
// include the other program's change. Each call appends again: the test expects exactly one added
// line, so a Save that asked twice on this path would fail it.
BOOL WINAPI AttributesAfterAnotherWrite(LPCWSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID data) {
  HANDLE h =
      ::CreateFileW(name, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // The write below passes sizeof line - 1 to leave out the terminating zero byte.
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
  // Taken after Write, as this is the file the Save has to replace.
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
  // A default Io holds the system's calls. Only replace is swapped, so the new file is really
  // written and really moved.
  Io io;
  io.replace = ReplaceRefused;
  r = SaveNow(io);
  Check(r.ok, "a Save where ReplaceFileW refuses", r.message);
  Check(Read(g_path) == kSaved, "the bytes moved into place");
  Check((::GetFileAttributesA(g_path.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0, "the hidden attribute moved along");
  Check(OnlyTheFile(), "nothing left beside the moved file", Joined(Entries()));
  ::SetFileAttributesA(g_path.c_str(), FILE_ATTRIBUTE_NORMAL);

  // Where ReplaceFileW moved the old file aside before it failed, the new file still takes its
  // name (it is the only complete contents left for it).
  Write(g_path, kSmall);
  io.replace = ReplaceMovedTheOldFileAside;
  r = SaveNow(io);
  Check(r.ok, "a Save where ReplaceFileW moved the old file aside", r.message);
  Check(Read(g_path) == kSaved, "the new file under the name after the old one was moved aside", Read(g_path));
  ::DeleteFileA((g_path + ".aside").c_str());
  // The .aside file was deleted just above because OnlyTheFile accepts no second name. What this
  // still catches is a new file left by Save.
  Check(OnlyTheFile(), "nothing but the moved-aside file beside it", Joined(Entries()));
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

// A file of few line ends beyond the byte cap is read no further and left as it was.
void AFileOverTheByteCapIsRefusedUntouched() {
  // One long comment line takes the file past the cap by the length of kSmall plus 4 bytes, so the
  // size alone causes the refusal and not the number of lines.
  const std::string big = kSmall + "; " + std::string(ConfigLines::kMaxBytes, 'x') + "\r\n";
  Write(g_path, big);
  const SaveResult r = SaveNow();
  Check(!r.ok && r.step == 2 &&
            r.message ==
                "aircraft.cfg is larger than 4 MB, more than the load manager can handle.\n"
                "aircraft.cfg was left unchanged.",
        "a file over the byte cap refused", r.message);
  Check(Read(g_path) == big, "the file over the byte cap untouched");
  Check(OnlyTheFile(), "nothing left beside the file over the byte cap", Joined(Entries()));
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
  // The messages are compared in full, so they also fix the wording: a full disk is described in
  // words, while the device error is given by its number.
  const Injected cases[] = {{"disk full after 100 bytes", write_fails, "Disk full\n\naircraft.cfg was left unchanged."},
                            {"flush fails", flush_fails, "I/O error 1117\n\naircraft.cfg was left unchanged."}};
  for (const Injected& c : cases) {
    Write(g_path, kSmall);
    // The counter still holds the writes of the case before. Without the reset,
    // WriteSomeThenDiskFull would fail at once instead of writing its first 100 bytes.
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
  // rfind with position 0 tests only whether the message begins with this text, so its remainder
  // may change freely.
  Check(!r.ok && r.message.rfind("aircraft.cfg was changed by another program", 0) == 0, "a change refused", r.message);
  Check(Read(g_path) == kSmall + "; written by another program\r\n", "the other program's change kept");
  Check(OnlyTheFile(), "the new file removed after the change", Joined(Entries()));
}

void HardLinkedFileIsWrittenInPlace() {
  Write(g_path, kSmall);
  const std::string other = g_dir + "\\other-name.cfg";
  // A file system without hard links leaves nothing to test here, so this is printed as skipped
  // and not counted as a failure.
  if (!::CreateHardLinkA(other.c_str(), g_path.c_str(), nullptr)) {
    std::printf("skipped: no hard links here (%lu)\n", ::GetLastError());
    return;
  }
  const uint64_t before = FileIndex(g_path);
  SaveResult r = SaveNow();
  Check(r.ok, "a hard-linked file saved", r.message);
  // Replacing would give g_path a new file and leave the second name on the old contents. The
  // unchanged index and the new bytes under the other name together show that the link survived.
  Check(FileIndex(g_path) == before, "the same file written in place");
  Check(Read(other) == kSaved, "the other name sees the new contents");

  // A failure part way through the in-place write says the file may be incomplete.
  Write(g_path, kSmall);
  // The Write above truncates the existing file and doesn't make another, so both names still
  // share it and this Save takes the in-place path again.
  g_writes = 0;
  Io io;
  io.write = WriteSomeThenDiskFull;
  r = SaveNow(io);
  Check(!r.ok && r.file_may_be_incomplete, "an in-place failure marked", r.message);
  Check(
      r.message == "Disk full\n\naircraft.cfg may be incomplete: the error came while it was being rewritten in place.",
      "the in-place failure's message", r.message);
  // The whole file has to equal these 100 bytes. As kSmall is longer than that, the check also
  // requires that no tail of the old text remains after them.
  Check(Read(g_path) == kSaved.substr(0, 100), "the first 100 bytes written");
  ::DeleteFileA(other.c_str());
}

// --- every system call failing in turn ---------------------------------------------------------

// The kernel32 calls of the program are redirected through its import table to these, which
// count the calls while armed and make the Nth call of one kind fail with a chosen error. The
// file layer's own calls (the core is linked into this program) go through the same table.
bool g_armed = false;
// Calls seen while armed, by name. SaveCounted clears it before each Save, so a caller that needs
// the numbers later must copy them.
std::map<std::string, int> g_counts;
std::string g_fail_kind;
int g_fail_at = 0;
DWORD g_fail_error = 0;

// Numbers the calls of each kind from 1 and fails exactly one. With kind "WriteFile" and g_fail_at
// 2, the first write goes through, the second fails and a third goes through again, so Save can
// still clean up after the error. An empty g_fail_kind matches no call, which makes a run that
// only counts.
bool Fails(const char* kind) {
  if (!g_armed) return false;
  const int n = ++g_counts[kind];
  if (kind != g_fail_kind || n != g_fail_at) return false;
  ::SetLastError(g_fail_error);
  return true;
}

// The name must match the import's spelling exactly, W suffix included. InstallHooks fills in
// original, which stays null until then, so a hook may only be reached through the patched table.
struct Hook {
  const char* name;
  void* replacement;
  void* original;
};

// Defines a hook function and its Hook entry. The function is declared first because the entry
// holds its address while the body reads the entry. params and args come in parentheses so that
// their commas stay within one macro argument. A call chosen to fail returns fail_value without
// running the real one, so nothing changes on disk.
#define Q58_HOOK(name, fail_value, ret, params, args)                           \
  ret WINAPI Hooked##name params;                                               \
  Hook g_hook_##name = {#name, reinterpret_cast<void*>(Hooked##name), nullptr}; \
  ret WINAPI Hooked##name params {                                              \
    using Fn = ret(WINAPI*) params;                                             \
    if (Fails(#name)) return fail_value;                                        \
    return reinterpret_cast<Fn>(g_hook_##name.original) args;                   \
  }

// The second argument is the value by which that call reports failure, and it differs:
// INVALID_HANDLE_VALUE for handles, 0 for GetTempFileNameW, INVALID_FILE_ATTRIBUTES for
// attributes. FILE_TYPE_UNKNOWN can also be a genuine answer, so for GetFileType it is the last
// error that marks the failure.
Q58_HOOK(CreateFileW, INVALID_HANDLE_VALUE, HANDLE,
         (LPCWSTR n, DWORD a, DWORD s, LPSECURITY_ATTRIBUTES sa, DWORD c, DWORD f, HANDLE t), (n, a, s, sa, c, f, t))
Q58_HOOK(ReadFile, FALSE, BOOL, (HANDLE h, LPVOID b, DWORD n, LPDWORD d, LPOVERLAPPED o), (h, b, n, d, o))
Q58_HOOK(WriteFile, FALSE, BOOL, (HANDLE h, LPCVOID b, DWORD n, LPDWORD d, LPOVERLAPPED o), (h, b, n, d, o))
Q58_HOOK(FlushFileBuffers, FALSE, BOOL, (HANDLE h), (h))
Q58_HOOK(SetEndOfFile, FALSE, BOOL, (HANDLE h), (h))
Q58_HOOK(GetFileType, FILE_TYPE_UNKNOWN, DWORD, (HANDLE h), (h))
Q58_HOOK(GetFileInformationByHandle, FALSE, BOOL, (HANDLE h, LPBY_HANDLE_FILE_INFORMATION i), (h, i))
Q58_HOOK(GetFileAttributesW, INVALID_FILE_ATTRIBUTES, DWORD, (LPCWSTR n), (n))
Q58_HOOK(GetFileAttributesExW, FALSE, BOOL, (LPCWSTR n, GET_FILEEX_INFO_LEVELS l, LPVOID d), (n, l, d))
Q58_HOOK(SetFileAttributesW, FALSE, BOOL, (LPCWSTR n, DWORD a), (n, a))
Q58_HOOK(GetTempFileNameW, 0, UINT, (LPCWSTR d, LPCWSTR p, UINT u, LPWSTR o), (d, p, u, o))
Q58_HOOK(ReplaceFileW, FALSE, BOOL, (LPCWSTR a, LPCWSTR b, LPCWSTR c, DWORD f, LPVOID x, LPVOID y), (a, b, c, f, x, y))
Q58_HOOK(MoveFileExW, FALSE, BOOL, (LPCWSTR a, LPCWSTR b, DWORD f), (a, b, f))
Q58_HOOK(DeleteFileW, FALSE, BOOL, (LPCWSTR n), (n))
Q58_HOOK(FindFirstFileW, INVALID_HANDLE_VALUE, HANDLE, (LPCWSTR n, LPWIN32_FIND_DATAW d), (n, d))

// A failing CloseHandle still closes the handle, as the system's does.
Hook g_hook_CloseHandle_entry = {"CloseHandle", nullptr, nullptr};
// Written out by hand because Q58_HOOK returns before the real call when it fails. Here that would
// leave the handle open, and an open handle can block the later replacing or deleting of the file.
BOOL WINAPI HookedCloseHandle(HANDLE h) {
  using Fn = BOOL(WINAPI*)(HANDLE);
  const BOOL closed = reinterpret_cast<Fn>(g_hook_CloseHandle_entry.original)(h);
  if (Fails("CloseHandle")) return FALSE;
  return closed;
}

// InstallHooks walks this list and EveryCallFailingInTurn only sees calls listed here, so a new
// Q58_HOOK needs its entry too.
Hook* const kHooks[] = {&g_hook_CreateFileW,
                        &g_hook_ReadFile,
                        &g_hook_WriteFile,
                        &g_hook_FlushFileBuffers,
                        &g_hook_SetEndOfFile,
                        &g_hook_GetFileType,
                        &g_hook_GetFileInformationByHandle,
                        &g_hook_GetFileAttributesW,
                        &g_hook_GetFileAttributesExW,
                        &g_hook_SetFileAttributesW,
                        &g_hook_GetTempFileNameW,
                        &g_hook_ReplaceFileW,
                        &g_hook_MoveFileExW,
                        &g_hook_DeleteFileW,
                        &g_hook_FindFirstFileW,
                        &g_hook_CloseHandle_entry};

// Points the program's import table entries of the hooked calls at the hooks. False when one
// of them is not imported by name.
bool InstallHooks() {
  g_hook_CloseHandle_entry.replacement = reinterpret_cast<void*>(HookedCloseHandle);
  // The base address of the running program. Only its own import table is patched: calls that
  // other loaded modules make go through their own tables and are neither counted nor failed.
  auto* base = reinterpret_cast<unsigned char*>(::GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  int found = 0;
  // The array has no stored length. A descriptor with a zero Name ends it.
  for (auto* imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name != 0; ++imp) {
    // Two parallel arrays: OriginalFirstThunk still leads to the imported names, while the loader
    // has overwritten FirstThunk with the functions' addresses. The name is matched in the first
    // and the address swapped at the same index in the second.
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An import by ordinal has no name record, so its value must not be followed as an address.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      for (Hook* hook : kHooks) {
        if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), hook->name) != 0) continue;
        // The table's page can be read-only once the program is loaded, so it is made writable for
        // the swap and then given back its old protection.
        DWORD old = 0;
        ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
        // Saved before the slot is overwritten, as the hook calls through it. Install only once
        // per run: a second pass would find the hook in the slot, store it as its own original,
        // and the next call would recurse without end.
        hook->original = reinterpret_cast<void*>(slots->u1.Function);
        slots->u1.Function = reinterpret_cast<ULONG_PTR>(hook->replacement);
        ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
        ++found;
      }
    }
  }
  // Each hook has to be found exactly once. A call the program doesn't import leaves the count
  // short, and the test then reports that instead of silently leaving the call out.
  return found == static_cast<int>(std::size(kHooks));
}

// One Save of the small file with the calls counted, and the Nth call of kind failing with
// error (none when kind is empty).
SaveResult SaveCounted(const std::string& kind, int at, DWORD error) {
  // Starting from empty counts makes "the Nth call" mean the Nth within this one Save.
  g_counts.clear();
  g_fail_kind = kind;
  g_fail_at = at;
  g_fail_error = error;
  ConfigLines table;
  ValuesForm form;
  const Io io;  // made now, it takes the calls from the import table as the hooks left it
  // Armed only around Save. The tests' own helpers also use hooked calls such as ReadFile,
  // WriteFile and CloseHandle, and would otherwise shift the numbering or be failed themselves.
  g_armed = true;
  SaveResult r = Save(table, form, g_path, io);
  g_armed = false;
  return r;
}

void EveryCallFailingInTurn() {
  if (!InstallHooks()) {
    Check(false, "the file calls found in the import table");
    return;
  }
  Write(g_path, kSmall);
  // A Save with no failure comes first to learn how many calls of each kind there are to fail.
  // Calls that Save makes only after an error are not in these counts, so they don't get a turn of
  // their own.
  SaveResult clean = SaveCounted("", 0, 0);
  Check(clean.ok && Read(g_path) == kSaved, "the counted Save", clean.message);
  // A copy, because the SaveCounted calls in the loops below clear g_counts.
  const std::map<std::string, int> counts = g_counts;
  // On a map, count tells whether the key is there (0 or 1), not how often the call was made. This
  // makes sure that the hooks really see Save's calls, since with no counts the loops below would
  // test nothing.
  Check(counts.count("WriteFile") == 1 && counts.count("ReplaceFileW") == 1, "the file calls counted");
  int runs = 0, saved = 0;
  // Runs one Save per call and error: a kind called 3 times gives 3 x 4 = 12 Saves, each starting
  // from a freshly written kSmall.
  for (const auto& [kind, count] : counts) {
    for (int n = 1; n <= count; ++n) {
      for (DWORD error : {ERROR_IO_DEVICE, ERROR_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        const std::string what = kind + " call " + std::to_string(n) + " failing with " + std::to_string(error);
        Write(g_path, kSmall);
        const SaveResult r = SaveCounted(kind, n, error);
        const std::string now = Read(g_path);
        ++runs;
        // Both outcomes are accepted as long as the file agrees with the result. A refused
        // ReplaceFileW, for instance, can still end in success through MoveFileExW. What must not
        // happen is success without the new bytes, or failure with anything but the old ones.
        if (r.ok) {
          ++saved;
          Check(now == kSaved, "saved despite a failing call: the new file", what);
        } else {
          Check(!r.message.empty(), "a failure has a message", what);
          // The file has a single name here, so it is replaced and not rewritten in place, and a
          // failure part way only affects the new file.
          Check(!r.file_may_be_incomplete, "one failing call leaves no incomplete file", what + ": " + r.message);
          Check(now == kSmall, "a failed Save keeps the old file", what + ": " + r.message);
        }
        Check(OnlyTheFile(), "nothing left beside the file", what + ": " + Joined(Entries()));
      }
    }
  }
  std::printf("%d Saves with one failing call, %d of them saved all the same; the calls:", runs, saved);
  for (const auto& [kind, count] : counts) std::printf(" %s %d", kind.c_str(), count);
  std::printf("\n");
}

// A Save ended from outside leaves its new file (GetTempFileNameW's "q58XXXX.tmp") beside the
// file; the next Save removes it, but not the one a running Save holds open, nor look-alikes.
void AnEarlierSavesUnfinishedNewFileIsRemoved() {
  Write(g_path, kSmall);
  const std::string left = g_dir + "\\q58A3F.tmp";
  const std::string running = g_dir + "\\q5812.TMP";
  // Each misses the pattern of "q58", up to four hex digits and ".tmp" in one way: "notes" is not
  // hex, "12345" has five digits, and the last has another extension.
  const std::string alike[] = {g_dir + "\\q58notes.tmp", g_dir + "\\q5812345.tmp", g_dir + "\\q58AB.txt"};
  Write(left, "");
  Write(running, "");
  for (const std::string& p : alike) Write(p, "x");
  // Share mode 0 stands in for the running Save: while this handle is open, no one else can open
  // or delete the file. It has to stay open until SaveNow returns.
  HANDLE held = ::CreateFileA(running.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  const SaveResult r = SaveNow();
  ::CloseHandle(held);
  Check(r.ok, "a Save beside earlier Saves' new files", r.message);
  Check(Read(g_path) == kSaved, "saved beside earlier Saves' new files");
  // INVALID_FILE_ATTRIBUTES is the answer for a name that doesn't exist, so it serves as the test
  // for a removed file here and for a kept one below.
  Check(::GetFileAttributesA(left.c_str()) == INVALID_FILE_ATTRIBUTES, "an unfinished new file removed");
  Check(::GetFileAttributesA(running.c_str()) != INVALID_FILE_ATTRIBUTES, "a running Save's new file kept");
  for (const std::string& p : alike) {
    Check(::GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES, "a look-alike kept", p);
    ::DeleteFileA(p.c_str());
  }
  ::DeleteFileA(running.c_str());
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
  // Must be set before the first test, as Save, Entries and the helpers work on these paths.
  g_dir = dir;
  g_path = g_dir + "\\aircraft.cfg";

  SaveReplacesAndKeepsAttributes();
  ReadOnlyFileIsRefusedUntouched();
  AFileOverTheByteCapIsRefusedUntouched();
  FailingCallsLeaveTheOldFile();
  AnotherProgramsChangeIsKept();
  HardLinkedFileIsWrittenInPlace();
  AnEarlierSavesUnfinishedNewFileIsRemoved();
  // Runs last because the hooks stay in the import table until the program ends. The tests before
  // it run with the table as loaded, and the cleanup below passes through the hooks unarmed.
  EveryCallFailingInTurn();

  // Entries returns a finished list, so deleting during the loop doesn't disturb it. The
  // attributes are reset first because a read-only file can't be deleted, and RemoveDirectoryA
  // only removes an empty folder.
  for (const std::string& name : Entries()) {
    ::SetFileAttributesA((g_dir + "\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA((g_dir + "\\" + name).c_str());
  }
  ::RemoveDirectoryA(g_dir.c_str());
  std::printf("%d failed\n", g_failures);
  return g_failures == 0 ? 0 : 1;
}
