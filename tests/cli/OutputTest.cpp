// The seen names of --unique, the held-back batch and the one-line end of every failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/App.h"
#include "cli/Output.h"
#include "names/SeenNames.h"

namespace tald::cli {
namespace {

TEST(SeenNames, TellsEveryNameFromEveryOtherAsTheTableGrows) {
  SeenNames seen;
  // Prefixes of one another, an empty name, and long names that differ only at the end.
  const std::string longName(3 << 20, 'x');
  for (const std::string& name : {std::string("Ann"), std::string("Anna"), std::string("An"),
                                  std::string(), longName, longName + "y"}) {
    EXPECT_TRUE(seen.Insert(name)) << name.size();
    EXPECT_FALSE(seen.Insert(name)) << name.size();
  }
  // Enough names for the table to grow many times and the store to fill several blocks.
  for (int i = 0; i < 100000; ++i) {
    EXPECT_TRUE(seen.Insert("Name " + std::to_string(i)));
  }
  for (int i = 0; i < 100000; i += 997) {
    EXPECT_FALSE(seen.Insert("Name " + std::to_string(i)));
  }
  EXPECT_TRUE(seen.Insert("Name 100000"));
  EXPECT_EQ(seen.Size(), 6U + 100001U);
}

TEST(HeldOutput, PassesOnAllItHeldInMemoryOrInItsFile) {
  for (const std::size_t total : {std::size_t{0}, std::size_t{1000}, std::size_t{6} << 20}) {
    SCOPED_TRACE(total);
    HeldOutput held;
    std::string written;
    for (std::size_t i = 0; written.size() < total; ++i) {
      const std::string line = "Name " + std::to_string(i) + "\n";
      held.Write(line);
      written += line;
    }
    StringOutput out;
    EXPECT_EQ(out.Text(), "");
    held.SendTo(out);
    EXPECT_EQ(out.Text(), written);
  }
}

// Each element of the array is written by hand; it must read as the library writes it.
class FailingOutput final : public Output {
 public:
  explicit FailingOutput(std::function<void()> fail) : fail_(std::move(fail)) {}
  void Write(std::string_view text) override {
    if (!failed_) {
      failed_ = true;
      fail_();
    }
    text_ += text;
  }
  const std::string& Text() const { return text_; }

 private:
  std::function<void()> fail_;
  bool failed_ = false;
  std::string text_;
};

int RunWith(const std::vector<std::string>& arguments, Output& out, Output& err) {
  std::vector<const char*> argv{"tald-names"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  return RunTaldNames(static_cast<int>(argv.size()), argv.data(), out, err);
}

// Whatever else is thrown ends the run with one line and status 1, as a failure of the tool
// and not a mistake of the user's.
TEST(App, AnythingThrownIsOneLineAndStatusOne) {
  const struct {
    std::function<void()> fail;
    const char* says;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "tald-names: not enough memory\n"},
      {[] { throw std::runtime_error("a library gave up\non two lines"); },
       "tald-names: a library gave up\\non two lines\n"},
      {[] { throw 42; }, "tald-names: an unexpected failure\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    FailingOutput out(c.fail);
    StringOutput err;
    EXPECT_EQ(RunWith({"-n", "3", "--seed", "1"}, out, err), 1);
    EXPECT_EQ(err.Text(), c.says);

    // A batch held back writes no name when the failure comes while its rolls go out.
    StringOutput names;
    FailingOutput rolls(c.fail);
    EXPECT_EQ(RunWith({"-n", "3", "--seed", "1", "--unique", "--rolls"}, names, rolls), 1);
    EXPECT_EQ(names.Text(), "");
    EXPECT_EQ(rolls.Text(), c.says);
  }
}

}  // namespace
}  // namespace tald::cli
