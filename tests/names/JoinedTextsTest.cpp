// Texts joined from sets, counted and recognised from the parts: against every joined text made
// one by one, on sets whose parts are prefixes of each other in every way, and at the largest
// tables a user may bring.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "names/JoinedTexts.h"
#include "names/Name.h"
#include "names/NameCount.h"
#include "names/TablesInForce.h"

namespace tald {
namespace {

using Strings = std::vector<std::string>;
using Views = std::vector<std::string_view>;

Views ViewsOf(const Strings& texts) { return {texts.begin(), texts.end()}; }

std::set<std::string> Joined(const Strings& firsts, const Strings& seconds,
                             const std::string& joiner) {
  std::set<std::string> texts;
  for (const std::string& first : firsts) {
    for (const std::string& second : seconds) {
      texts.insert(first + joiner + second);
    }
  }
  return texts;
}

// Short texts of "a", "b" and blanks: every way one can be a prefix of another comes up.
Strings RandomTexts(std::mt19937& random, std::size_t count) {
  Strings texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string text;
    const std::size_t length = 1 + random() % 5;
    for (std::size_t k = 0; k < length; ++k) {
      text += "ab "[random() % 3];
    }
    texts.push_back(text);
  }
  return texts;
}

struct JoinCase {
  Strings firsts;
  Strings seconds;
  std::string joiner;
  NameTotal count;
};

TEST(CountJoined, CountsEachTextOnce) {
  const JoinCase cases[] = {
      {{"Jan", "Jan van"}, {"van Dijk", "Dijk"}, " ", 3},
      {{"A", "A B"}, {"B C", "C"}, " ", 3},
      {{"Yav", "Ya"}, {"amir", "vamir"}, "", 3},
      {{"Ann", "Ann Marie", "Bo"}, {"Xu", "Lee"}, " ", 6},
      {{"Ann", "Ann"}, {"Xu"}, " ", 1},
      // One text made three ways: "a" "bcd", "ab" "cd", "abc" "d".
      {{"a", "ab", "abc"}, {"bcd", "cd", "d"}, "", 7},
      {{"x"}, {"y"}, "--", 1},
  };
  for (const JoinCase& c : cases) {
    EXPECT_TRUE(CountJoined(ViewsOf(c.firsts), ViewsOf(c.seconds), c.joiner) == c.count)
        << c.firsts[0] << " " << c.seconds[0];
  }
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const Strings firsts = RandomTexts(random, 1 + random() % 12);
    const Strings seconds = RandomTexts(random, 1 + random() % 12);
    for (const std::string joiner : {"", " ", "a"}) {
      SCOPED_TRACE("round " + std::to_string(round) + ", joiner '" + joiner + "'");
      EXPECT_EQ(ToDecimal(CountJoined(ViewsOf(firsts), ViewsOf(seconds), joiner)),
                std::to_string(Joined(firsts, seconds, joiner).size()));
    }
  }
}

TEST(CanSplit, FindsEveryWayToSplitAText) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    const Strings a = RandomTexts(random, 1 + random() % 6);
    const Strings b = RandomTexts(random, 1 + random() % 6);
    const TextSet first(ViewsOf(a));
    const TextSet second(ViewsOf(b));
    const Strings blank{" "};
    const TextSet joint(ViewsOf(blank));
    const std::set<std::string> made = Joined(a, b, " ");
    const TextSet* parts[] = {&first, &joint, &second};
    for (const std::string& text : made) {
      EXPECT_TRUE(CanSplit(text, parts)) << text;
    }
    // Texts near the made ones: one byte more, one less, one changed.
    for (const std::string& text : made) {
      for (const std::string& near : {text + "a", text.substr(1), "b" + text.substr(1)}) {
        EXPECT_EQ(CanSplit(near, parts), made.contains(near)) << near;
      }
    }
  }
  // A part may be empty: the Halfling nickname, there or not.
  const Strings nicknames{"", "\"N\" "};
  const Strings forenames{"Bo"};
  const TextSet nickname(ViewsOf(nicknames));
  const TextSet forename(ViewsOf(forenames));
  const TextSet* parts[] = {&forename, &nickname, &forename};
  EXPECT_TRUE(CanSplit("BoBo", parts));
  EXPECT_TRUE(CanSplit("Bo\"N\" Bo", parts));
  EXPECT_FALSE(CanSplit("Bo\"N\"Bo", parts));
}

