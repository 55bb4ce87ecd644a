/*
 * Declares the options and the commands `tables` and `words` with CLI11, parses the arguments and
 * turns them into one Command: a request for names, tables or words, or a message to print. CLI11
 * writes what was typed into the option structs, which it holds by reference, and checks the
 * choice words as it goes. Numbers, dice and the rules for --output-dir are checked afterwards,
 * when a struct is turned into its request. The name options have to be declared before the
 * commands, because each command excludes the ones listed by then. Mistakes in the arguments leave
 * as UsageError.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <map>
#include <optional>

#include "cli/DiceList.h"
#include "cli/WordsCommand.h"
#include "cli/formats/Formats.h"
#include "names/Numbers.h"
#include "names/Race.h"
#include "names/files/JsonDocument.h"
#include "names/files/UsageError.h"

namespace tald::cli {

namespace {

#ifndef TALD_VERSION
// Has to be a string literal, because it is joined to "tald-names " at compile time for --version.
#define TALD_VERSION "unknown"
#endif

// Accepts a choice's word or caption in any letter case and leaves its word in place. CLI11's
// own transformer does the matching; the message is ours, naming what would do.
CLI::Validator OneOf(std::span<const Choice> choices, const std::string& what) {
  // Word and caption both map to the word, so later code meets one spelling only: "Wood Elf" and
  // "WOOD-ELF" both become "wood-elf". emplace keeps the first entry when a key comes twice.
  std::map<std::string, std::string> words;
  for (const Choice& choice : choices) {
    words.emplace(choice.word, choice.word);
    words.emplace(choice.caption, choice.word);
  }
  const CLI::CheckedTransformer match(words, CLI::ignore_case);
  const std::string allowed = AllowedTokens(choices);
  // The validator outlives this function, as the option keeps it, so the lambda holds copies of
  // the matcher and both texts. An empty string returned means the value was accepted.
  return CLI::Validator(
      [match, what, allowed](std::string& value) -> std::string {
        // The matcher may rewrite the value in place, so the text as typed is kept for the
        // message.
        const std::string typed = value;
        if (!match(value).empty()) {
          return "'" + Echo(typed) + "' is not " + what + "; use " + allowed;
        }
        return {};
      },
      allowed, what);
}

// "human (the default), wood-elf, dwarf or halfling", from the catalogue's order.
std::string ChoicesHelp(std::span<const Choice> choices) {
  std::string help = AllowedTokens(choices);
  // AllowedTokens begins with the first choice, so the length of that word is the place to insert
  // at. The defaults in NameOptions and TablesOptions are the first choices too; the list must not
  // be empty.
  const std::string first(choices.front().word);
  return help.insert(first.size(), " (the default)");
}

// The value of a number option, from `low` to `high`. CLI11 hands the text over as typed, so
// that it is read once, in decimal, by the tool's own reader.
std::uint64_t WholeNumber(const CLI::Option& option, const std::string& text, std::uint64_t low,
                          std::uint64_t high) {
  // Text that is no number and a number out of range get the same message, under the option's long
  // name: "-n 0" is reported as "--count: '0' is not a whole number from 1 to" the maximum.
  const std::optional<std::uint64_t> number = ParseDecimal(text);
  if (!number || *number < low || *number > high) {
    throw UsageError(option.get_name() + ": '" + Echo(text) + "' is not a whole number from " +
                     std::to_string(low) + " to " + std::to_string(high));
  }
  return *number;
}

// "races, genders, regions, formats, table-formats or tables".
std::string WordKinds() {
  std::string kinds;
  for (std::size_t i = 0; i < WordLists().size(); ++i) {
    if (i > 0) {
      kinds += i + 1 == WordLists().size() ? " or " : ", ";
    }
    kinds += WordLists()[i].kind;
  }
  return kinds;
}

std::uint8_t CodeOf(std::span<const Choice> choices, const std::string& word) {
  // There is no null check: the word must be one of the list. The callers pass either the default,
  // taken from the same list, or a value that OneOf has already replaced by its word.
  return FindChoice(choices, word)->code;
}

// "text (the default), json or foundry (roll tables ...)": each with what it says of itself.
std::string TableFormatsHelp() {
  std::string help = ChoicesHelp(TableFormatChoices());
  for (const TableFormat* format : TableFormats()) {
    if (!format->help.empty()) {
      // The note goes right behind the format's own word. This needs each format that has a help
      // text to be among TableFormatChoices too, or find() gives no usable position.
      const std::size_t at = help.find(format->word);
      help.insert(at + format->word.size(), " (" + std::string(format->help) + ")");
    }
  }
  return help;
}

// --tables and --table, which names and `tables` both take.
void AddTableOptions(CLI::App& app, TableSources& sources) {
  // allow_extra_args(false) makes each --tables take one value. An option bound to a vector would
  // otherwise go on collecting, and in "tables --tables my.json NAME" it would take the table's
  // name for a second file.
  app.add_option("--tables", sources.jsonFiles,
                 "Your own tables, a file in the form 'tables --format json' writes: each "
                 "replaces ours of the same name. May be given more than once")
      ->option_text("FILE")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app.add_option("--table", sources.textTables,
                 "One table of your own, NAME=FILE, one entry a line ('LOW-HIGH NAME' for a "
                 "weighted table). May be given more than once")
      ->option_text("NAME=FILE")
      ->type_name("NAME=FILE")
      ->allow_extra_args(false);
}

// What the options for names hold once parsed, and the options themselves.
struct NameOptions {
  // The defaults are the first entry of each list, which is also the one ChoicesHelp marks as the
  // default.
  std::string race{RaceChoices().front().word};
  std::string gender{Genders().front().word};
  std::string region{RegionChoices().front().word};
  std::string format{NameFormatChoices().front().word};
  // Count and seed stay text until NameRequestOf reads them with WholeNumber. The count is read
  // even when not given, so its default must be a valid number; the seed is read only when given,
  // so it may start empty.
  std::string count = "1";
  std::string seed;
  std::vector<std::string> dice;
  bool showRolls = false;
  bool unique = false;
  TableSources tables;
  std::string exclude;
  // The app owns the options. These pointers are for asking later whether an option was given, so
  // the app must still be alive when NameRequestOf runs.
  CLI::Option* genderOption = nullptr;
  CLI::Option* regionOption = nullptr;
  CLI::Option* countOption = nullptr;
  CLI::Option* seedOption = nullptr;
  CLI::Option* diceOption = nullptr;
  CLI::Option* excludeOption = nullptr;
  std::vector<CLI::Option*> all;  // every option that is for names alone
};

CLI::Option* ChoiceOption(CLI::App& app, const std::string& name, std::string& value,
                          std::span<const Choice> choices, const std::string& what,
                          const std::string& help, const std::string& typeName) {
  // transform, not check, because OneOf replaces the typed value by the choice's word.
  return app.add_option(name, value, help)
      ->transform(OneOf(choices, what))
      ->option_text(typeName)
      ->type_name(typeName);
}

void AddNameOptions(CLI::App& app, NameOptions& options) {
  // The elements of a braced list are evaluated from left to right, and the assignments inside it
  // also fill the single pointers. An option missing from `all` would be accepted, and then
  // ignored, in front of `tables` or `words`.
  options.all = {
      // Checked once the user's tables, which may bring races of their own, are read.
      app.add_option("--race", options.race,
                     ChoicesHelp(RaceChoices()) + ", or a race of your --tables")
          ->option_text("RACE")
          ->type_name("RACE"),
      options.genderOption = ChoiceOption(app, "--gender", options.gender, Genders(), "a gender",
                                          ChoicesHelp(Genders()), "GENDER"),
      options.regionOption = ChoiceOption(
          app, "--region", options.region, RegionChoices(), "a region",
          "For " + RacesWithRegions() + " names: " + ChoicesHelp(RegionChoices()), "REGION"),
      options.countOption = app.add_option("-n,--count", options.count,
                                           "How many names, one a line: 1 (the default) to " +
                                               std::to_string(kMaxCount))
                                ->option_text("COUNT")
                                ->type_name("COUNT"),
      options.seedOption =
          app.add_option("--seed", options.seed,
                         "Seed of the dice, 0 to 18446744073709551615: the same seed and "
                         "options give the same names. Without it, the clock seeds them")
              ->option_text("N")
              ->type_name("N"),
  };
  // Takes any number of arguments, so "--dice 8 1" and "--dice 8,1" both work; ParseDiceList joins
  // them. The seed option must exist by now, since it is named in excludes: given rolls leave
  // nothing for a seed to decide.
  options.diceOption = app.add_option("--dice", options.dice,
                                      "Your own rolls, in the order the names take them, "
                                      "separated by commas or blanks")
                           ->option_text("LIST")
                           ->type_name("LIST")
                           ->excludes(options.seedOption);
  options.all.push_back(options.diceOption);
  options.all.push_back(app.add_flag("--rolls", options.showRolls,
                                     "Every roll on standard error, as 'Dice roll of 1D8 = 5'"));
  // A repeated name is avoided by rolling anew, which a fixed list of rolls cannot do, so --dice
  // is ruled out here.
  options.all.push_back(app.add_flag("--unique", options.unique, "No name twice in the batch")
                            ->excludes(options.diceOption));
  options.all.push_back(ChoiceOption(app, "--format", options.format, NameFormatChoices(),
                                     "a format for names", ChoicesHelp(NameFormatChoices()),
                                     "FORMAT"));
  options.excludeOption = app.add_option("--exclude", options.exclude,
                                         "Names never to print, one a line, as the tool prints "
                                         "them (its own output will do); a name in it is rolled "
                                         "again")
                              ->option_text("FILE")
                              ->type_name("FILE");
  options.all.push_back(options.excludeOption);
  // The tables in force serve names and `tables` alike.
  AddTableOptions(app, options.tables);
}

struct TablesOptions {
  std::vector<std::string> names;
  std::string format{TableFormatChoices().front().word};
  TableSources tables;
  std::string outputDir;
  CLI::Option* outputDirOption = nullptr;
};

CLI::App* AddTablesCommand(CLI::App& app, TablesOptions& options, const NameOptions& names) {
  CLI::App* tables = app.add_subcommand("tables", "List the name tables, or print the named ones");
  tables->add_option("TABLE", options.names, "Tables to print, by their names in the list");
  // This --format belongs to the command and has its own list of choices; the --format for names
  // is a separate option of the app.
  ChoiceOption(*tables, "--format", options.format, TableFormatChoices(), "a format for tables",
               TableFormatsHelp(), "FORMAT");
  options.outputDirOption = tables
                                ->add_option("--output-dir", options.outputDir,
                                             "With --format foundry: a file for each table in DIR, "
                                             "fvtt-RollTable-NAME-ID.json (made if missing)")
                                ->option_text("DIR")
                                ->type_name("DIR");
  AddTableOptions(*tables, options.tables);
  // The two levels share a parser, so "--race dwarf tables" would parse. Excluding every name
  // option makes it an error, which Parse then puts into the tool's words.
  for (CLI::Option* option : names.all) {
    tables->excludes(option);
  }
  return tables;
}

struct WordsOptions {
  std::string kind;
  TableSources tables;
};

CLI::App* AddWordsCommand(CLI::App& app, WordsOptions& options, const NameOptions& names) {
  CLI::App* words = app.add_subcommand(
      "words", "The words the tool takes, one a line, for scripts: " + WordKinds());
  words->add_option("KIND", options.kind, WordKinds())
      ->required()
      ->check(CLI::Validator(
          [](std::string& kind) -> std::string {
            // The kind is compared letter for letter and is not rewritten, so WordsRequest
            // receives it exactly as it stands in WordLists.
            for (const WordList& list : WordLists()) {
              if (list.kind == kind) {
                return {};
              }
            }
            return "'" + Echo(kind) + "' is not a kind of word; use " + WordKinds();
          },
          "KIND", "a kind of word"))
      ->option_text("KIND");
  AddTableOptions(*words, options.tables);
  for (CLI::Option* option : names.all) {
    words->excludes(option);
  }
  return words;
}

// Files of tables may come before a command as well as after it.
TableSources BothSides(const TableSources& before, const TableSources& after) {
  // Sources given before the command come first: "--tables a.json tables --tables b.json" yields
  // a.json, then b.json. JSON files and text tables are separate lists, so the order between the
  // two sorts is not kept.
  TableSources sources = before;
  sources.jsonFiles.insert(sources.jsonFiles.end(), after.jsonFiles.begin(), after.jsonFiles.end());
  sources.textTables.insert(sources.textTables.end(), after.textTables.begin(),
                            after.textTables.end());
  return sources;
}

NameRequest NameRequestOf(const NameOptions& options) {
  NameRequest request;
  // The race goes on as a word, since it may name a race that only the user's tables bring. Gender
  // and region have fixed lists and become codes here.
  request.raceWord = options.race;
  request.gender = CodeOf(Genders(), options.gender);
  // The value alone cannot tell a default from the same word typed by the user, so whether the
  // option was given is recorded beside it.
  request.genderGiven = options.genderOption->count() > 0;
  request.region = CodeOf(RegionChoices(), options.region);
  request.regionGiven = options.regionOption->count() > 0;
  // The range is checked before the cast, so the count is not cut short as long as kMaxCount fits
  // in 32 bits.
  request.count =
      static_cast<std::uint32_t>(WholeNumber(*options.countOption, options.count, 1, kMaxCount));
  // With no --seed the field keeps its initial state, so that a seed of 0 remains a real choice.
  if (options.seedOption->count() > 0) {
    request.seed = WholeNumber(*options.seedOption, options.seed, 0,
                               std::numeric_limits<std::uint64_t>::max());
  }
  if (options.diceOption->count() > 0) {
    request.dice = ParseDiceList(options.dice);
  }
  request.showRolls = options.showRolls;
  request.unique = options.unique;
  request.format = FindNameFormat(options.format);
  request.tables = options.tables;
  if (options.excludeOption->count() > 0) {
    request.exclude = options.exclude;
  }
  return request;
}

// A roll table is one document, and standard output takes one: more go to a folder.
TablesRequest TablesRequestOf(const TablesOptions& options, TableSources sources) {
  TablesRequest request{options.names, FindTableFormat(options.format), std::move(sources),
                        std::nullopt};
  const std::string word(request.format->word);
  if (options.outputDirOption->count() > 0) {
    // A format without writeFiles cannot fill a folder; that pointer decides, not the format's
    // word.
    if (request.format->writeFiles == nullptr) {
      throw UsageError("--output-dir: only --format foundry writes a file for each table");
    }
    if (options.outputDir.empty()) {
      throw UsageError("--output-dir: the folder's name is empty");
    }
    request.outputDir = options.outputDir;
  } else if (request.format->writeFiles != nullptr && request.names.size() != 1) {
    // No names means every table. The names are counted as typed, so the same table given twice
    // counts as two.
    const std::string asked = request.names.empty()
                                  ? std::string("every table")
                                  : std::to_string(request.names.size()) + " tables";
    throw UsageError("tables --format " + word + " prints one table, not " + asked +
                     "; --output-dir DIR writes a file for each");
  }
  return request;
}

// Runs CLI11's parser: a message to print for --help and --version, or nothing to go on with.
std::optional<Message> Parse(CLI::App& app, const CLI::App& tables, int argc,
                             const char* const* argv) {
  // CLI11 reports help and version as exceptions too, and these derive from ParseError with exit
  // code 0. The narrower handlers must therefore stand before the one for ParseError.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Message{app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return Message{app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::CallForVersion& version) {
    // For the version flag, what() is the version text itself and not an error.
    return Message{std::string(version.what()) + "\n"};
  } catch (const CLI::ExcludesError& error) {
    // "tables excludes --race": said in the tool's words.
    const std::string what = error.what();
    // Cutting off the prefix leaves the option's name, so "tables excludes --race" becomes
    // "tables: --race is for names; ...". Other clashes, such as --seed with --dice, keep CLI11's
    // wording.
    const std::string prefix = tables.get_name() + " excludes ";
    if (what.rfind(prefix, 0) == 0) {
      throw UsageError("tables: " + what.substr(prefix.size()) +
                       " is for names; tables takes table names, --format, --output-dir, --tables "
                       "and --table");
    }
    throw UsageError(what);
  } catch (const CLI::ParseError& error) {
    // A subcommand's help comes through here too, as CallForHelp of the subcommand.
    if (error.get_exit_code() == 0) {
      return Message{tables.parsed() ? tables.help() : app.help()};
    }
    throw UsageError(error.what());
  }
  return std::nullopt;
}

}  // namespace

Command ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app{
      "Names for TALD characters, rolled on the same tables and with the same dice as "
      "the desktop program.",
      "tald-names"};
  app.set_version_flag("--version", "tald-names " TALD_VERSION);
  // At most one command; with none, the request is for names.
  app.require_subcommand(0, 1);
  app.footer(
      "Values may be written in any case; a race or region may also be given by its caption\n"
      "(\"Wood Elf\", \"The Wasteland\").\n\n"
      "Examples:\n"
      "  tald-names --race dwarf --gender female -n 20\n"
      "  tald-names --dice 8,1 --region norsca\n"
      "  tald-names tables --format json\n"
      "  tald-names words races");

  // CLI11 writes into these structs during the parse, so they must not be moved or copied away
  // before it.
  NameOptions names;
  AddNameOptions(app, names);
  TablesOptions tablesOptions;
  const CLI::App* tables = AddTablesCommand(app, tablesOptions, names);
  WordsOptions wordsOptions;
  const CLI::App* words = AddWordsCommand(app, wordsOptions, names);

  // Help and version end here, before any request is built and its values are checked.
  if (std::optional<Message> message = Parse(app, *tables, argc, argv)) {
    return *message;
  }
  if (tables->parsed()) {
    // What was typed before the command landed in the app's own table options, hence names.tables.
    return TablesRequestOf(tablesOptions, BothSides(names.tables, tablesOptions.tables));
  }
  if (words->parsed()) {
    return WordsRequest{wordsOptions.kind, BothSides(names.tables, wordsOptions.tables)};
  }
  return NameRequestOf(names);
}

}  // namespace tald::cli
