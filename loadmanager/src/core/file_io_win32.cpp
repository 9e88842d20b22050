// The file layer on Windows: wide-character file names, the new file written beside the old
// one, flushed with FlushFileBuffers and put in its place by ReplaceFileW, which keeps the old
// file's attributes, security and streams.
#include "loadmanager/src/core/file_io.h"

#include <algorithm>
#include <vector>

#include "loadmanager/src/core/code_page_win32.h"
#include "loadmanager/src/core/write_results.h"

namespace q58lm {

std::string IoErrorText(int err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "File not found";
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return "File access denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "Disk full";
    case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE: return "Invalid filename";
    default: return "I/O error " + std::to_string(err);
  }
}

bool IsNotFound(int err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

std::wstring WideFromNarrow(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int n = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int n =
      ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

namespace {

// Closes a handle when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  void reset() {
    if (valid()) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }
  // Closes now and reports whether the close succeeded.
  bool close_checked() {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

int LastError() { return static_cast<int>(::GetLastError()); }

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileStamp s;
  s.device = info.dwVolumeSerialNumber;
  s.inode = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  s.size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  s.mtime = static_cast<int64_t>((static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                 info.ftLastWriteTime.dwLowDateTime);
  return s;
}

bool IsDenial(int err) { return err == ERROR_ACCESS_DENIED || err == ERROR_WRITE_PROTECT; }

int WriteAll(const Io& io, HANDLE h, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!io.write(h, bytes.data() + done, chunk, &written, nullptr)) return LastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    done += written;
  }
  return 0;
}

// The file at target is still the one read. 0 when it is, -1 when it changed (or is gone),
// else the error of the look. The size and the time of the last write come from io.attributes
// (the call a test replaces); the volume and file index from the file itself.
int CheckUnchanged(const Io& io, const std::wstring& target, const FileStamp& read_stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!io.attributes(target.c_str(), GetFileExInfoStandard, &data)) return IsNotFound(LastError()) ? -1 : LastError();
  Handle h(::CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) return IsNotFound(LastError()) ? -1 : LastError();
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return LastError();
  info.nFileSizeHigh = data.nFileSizeHigh;
  info.nFileSizeLow = data.nFileSizeLow;
  info.ftLastWriteTime = data.ftLastWriteTime;
  return StampOf(info) == read_stamp ? 0 : -1;
}

// The plain write, in place: the same file emptied and written again.
WriteResult WriteInPlace(const std::wstring& target, std::string_view bytes, const FileStamp& read_stamp,
                         const Io& io) {
  Handle h(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr));
  if (!h.valid()) return IsDenial(LastError()) ? Denied(LastError()) : Failed(LastError(), true);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return Failed(LastError(), true);
  if (StampOf(info) != read_stamp) return Changed();
  if (int r = CheckUnchanged(io, target, read_stamp); r != 0) return r < 0 ? Changed() : Failed(r, true);
  if (!::SetEndOfFile(h.get())) return Failed(LastError(), true);  // the position is 0: emptied
  if (int err = WriteAll(io, h.get(), bytes)) return Failed(err, false);
  if (!io.flush(h.get())) return Failed(LastError(), false);
  if (!h.close_checked()) return Failed(LastError(), false);
  return WriteResult{};
}

std::wstring DirName(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  if (slash == 0 || (slash == 2 && path[1] == L':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

// The name GetTempFileNameW gives the new file of a Save: "q58", one to four hexadecimal
// digits, ".tmp" (in either case).
bool IsNewFileName(const std::wstring& n) {
  if (n.size() < 8 || n.size() > 11) return false;
  auto lower = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  if (lower(n[0]) != L'q' || n[1] != L'5' || n[2] != L'8') return false;
  const size_t dot = n.size() - 4;
  if (n[dot] != L'.' || lower(n[dot + 1]) != L't' || lower(n[dot + 2]) != L'm' || lower(n[dot + 3]) != L'p')
    return false;
  for (size_t i = 3; i < dot; ++i) {
    const wchar_t c = lower(n[i]);
    if (!((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'))) return false;
  }
  return true;
}

// Removes what earlier Saves left beside the file when they ended before their new file took
// its place (the program ended from outside, the machine gone down). A Save running now holds
// its new file open without sharing while it writes it, so that one cannot be removed then;
// from its close to its ReplaceFileW (which cannot take a file held open without delete
// sharing) it can, and that Save fails with its old file kept. Best effort.
void RemoveUnfinishedNewFiles(const std::wstring& dir) {
  WIN32_FIND_DATAW data;
  const std::wstring folder = (dir.back() == L'\\' || dir.back() == L'/') ? dir : dir + L"\\";
  HANDLE find = ::FindFirstFileW((folder + L"q58*.tmp").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0 &&
        IsNewFileName(data.cFileName))
      ::DeleteFileW((folder + data.cFileName).c_str());
  } while (::FindNextFileW(find, &data));
  ::FindClose(find);
}

}  // namespace

ReadResult ReadConfigFile(const std::string& path, ConfigLines& table) {
  ReadResult result;
  const std::wstring name = WideFromNarrow(path);
  // Anything but a file on a disk (a device name, a pipe) is refused before it is opened.
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return {ReadStatus::Failed, ERROR_ACCESS_DENIED, {}};
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE))
    return {ReadStatus::NotRegular, 0, {}};
  Handle h(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) return {ReadStatus::Failed, LastError(), {}};
  if (::GetFileType(h.get()) != FILE_TYPE_DISK) return {ReadStatus::NotRegular, 0, {}};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return {ReadStatus::Failed, LastError(), {}};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {ReadStatus::Failed, ERROR_ACCESS_DENIED, {}};
  result.stamp = StampOf(info);

  std::string bytes;
  LineLimitWatch limit;
  std::vector<char> chunk(65536);
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(h.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr))
      return {ReadStatus::Failed, LastError(), {}};
    if (got == 0) break;
    bytes.append(chunk.data(), got);
    // Stop reading as soon as a 1000th line begins, or the file is too large for the table.
    if ((result.status = ReadMayGoOn(limit, bytes)) != ReadStatus::Ok) return result;
  }
  h.reset();
  if (!FillFromBytes(table, bytes)) result.status = ReadStatus::TooManyLines;
  return result;
}