OwnEntries OneRowEach(const Strings& texts) {
  OwnEntries table;
  table.kind = TableKind::Weighted;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto face = static_cast<std::int64_t>(i + 1);
    table.rows.push_back({face, face, texts[i]});
  }
  return table;
}

// The names of the Wood Elf tables in force, made one by one.
std::set<std::string> EveryWoodElfName(const Strings& prefixes, const Strings& suffixes) {
  Strings words;
  for (const std::string& word : Joined(prefixes, suffixes, "")) {
    words.push_back(word);
  }
  return Joined(words, words, " ");
}

TEST(CountWoodElfNames, WordsWithBlanksAreCountedOnce) {
  std::mt19937 random(3);
  int counted = 0;
  for (int round = 0; round < 40; ++round) {
    const Strings prefixes = RandomTexts(random, 1 + random() % 6);
    const Strings suffixes = RandomTexts(random, 1 + random() % 6);
    bool blank = false;
    for (const std::string& text : prefixes) {
      blank = blank || text.find(' ') != std::string::npos;
    }
    OwnTablesInForce replacement;
    // Texts of blanks alone are no table's: those rounds end here.
    if (CheckOwnTable(*FindTable("WoodElfPrefixTable"), OneRowEach(prefixes)) ||
        CheckOwnTable(*FindTable("WoodElfSuffixTable"), OneRowEach(suffixes))) {
      continue;
    }
    replacement.Replace(*FindTable("WoodElfPrefixTable"), OneRowEach(prefixes));
    replacement.Replace(*FindTable("WoodElfSuffixTable"), OneRowEach(suffixes));
    ++counted;
    const std::set<std::string> names = EveryWoodElfName(prefixes, suffixes);
    SCOPED_TRACE("round " + std::to_string(round) + (blank ? ", blanks" : ""));
    EXPECT_EQ(ToDecimal(CountRandomNames(race::WoodElf, gender::Male, region::Empire)),
              std::to_string(names.size()));
    const MakeableNames makeable(race::WoodElf, gender::Male, region::Empire);
    for (const std::string& name : names) {
      EXPECT_TRUE(makeable.CanMake(name)) << name;
    }
  }
  EXPECT_GT(counted, 20);
}

// Patterns of every shape a race of a user's may take: words of one to three parts, joined by
// blanks or by nothing, texts with blanks of their own and a part that may be left out. The
// count from the parts against every name made whole.
TEST(CountPatternNames, EveryShapeOfPatternIsCountedOnce) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    std::vector<Strings> pieces;
    const std::size_t words = 1 + random() % 3;
    for (std::size_t word = 0; word < words; ++word) {
      if (word > 0) {
        pieces.push_back({" "});
      }
      for (std::size_t part = 1 + random() % 3; part > 0; --part) {
        pieces.push_back(RandomTexts(random, 1 + random() % 4));
        if (random() % 4 == 0) {
          pieces.back().push_back("");
        }
      }
    }
    std::set<std::string> names{""};
    NamePattern pattern;
    for (const Strings& piece : pieces) {
      std::set<std::string> longer;
      for (const std::string& name : names) {
        for (const std::string& text : piece) {
          longer.insert(name + text);
        }
      }
      names = std::move(longer);
      pattern.pieces.push_back(ViewsOf(piece));
    }
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(ToDecimal(CountPatternNames(pattern)), std::to_string(names.size()));
  }
}

Strings Numbered(const std::string& start, std::size_t count) {
  Strings texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string digits = std::to_string(i);
    texts.push_back(start + std::string(5 - digits.size(), '0') + digits);
  }
  return texts;
}

TEST(CountWoodElfNames, TheLargestTablesMakeTwoToTheSixtyFourthNames) {
  OwnTablesInForce replacement;
  replacement.Replace(*FindTable("WoodElfPrefixTable"),
                      OneRowEach(Numbered("P", kMaxWeightedRows)));
  replacement.Replace(*FindTable("WoodElfSuffixTable"),
                      OneRowEach(Numbered("s", kMaxWeightedRows)));
  EXPECT_EQ(ToDecimal(CountRandomNames(race::WoodElf, gender::Male, region::Empire)),
            "18446744073709551616");
}

