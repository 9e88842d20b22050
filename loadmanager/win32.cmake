# Q58LoadManager.exe, the 32-bit Windows program (included by CMakeLists.txt in the cross build,
# after q58lm_core with the Windows file layer, file_io_win32.cpp):
#   Q58LoadManager   a GUI-subsystem program: the Win32 window TForm1 without arguments, the
#                    command line with them; static C and C++ runtimes, system DLLs only,
#                    DEP and ASLR (the top-level link options), version record and icon.
# The picture and the icon come from the native build (Q58_RESOURCE_DIR/q58lm-assets).
enable_language(RC)

# CLI11 is header-only and platform-neutral: the Debian package's headers, seen through a
# folder of their own so that no other header of the build machine comes along.
find_path(Q58LM_CLI11_HOST_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(Q58LM_CLI11_DIR ${CMAKE_CURRENT_BINARY_DIR}/cli11)
file(MAKE_DIRECTORY ${Q58LM_CLI11_DIR})
file(CREATE_LINK ${Q58LM_CLI11_HOST_INCLUDE}/CLI ${Q58LM_CLI11_DIR}/CLI SYMBOLIC)

set(Q58LM_WIN32_ASSETS_DIR ${Q58_RESOURCE_DIR}/q58lm-assets)
foreach(asset Image1.jpg Q58LoadManager.ico)
  if(NOT EXISTS ${Q58LM_WIN32_ASSETS_DIR}/${asset})
    message(FATAL_ERROR "${Q58LM_WIN32_ASSETS_DIR}/${asset} is missing: build natively first")
  endif()
endforeach()
configure_file(src/win32/q58lm.rc.in ${CMAKE_CURRENT_BINARY_DIR}/q58lm.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/q58lm.rc PROPERTIES
  OBJECT_DEPENDS "${Q58LM_WIN32_ASSETS_DIR}/Image1.jpg;${Q58LM_WIN32_ASSETS_DIR}/Q58LoadManager.ico")

add_executable(Q58LoadManager WIN32
  src/win32/main_win32.cpp
  src/win32/tform1_win32.cpp
  src/win32/text_win32.cpp
  src/app/cli.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/q58lm.rc)
target_include_directories(Q58LoadManager PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(Q58LoadManager SYSTEM PRIVATE ${Q58LM_CLI11_DIR})
target_compile_definitions(Q58LoadManager PRIVATE UNICODE _UNICODE)
target_link_options(Q58LoadManager PRIVATE $<$<CONFIG:Release>:-s>)  # the zip's copy, without debug sections
target_link_libraries(Q58LoadManager PRIVATE q58lm_core ole32 oleaut32 uuid gdi32 user32 kernel32 shell32)

# For the install zip: the program goes beside aircraft.cfg.
install(TARGETS Q58LoadManager RUNTIME DESTINATION . COMPONENT loadmanager)

# The Windows file layer's own checks, run under Wine by the native build's tests.
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  add_executable(q58lm_file_io_tests tests/win32/file_io_win32_test.cpp)
  target_link_libraries(q58lm_file_io_tests PRIVATE q58lm_core)
endif()
