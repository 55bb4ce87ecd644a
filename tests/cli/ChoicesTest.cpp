// The words, dice lists and numbers the command line reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/DiceList.h"
#include "cli/formats/Formats.h"
#include "names/Numbers.h"
#include "names/Race.h"
#include "names/files/UsageError.h"

namespace tald::cli {
namespace {

// Each text is found as the choice of its word, whatever place the choice has in its list.
TEST(Choices, TakeTokensAndCaptionsInAnyCase) {
  struct Case {
    std::span<const Choice> choices;
    const char* text;
    const char* word;  // null: not accepted
  };
  // A word and its caption match in any case, but the text is compared whole: "woodelf" lacks the
  // hyphen or blank, and "Wasteland " fails for its trailing blank.
  const Case cases[] = {
      {RaceChoices(), "wood-elf", "wood-elf"},
      {RaceChoices(), "Wood Elf", "wood-elf"},
      {RaceChoices(), "WOOD ELF", "wood-elf"},
      {RaceChoices(), "woodelf", nullptr},
      {RaceChoices(), "", nullptr},
      {Genders(), "Female", "female"},
      {RegionChoices(), "wasteland", "wasteland"},
      {RegionChoices(), "the wasteland", "wasteland"},
      {RegionChoices(), "The Empire", "empire"},
      {RegionChoices(), "Wasteland ", nullptr},
      {NameFormatChoices(), "JSON", "json"},
      {TableFormatChoices(), "csv", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Choice* choice = FindChoice(c.choices, c.text);
    // A null on either side becomes "(none)", so no string is built from a null pointer.
    EXPECT_EQ(choice == nullptr ? "(none)" : std::string(choice->word),
              c.word == nullptr ? "(none)" : c.word);
  }
}

TEST(Choices, DiceListsSplitAtCommasAndBlanksAcrossArguments) {
  using Faces = std::vector<std::int64_t>;
  const std::vector<std::string> one{"8,1"};
  EXPECT_EQ(ParseDiceList(one), (Faces{8, 1}));
  // The arguments count as one list: the comma ending "-3," is completed by the " 0" of the next
  // argument, while "8,1," alone is refused below. Faces such as -3 and 0 pass because no die is
  // checked here.
  const std::vector<std::string> mixed{" 8, 1 ", "1000\t+5", "-3,", " 0", "08,010"};
  EXPECT_EQ(ParseDiceList(mixed), (Faces{8, 1, 1000, 5, -3, 0, 8, 10}));
  // A comma needs a number on both sides, so "8, ,1" fails; a number takes at most one sign and
  // must fit 64 bits, which twenty nines do not.
  for (const char* bad : {"8;1", "1.5", "+", "99999999999999999999", "", " , ", "8,,1", "8, ,1",
                          ",8", "8,1,", "+-8", "-+8", "++8", "0x8"}) {
    SCOPED_TRACE(bad);
    const std::vector<std::string> list{bad};
    EXPECT_THROW(ParseDiceList(list), UsageError);
  }
}

TEST(Numbers, AreReadInDecimalWithLeadingZerosAndNoOtherBase) {
  // The limit is the value, not the count of digits: 2^64 - 1 is read even with a zero in front,
  // and one more gives no value instead of wrapping to 0. Signs are refused, even in "-0".
  const std::pair<const char*, std::optional<std::uint64_t>> whole[] = {
      {"0", 0},
      {"010", 10},
      {"08", 8},
      {"18446744073709551615", UINT64_MAX},
      {"018446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
      {"+5", std::nullopt},
      {"-0", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& [text, value] : whole) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseDecimal(text), value);
  }
  // The negative side reaches one further: 9223372036854775808 is accepted only after a minus, as
  // INT64_MIN.
  const std::pair<const char*, std::optional<std::int64_t>> signed_[] = {
      {"+5", 5},
      {"-3", -3},
      {"-0", 0},
      {"-08", -8},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"+-8", std::nullopt},
      {"-+8", std::nullopt},
      {"--8", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, value] : signed_) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseSignedDecimal(text), value);
  }
}

}  // namespace
}  // namespace tald::cli
