#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

namespace tald::cli {

namespace {

#ifndef TALD_VERSION
#define TALD_VERSION "unknown"
#endif

// Accepts a choice's token or caption in any letter case and leaves its token in place.
CLI::Validator OneOf(std::span<const Choice> choices, std::string what) {
  std::string allowed = AllowedTokens(choices);
  return CLI::Validator(
      [choices, what, allowed](std::string& value) -> std::string {
        const Choice* choice = FindChoice(choices, value);
        if (choice == nullptr) {
          return "'" + value + "' is not " + what + "; use " + allowed;
        }
        value = std::string(choice->word);
        return {};
      },
      allowed, what);
}

// A whole number from `low` to `high`, in decimal, for an unsigned option.
CLI::Validator WholeNumber(std::uint64_t low, std::uint64_t high) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  return CLI::Validator(
      [low, high, range](std::string& value) -> std::string {
        std::uint64_t number = 0;
        const char* end = value.data() + value.size();
        const auto [rest, error] = std::from_chars(value.data(), end, number);
        if (value.empty() || error != std::errc() || rest != end || number < low || number > high) {
          return "'" + value + "' is not a whole number from " + range;
        }
        return {};
      },
      range, "whole number");
}

std::uint8_t CodeOf(std::span<const Choice> choices, const std::string& token) {
  return FindChoice(choices, token)->code;
}

}  // namespace

Command ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app{
      "Names for TALD characters, rolled on the same tables and with the same dice as "
      "the desktop program.",
      "tald-names"};
  app.set_version_flag("--version", "tald-names " TALD_VERSION);
  app.require_subcommand(0, 1);
  app.footer(
      "Values may be written in any case; a race or region may also be given by its caption\n"
      "(\"Wood Elf\", \"The Wasteland\").\n\n"
      "Examples:\n"
      "  tald-names --race dwarf --gender female -n 20\n"
      "  tald-names --dice 8,1 --region norsca\n"
      "  tald-names tables --format json");

  std::string raceToken = "human";
  std::string genderToken = "male";
  std::string regionToken = "empire";
  std::string formatToken = "text";
  std::uint32_t count = 1;
  std::uint64_t seed = 0;
  std::vector<std::string> diceArguments;
  bool showRolls = false;
  bool unique = false;

  auto* race =
      app.add_option("--race", raceToken, "human (the default), wood-elf, dwarf or halfling")
          ->transform(OneOf(kRaces, "a race"))
          ->option_text("RACE")
          ->type_name("RACE");
  auto* gender = app.add_option("--gender", genderToken, "male (the default) or female")
                     ->transform(OneOf(kGenders, "a gender"))
                     ->option_text("GENDER")
                     ->type_name("GENDER");
  auto* region = app.add_option("--region", regionToken,
                                "For Human names: empire (the default), bretonnia, estalia, "
                                "kislev, norsca, tilea or wasteland")
                     ->transform(OneOf(kRegions, "a region"))
                     ->option_text("REGION")
                     ->type_name("REGION");
  auto* countOption =
      app.add_option("-n,--count", count, "How many names, one a line: 1 (the default) to 10000000")
          ->check(WholeNumber(1, kMaxCount))
          ->option_text("COUNT")
          ->type_name("COUNT");
  auto* seedOption =
      app.add_option("--seed", seed,
                     "Seed of the dice, 0 to 18446744073709551615: the same seed and "
                     "options give the same names. Without it, the clock seeds them")
          ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()))
          ->option_text("N")
          ->type_name("N");
  auto* dice = app.add_option("--dice", diceArguments,
                              "Your own rolls, in the order the names take them, separated by "
                              "commas or blanks")
                   ->option_text("LIST")
                   ->type_name("LIST")
                   ->excludes(seedOption);
  auto* rollsFlag =
      app.add_flag("--rolls", showRolls, "Every roll on standard error, as 'Dice roll of 1D8 = 5'");
  auto* uniqueFlag = app.add_flag("--unique", unique, "No name twice in the batch")->excludes(dice);
  auto* format = app.add_option("--format", formatToken, "text (the default), csv or json")
                     ->transform(OneOf(kNameFormats, "a format for names"))
                     ->option_text("FORMAT")
                     ->type_name("FORMAT");

  auto* tables = app.add_subcommand("tables", "List the name tables, or print the named ones");
  std::vector<std::string> tableNames;
  std::string tablesFormatToken = "text";
  tables->add_option("TABLE", tableNames, "Tables to print, by their names in the list");
  tables->add_option("--format", tablesFormatToken, "text (the default) or json")
      ->transform(OneOf(kTableFormats, "a format for tables"))
      ->option_text("FORMAT")
      ->type_name("FORMAT");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Message{app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return Message{app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::CallForVersion& version) {
    return Message{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    // A subcommand's help comes through here too, as CallForHelp of the subcommand.
    if (error.get_exit_code() == 0) {
      return Message{tables->parsed() ? tables->help() : app.help()};
    }
    throw UsageError(error.what());
  }

  if (tables->parsed()) {
    for (const CLI::Option* option :
         {race, gender, region, countOption, seedOption, dice, rollsFlag, uniqueFlag, format}) {
      if (option->count() > 0) {
        throw UsageError("tables: " + option->get_name() +
                         " is for names; tables takes table names and --format");
      }
    }
    return TablesRequest{tableNames, static_cast<Format>(CodeOf(kTableFormats, tablesFormatToken))};
  }

  NameRequest request;
  request.race = CodeOf(kRaces, raceToken);
  request.gender = CodeOf(kGenders, genderToken);
  request.region = CodeOf(kRegions, regionToken);
  if (region->count() > 0 && request.race != race::Human) {
    throw UsageError("--region: only Human names have a region, and --race is " + raceToken);
  }
  request.count = count;
  if (seedOption->count() > 0) {
    request.seed = seed;
  }
  if (dice->count() > 0) {
    request.dice = ParseDiceList(diceArguments);
  }
  request.showRolls = showRolls;
  request.unique = unique;
  request.format = static_cast<Format>(CodeOf(kNameFormats, formatToken));
  return request;
}

Command ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace tald::cli
