// What a console window shows after a command ran in it, as a user in cmd would see it:
//
//   tald_console_probe.exe CODE-PAGE OUT-FILE COMMAND-LINE
//
// Makes a console of its own with the given output code page (437, as cmd has in much of the
// world), runs COMMAND-LINE in it through cmd /c, then writes the console's text to OUT-FILE in
// UTF-8, a line per row, trailing blanks cut. Its exit status is the command's.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: tald_console_probe CODE-PAGE OUT-FILE COMMAND-LINE\n", stderr);
    return 2;
  }
  ::FreeConsole();
  if (::AllocConsole() == 0) {
    std::fputs("no console\n", stderr);
    return 3;
  }
  ::SetConsoleOutputCP(static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)));
  ::SetConsoleCP(static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)));
  const HANDLE screen =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  // Wide and tall enough that no line wraps and none scrolls away.
  const COORD size{250, 2000};
  ::SetConsoleScreenBufferSize(screen, size);

  // cmd takes off the outer quotes and runs the rest as typed, quotes and all.
  std::wstring command = L"cmd /c \"" + std::wstring(argv[3]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
    std::fputs("cannot start the command\n", stderr);
    return 3;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);

  CONSOLE_SCREEN_BUFFER_INFO info{};
  ::GetConsoleScreenBufferInfo(screen, &info);
  std::string text;
  std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y},
                                  &read);
    std::wstring line = row.substr(0, read);
    line.erase(line.find_last_not_of(L' ') + 1);
    text += Utf8(line) + "\n";
  }
  FILE* out = _wfopen(argv[2], L"wb");
  if (out == nullptr) {
    return 3;
  }
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  return static_cast<int>(status);
}
