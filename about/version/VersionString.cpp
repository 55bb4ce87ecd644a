// The version shown in the About window is read from the version resource of the program's own
// executable rather than compiled in as a constant: the resource is what the build stamped into
// the file, so the window reports the version of the file actually running, the same number
// that the file's properties show on Windows, and there is only one place where it is set.

#include "about/version/VersionString.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/version/VersionInfo.h"

namespace tald {

void GetVersionString(std::string& result) {
  using namespace tald::platform;

  // Longer paths than Windows' 260 characters occur here; grow until the name fits.
  std::vector<char> path(260);
  while (true) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return;
    }
    if (length < path.size() || path.size() >= 0x8000) {
      break;
    }
    path.resize(path.size() * 2);
  }

  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.data(), &handle);
  if (size == 0) {
    return;
  }
  std::vector<unsigned char> buffer(size);
  if (!GetFileVersionInfoA(path.data(), 0, size, buffer.data())) {
    return;
  }
  LPVOID value = nullptr;
  UINT value_length = 0;
  if (!VerQueryValueA(buffer.data(), "\\", &value, &value_length) ||
      value_length < sizeof(VS_FIXEDFILEINFO)) {
    return;
  }
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, value, sizeof fixed);
  result = std::to_string(fixed.dwFileVersionMS >> 16) + '.' +
           std::to_string(fixed.dwFileVersionMS & 0xFFFFu) + '.' +
           std::to_string(fixed.dwFileVersionLS >> 16) + '.' +
           std::to_string(fixed.dwFileVersionLS & 0xFFFFu);
}

}  // namespace tald
