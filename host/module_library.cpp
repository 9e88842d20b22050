/*
 * Loads a gauge module and looks up its exports by name, in a Windows and a native form that
 * behave alike; the library stays loaded for the object's lifetime, so pointers from symbol() must
 * not outlive it.
 */
#include "host/module_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace q58 {

#if defined(_WIN32)

static std::string last_error_text() {
  char buffer[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, buffer,
                 sizeof buffer, nullptr);
  return buffer;
}

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path) {
  handle_ = LoadLibraryExW(path.wstring().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (handle_ == nullptr) throw HostError("cannot load gauge module " + path.string() + ": " + last_error_text());
}

// Runs only after a constructor that succeeded, so handle_ is not null here.
ModuleLibrary::~ModuleLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* ModuleLibrary::symbol(const char* name) const {
  void* p = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
  if (p == nullptr) throw HostError(path_.string() + " does not export " + name);
  return p;
}

#else

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path) {
  // RTLD_NOW resolves undefined functions at load, so a missing one fails here rather than in the
  // middle of a frame.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw HostError(std::string("cannot load gauge module: ") + dlerror());
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

void* ModuleLibrary::symbol(const char* name) const {
  void* p = dlsym(handle_, name);
  if (p == nullptr) throw HostError(path_.string() + " does not export " + name);
  return p;
}

#endif

}  // namespace q58
