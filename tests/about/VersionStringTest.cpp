// Built into several executables that differ only in the version resource linked into them;
// TALD_EXPECTED_VERSION is what each must report, empty for the one without a resource.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "about/version/VersionString.h"

namespace {

constexpr std::string_view kExpected = TALD_EXPECTED_VERSION;

TEST(GetVersionString, GivesTheFixedFileVersionOfItsOwnExecutable) {
  std::string result;
  tald::GetVersionString(result);
  EXPECT_EQ(result, kExpected);
}

TEST(GetVersionString, LeavesTheResultAloneWithoutAVersion) {
  std::string result = "unchanged";
  tald::GetVersionString(result);
  EXPECT_EQ(result, kExpected.empty() ? std::string_view("unchanged") : kExpected);
}

}  // namespace
