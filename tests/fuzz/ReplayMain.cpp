// Runs a fuzz target's inputs once each, without libFuzzer: the committed seeds and every
// input that once broke a target stay regression tests in the ordinary builds. Arguments are
// files or folders of files; a target that breaks a rule aborts, which fails the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunOne(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  // A non-null pointer even for an empty input, as libFuzzer passes.
  static const std::uint8_t kEmpty = 0;
  LLVMFuzzerTestOneInput(
      bytes.empty() ? &kEmpty : reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t runs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = argv[i];
    if (std::filesystem::is_directory(arg)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        if (entry.is_regular_file()) {
          files.push_back(entry.path());
        }
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        RunOne(file);
        ++runs;
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      RunOne(arg);
      ++runs;
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
      return 1;
    }
  }
  if (runs == 0) {
    std::fprintf(stderr, "no inputs to run\n");
    return 1;
  }
  std::printf("ran %zu inputs\n", runs);
  return 0;
}