// Words with blanks that start no other word are counted by their product; those that do are
// compared, and too many of them are refused in words.
TEST(CountWoodElfNames, TooManyWordsWithBlanksToCompareAreSaidSo) {
  {
    OwnTablesInForce replacement;
    replacement.Replace(*FindTable("WoodElfPrefixTable"),
                        OneRowEach(Numbered("P ", kMaxWeightedRows)));
    replacement.Replace(*FindTable("WoodElfSuffixTable"), OneRowEach(Numbered("s", 100)));
    EXPECT_EQ(ToDecimal(CountRandomNames(race::WoodElf, gender::Male, region::Empire)),
              "42949672960000");
  }
  OwnTablesInForce replacement;
  Strings prefixes = Numbered("P ", kMaxWeightedRows - 1);
  prefixes.push_back("P");
  Strings suffixes = Numbered("x", 99);
  for (std::string& suffix : suffixes) {
    suffix += "s";
  }
  suffixes.push_back("s");
  replacement.Replace(*FindTable("WoodElfPrefixTable"), OneRowEach(prefixes));
  replacement.Replace(*FindTable("WoodElfSuffixTable"), OneRowEach(suffixes));
  EXPECT_THROW(CountRandomNames(race::WoodElf, gender::Male, region::Empire), CountTooLarge);
}

// Counts past what 128 bits hold stop there and say so; counts that parts of a race of one's
// own can be split one way only are their product, however many parts; parts that truly make
// one name from different texts are named when they are too many to compare.
TEST(CountPatternNames, NeverWrapsAndCountsByProductWhereNoTwoChoicesMeet) {
  struct Piece {
    Strings texts;
    std::string label;
  };
  struct Case {
    std::string what;
    std::vector<Piece> pieces;
    std::string count;  // in words; empty: refused, saying `refusal`
    std::string refusal = {};
  };
  const Strings forenames = Numbered("Jó", 3000);
  const Strings clans = Numbered("Mac Ó", 3000);
  Strings epithets = Numbered("the Bold ", 2999);
  epithets.push_back("of the Ford");
  Strings words = Numbered("w", kMaxWeightedRows);
  const auto repeat = [](std::size_t times, const std::vector<Piece>& pieces) {
    std::vector<Piece> all;
    for (std::size_t i = 0; i < times; ++i) {
      all.insert(all.end(), pieces.begin(), pieces.end());
    }
    return all;
  };
  const Piece blank{{" "}, ""};
  Strings overlapping = Numbered("A ", 2999);
  overlapping.push_back("A");
  Strings clansOverlapping = Numbered("", 2999);
  for (std::string& clan : clansOverlapping) {
    clan += " B";
  }
  clansOverlapping.push_back("B");
  const std::string more = "more than 100000000000000000000000000000000000000";
  const Case cases[] = {
      {"129 parts of two texts joined by nothing: 2^129", repeat(129, {{{"a", "bb"}, "Two"}}),
       more},
      {"one text of the two ends the other: counted from the end",
       repeat(129, {{{"a", "ba"}, "Two"}}), more},
      {"7 words of 65,536: 2^112", repeat(7, {{words, "Big"}, blank}),
       "5192296858534827628530496329220096"},
      {"8 words of 65,536: 2^128", repeat(8, {{words, "Big"}, blank}), more},
      {"forename, clan and epithet, blanks in the clans and the epithets",
       {{forenames, "Forenames"}, blank, {clans, "Clans"}, blank, {epithets, "Epithets"}},
       "27000000000"},
      {"one text of the two both starts and ends the other", repeat(129, {{{"a", "aa"}, "Two"}}),
       "", "the parts of Two can join into one name from different texts; more than 1000"},
      {"'A 00001' 'B' and 'A' '00001 B': one name, counted once",
       {{overlapping, "Forenames"}, blank, {clansOverlapping, "Clans"}},
       "8997001"},
      {"the same with a word between, too many to list",
       {{overlapping, "Forenames"},
        blank,
        {Numbered("M", 3000), "Middles"},
        blank,
        {clansOverlapping, "Clans"}},
       "",
       "the parts Forenames, Middles and Clans can join into one name from different texts; "
       "9000000 names of the first words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamePattern pattern;
    for (const Piece& piece : c.pieces) {
      pattern.pieces.push_back(ViewsOf(piece.texts));
      pattern.labels.push_back(piece.label);
    }
    if (!c.count.empty()) {
      EXPECT_EQ(CountInWords(CountPatternNames(pattern)), c.count);
      continue;
    }
    try {
      CountPatternNames(pattern);
      ADD_FAILURE() << "counted";
    } catch (const CountTooLarge& tooLarge) {
      EXPECT_EQ(std::string(tooLarge.what()).rfind(c.refusal, 0), 0U) << tooLarge.what();
    }
  }
}

}  // namespace
}  // namespace tald
