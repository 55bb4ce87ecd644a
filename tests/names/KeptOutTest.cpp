// What a batch keeps out, as tald-names, the window and the page all ask it: the same used names
// give the same verdicts and the same message, each front end's in its own words; and the one
// rule of where a line of a user's text ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "names/NameCount.h"
#include "names/Race.h"
#include "names/TextLines.h"
#include "names/files/KeptOut.h"
#include "names/files/OwnTables.h"
#include "names/files/UsageError.h"

namespace tald {
namespace {

// A race of three accented names.
constexpr std::string_view kElves =
    R"({"tables": [{"name": "Élfnamen", "entries": ["Åsa", "Zoë", "Ñandú"]}],
        "races": [{"name": "Élfe", "parts": [{"table": "Élfnamen"}]}]})";

// Two of them used, written as an editor may: decomposed, one line ended by CR LF and one by a
// CR alone, and a line no table makes.
constexpr std::string_view kTwoUsed = "A\xCC\x8Asa\r\nZoe\xCC\x88\rAsa\n";
const std::string kAllUsed = std::string(kTwoUsed) +
                             "\xC3\x91"
                             "and\xC3\xBA\n";

// The three front ends' words for the rules, where the used names are "used.txt" (the page's
// are its history, but the words are what is tested here).
const KeptOutWords kCommandLine{"--unique", "--exclude", "used.txt"};
const KeptOutWords kWindow{{}, "Used names", "used.txt"};
const KeptOutWords kPage{{}, {}, "used.txt"};

class KeptOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    own_.Load({"elves.json", {}}, kElves);
    race_ = FindRace("Élfe")->choice.code;
    folder_ =
        std::filesystem::temp_directory_path() /
        ("tald-kept-out-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The names of `text`, as the window and tald-names read a file of them.
  ExcludedNames FromFile(std::string_view text) const {
    const std::filesystem::path path = folder_ / "used.txt";
    std::ofstream(path, std::ios::binary) << text;
    return ReadNameFile(path.string(), MakeableNames(race_, 0, 0));
  }
  // And as the page reads its history.
  ExcludedNames FromText(std::string_view text) const {
    return ReadNames("the history", text, MakeableNames(race_, 0, 0));
  }

  KeptOut Keep(bool unique, std::string_view used, const KeptOutWords& words,
               Counting counting) const {
    return {race_, 0, 0, unique, FromFile(used), words, counting};
  }

  // The message of the UsageError that making `keep` throws, or "(none)".
  template <typename Make>
  static std::string Refusal(Make make) {
    try {
      make();
    } catch (const UsageError& error) {
      return error.Message();
    }
    return "(none)";
  }

  OwnTables own_;
  RaceIndex race_ = 0;
  std::filesystem::path folder_;
};

TEST_F(KeptOutTest, AFileAndTheSameTextReadAsTheSameUsedNames) {
  for (const std::string_view text : {kTwoUsed, std::string_view(kAllUsed)}) {
    const ExcludedNames file = FromFile(text);
    const ExcludedNames history = FromText(text);
    EXPECT_EQ(file.makeable, history.makeable);
    for (const char* name : {"Åsa", "Zoë", "Ñandú", "Asa"}) {
      EXPECT_EQ(file.names.Contains(name), history.names.Contains(name)) << name;
    }
  }
  EXPECT_EQ(FromFile(kTwoUsed).makeable, 2U);
  EXPECT_EQ(FromFile(kAllUsed).makeable, CountRandomNames(race_, 0, 0));
}

TEST_F(KeptOutTest, EveryNameUsedIsRefusedAtOnceInEachFrontEndsWords) {
  const std::string all = std::to_string(static_cast<unsigned>(CountRandomNames(race_, 0, 0)));
  const std::string rest =
      "every one of the " + all + " different names the tables can make is in used.txt";
  EXPECT_EQ(Refusal([&] { Keep(false, kAllUsed, kCommandLine, Counting::Strict); }),
            "--exclude: " + rest);
  EXPECT_EQ(Refusal([&] { Keep(false, kAllUsed, kWindow, Counting::Lenient); }),
            "Used names: " + rest);
  // The page does not count: it rolls what it finds, and says so when it runs dry.
  EXPECT_EQ(Refusal([&] { Keep(false, kAllUsed, kPage, Counting::None); }), "(none)");
}

