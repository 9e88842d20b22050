// A gauge module loaded into the host's process: dlopen natively, LoadLibrary on Windows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/host_error.h"

namespace q58 {

class ModuleLibrary {
 public:
  explicit ModuleLibrary(const std::filesystem::path& path);  // throws HostError
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  // The address of an exported symbol; throws HostError naming it when it is missing.
  void* symbol(const char* name) const;
  void* native_handle() const { return handle_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  void* handle_ = nullptr;
};

}  // namespace q58