WriteResult WriteConfigFile(const std::string& path, std::string_view bytes, const FileStamp& read_stamp,
                            const Io& io) {
  const std::wstring target = WideFromNarrow(path);

  // Step 7 opens the file for writing: a read-only file, or one this user may not write, is
  // refused untouched. Then: still the file that was read?
  Handle old(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!old.valid()) {
    const int err = LastError();
    if (IsNotFound(err)) return Changed();
    return IsDenial(err) ? Denied(err) : Failed(err, true);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(old.get(), &info)) return Failed(LastError(), true);
  old.reset();
  if (StampOf(info) != read_stamp) return Changed();
  // A read-only file, also for a user whom the system would let write it.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return Denied(ERROR_ACCESS_DENIED);
  if (info.nNumberOfLinks != 1) return WriteInPlace(target, bytes, read_stamp, io);

  // The new file beside the old one, in the same folder.
  const std::wstring dir = DirName(target);
  RemoveUnfinishedNewFiles(dir);
  wchar_t temp[MAX_PATH + 16];
  if (dir.size() > MAX_PATH - 14 || !::GetTempFileNameW(dir.c_str(), L"q58", 0, temp)) {
    const int err = dir.size() > MAX_PATH - 14 ? ERROR_FILENAME_EXCED_RANGE : LastError();
    if (IsDenial(err)) return WriteInPlace(target, bytes, read_stamp, io);
    return Failed(err, true);
  }
  const std::wstring name = temp;
  Handle tmp(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!tmp.valid()) {
    const int err = LastError();
    ::DeleteFileW(name.c_str());
    return Failed(err, true);
  }
  auto discard = [&](int err) {
    tmp.reset();
    ::DeleteFileW(name.c_str());
    return Failed(err, true);
  };
  if (int err = WriteAll(io, tmp.get(), bytes)) return discard(err);
  if (!io.flush(tmp.get())) return discard(LastError());
  if (!tmp.close_checked()) {
    const int err = LastError();
    ::DeleteFileW(name.c_str());
    return Failed(err, true);
  }

  // The old file's attributes (hidden, system, archive, ...) on the new one, whichever call
  // puts it in place.
  constexpr DWORD kSettable = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;
  const DWORD attributes = info.dwFileAttributes & kSettable;
  if (!::SetFileAttributesW(name.c_str(), attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL)) {
    const int err = LastError();
    ::DeleteFileW(name.c_str());
    return Failed(err, true);
  }

  // The last look before the replace: another program's change since the read is kept.
  if (int r = CheckUnchanged(io, target, read_stamp); r != 0) {
    ::DeleteFileW(name.c_str());
    return r < 0 ? Changed() : Failed(r, true);
  }
  // ReplaceFileW gives the new file the old one's security and streams too. Where it cannot,
  // MoveFileExW puts the new one in its place, written through to the disk: the old file is
  // still there, or (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) it has been moved aside already and
  // the new file is the only complete contents left for that name.
  if (!io.replace(target.c_str(), name.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    const int err = LastError();
    if (err == ERROR_UNABLE_TO_REMOVE_REPLACED) {
      ::DeleteFileW(name.c_str());
      return Failed(err, true);
    }
    if (!io.move(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const int move_err = LastError();
      // Where the old file is no longer under its name, the new one is not deleted as well.
      if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return Failed(move_err, false);
      ::DeleteFileW(name.c_str());
      return Failed(move_err, true);
    }
  }
  WriteResult ok;
  ok.replaced = true;
  return ok;
}

}  // namespace q58lm