TEST_F(KeptOutTest, TheSameNamesAreTurnedDownWhicheverFrontEndAsks) {
  for (const KeptOutWords& words : {kCommandLine, kWindow, kPage}) {
    for (const Counting counting : {Counting::Strict, Counting::Lenient, Counting::None}) {
      KeptOut kept = Keep(true, kTwoUsed, words, counting);
      // Composed as the tables join them or decomposed as the file has them, a used name is
      // turned down; the one left is kept once.
      std::vector<NameSieve::Verdict> verdicts;
      for (const char* name : {"Åsa", "A\xCC\x8Asa", "Zoë", "Ñandú", "Ñandú"}) {
        verdicts.push_back(kept.Judge(name));
      }
      EXPECT_EQ(verdicts,
                (std::vector{NameSieve::Verdict::TurnedDown, NameSieve::Verdict::TurnedDown,
                             NameSieve::Verdict::TurnedDown, NameSieve::Verdict::Kept,
                             NameSieve::Verdict::TurnedDown}));
      EXPECT_TRUE(kept.Used("Zoe\xCC\x88"));
      EXPECT_FALSE(kept.Used("Ñandú"));
    }
  }
}

TEST_F(KeptOutTest, ABatchLargerThanTheNamesLeftIsRefusedWithTheCountOfThem) {
  const KeptOut kept = Keep(true, kTwoUsed, kCommandLine, Counting::Strict);
  EXPECT_EQ(Refusal([&] { kept.RefuseMoreThanLeft(1, "the 1 asked for with -n"); }), "(none)");
  EXPECT_EQ(Refusal([&] { kept.RefuseMoreThanLeft(2, "the 2 asked for with -n"); }),
            "--unique: the tables gave only 1 different name that is not in used.txt, every one "
            "they can make, fewer than the 2 asked for with -n");
}

TEST_F(KeptOutTest, ABatchThatRanDrySaysWhatItFoundAsASentenceOfItsOwnOnThePage) {
  KeptOut kept = Keep(true, kTwoUsed, kPage, Counting::None);
  ASSERT_EQ(kept.Judge("Ñandú"), NameSieve::Verdict::Kept);
  while (kept.Judge("Ñandú") != NameSieve::Verdict::GaveUp) {
  }
  EXPECT_EQ(kept.GaveUpMessage("asked for: 1 of 5"),
            "The tables gave only 1 different name that is not in used.txt in " +
                std::to_string(kept.Tries()) + " tries, fewer than asked for: 1 of 5");
}

// Where each line of a user's text ends, whole or read a piece at a time.
TEST(TextLines, LinesEndAtLfCrLfOrACrAloneWhereverAPieceEnds) {
  const struct {
    std::string_view text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"Åsa", {"Åsa"}},
      {"Åsa\n", {"Åsa"}},
      {"Åsa\nZoë\r\nÑandú\rAmélie", {"Åsa", "Zoë", "Ñandú", "Amélie"}},
      {"\r\n\n\r", {"", "", ""}},
      {"Åsa\r\r\nZoë\n\r", {"Åsa", "", "Zoë", ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> whole;
    ForEachLine(c.text, [&whole](std::string_view line) { whole.emplace_back(line); });
    EXPECT_EQ(whole, c.lines) << c.text;
    // Cut at every place, a CR LF among them: the same lines.
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      std::vector<std::string> pieces;
      std::string held;
      LineEnds ends;
      const auto take = [&](std::string_view part, bool ended) {
        held += part;
        if (ended) {
          pieces.push_back(held);
          held.clear();
        }
      };
      ends.Read(c.text.substr(0, cut), take);
      ends.Read(c.text.substr(cut), take);
      if (!held.empty()) {
        pieces.push_back(held);
      }
      EXPECT_EQ(pieces, c.lines) << c.text << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace tald
