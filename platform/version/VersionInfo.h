// The four Windows calls through which the program reads the version resource of its own
// executable, under their Windows names and with their Windows contracts. On Windows they
// forward to the system. Elsewhere the block lives in the ELF section ".tald_version" of the
// executable (written by cmake/VersionResource.cmake) and is found by reading the file's
// section headers, so the version shown is the one stamped into the file that is running.
//
// None of these throws or prints. Failures are reported as on Windows: 0 or FALSE.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winver.h>
#else
#include <cstdint>
#endif

namespace tald::platform {

#ifdef _WIN32

using ::BOOL;
using ::DWORD;
using ::LPVOID;
using ::UINT;
using ::VS_FIXEDFILEINFO;

#else

using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LPVOID = void*;

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;  // 0xFEEF04BD
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

#endif

// The path of a module's file. A null module is the running program itself. Returns the length
// copied without the terminating NUL; when the buffer is too small, the path is cut to size - 1
// characters, NUL-terminated, and size is returned. 0 on failure. Other modules than the
// program itself are only supported on Windows.
DWORD GetModuleFileNameA(void* module, char* filename, DWORD size);

// The size in bytes of a file's version information, 0 when the file has none or it cannot be
// read. *handle (if given) is set to 0. Given the running program's own name, as
// GetModuleFileNameA gives it, this and GetFileVersionInfoA read the file that is running, also
// once it has been deleted or replaced under that name.
DWORD GetFileVersionInfoSizeA(const char* filename, DWORD* handle);

// Copies a file's version information into data, which holds len bytes; handle is ignored.
BOOL GetFileVersionInfoA(const char* filename, DWORD handle, DWORD len, LPVOID data);

// Finds a value in a block filled by GetFileVersionInfoA: "\\" gives the VS_FIXEDFILEINFO,
// "\\VarFileInfo\\Translation" the language and code-page pairs. Elsewhere than on Windows,
// text values (the string table) are not offered and give FALSE. Reads nothing beyond the
// length that the block's root gives.
BOOL VerQueryValueA(const void* block, const char* subBlock, LPVOID* buffer, UINT* len);

}  // namespace tald::platform
