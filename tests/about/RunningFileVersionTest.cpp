// The version shown is that of the file that is running, also once that file has been deleted
// or replaced under it, and whatever lies at the name it had.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class RunningFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tald-running-file-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    probe_ = dir_ / "probe";
    fs::copy_file(TALD_VERSION_PROBE, probe_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file with another version than the probe's.
  void PutOther(const fs::path& at) { fs::copy_file(TALD_OTHER_VERSIONED, at); }

  // Runs the copy and returns what it printed, with its exit status appended.
  std::string RunProbe(const std::string& arguments) {
    const std::string command = "'" + probe_.string() + "' " + arguments;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
      return "popen failed";
    }
    std::string out;
    std::array<char, 256> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
      out.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    return out + "status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }

  fs::path dir_;
  fs::path probe_;
};

constexpr const char* kOwn = "7.6.5.4\nstatus 0";

TEST_F(RunningFile, ADeletedProgramStillReadsItsOwnVersion) {
  EXPECT_EQ(RunProbe("delete"), kOwn);
  EXPECT_FALSE(fs::exists(probe_));
}

TEST_F(RunningFile, AFileNamedAfterTheDeletedProgramIsNotRead) {
  // The name the system gives a running program whose file is gone.
  PutOther(probe_.string() + " (deleted)");
  EXPECT_EQ(RunProbe("delete"), kOwn);
}

TEST_F(RunningFile, AProgramUpgradedByRenameStillReadsItsOwnVersion) {
  const fs::path upgrade = dir_ / "probe.new";
  PutOther(upgrade);
  EXPECT_EQ(RunProbe("replace '" + upgrade.string() + "'"), kOwn);
  EXPECT_TRUE(fs::exists(probe_));
}

}  // namespace
