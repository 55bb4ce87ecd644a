/*
 * Makes names for library callers with the core's dice and tables. A Selection settles the option
 * words into three codes, and a Generator then rolls any number of names for it. A rolling call
 * looks the race up again, has the human lists filled, and puts the generator's source in use
 * while a ScopedRandomSource lives. Next keeps the rolls and works out their tables afterwards;
 * NextText and AppendTexts make only the text. Write turns finished names back into the core's
 * records for one of its writers.
 */
#include "tald/Generator.h"

#include <utility>

#include "cli/SettleRace.h"
#include "cli/formats/Formats.h"
#include "dice/Dice.h"
#include "library/Facade.h"
#include "names/Catalogue.h"
#include "names/NameParts.h"
#include "names/Race.h"
#include "names/files/JsonDocument.h"

namespace tald::names {

namespace {

using facade::ErrorOf;

// The caller's source under RollDice, held to its promise of a number below n.
class CallersSource final : public tald::RandomSource {
 public:
  explicit CallersSource(names::RandomSource& source) : source_(source) {}

  std::uint32_t Below(std::uint32_t n) override {
    const std::uint32_t value = source_.Below(n);
    // For n of 6 the answers 0 to 5 pass and 6 throws, before the value reaches the code that is
    // rolling.
    if (value >= n) {
      throw Error(ErrorCode::Dice, "the random source gave " + std::to_string(value) +
                                       " for a number below " + std::to_string(n));
    }
    return value;
  }

 private:
  names::RandomSource& source_;
};

// The choice a word or caption names, in any letter case, as tald-names's options take them.
const Choice& Chosen(std::span<const Choice> choices, const std::string& text,
                     std::string_view option, std::string_view what, ErrorCode code) {
  const Choice* choice = FindChoice(choices, text);
  if (choice == nullptr) {
    throw Error(code, std::string(option) + ": '" + Echo(text) + "' is not " + std::string(what) +
                          "; use " + AllowedTokens(choices));
  }
  return *choice;
}

cli::NameRequest RequestOf(std::uint8_t race, std::uint8_t gender, std::uint8_t region) {
  cli::NameRequest request;
  request.race = race;
  request.gender = gender;
  request.region = region;
  return request;
}

// A Selection keeps a code and no pointer, so a race that left with its tables is found missing
// here instead of being read after its end.
const tald::Race& RaceInForce(std::uint8_t code) {
  const tald::Race* race = RaceOf(code);
  if (race == nullptr) {
    throw Error(ErrorCode::UnknownRace,
                "--race: the race chosen is no longer in force; choose it again");
  }
  return *race;
}

// The table a roll was made on, from the race's parts: the part rolled for that purpose, or
// else the table of one of its parts whose die and face give what the roll gave (a Dwarf
// parent's forename, which the race's code rolls on its forename table). A roll on no table (a
// parent's mark, a surname's choice) has none.
std::string_view TableOfRoll(const tald::Race& race, GenderIndex gender, RegionCode region,
                             const PartRoll& roll) {
  const auto rollsOnTable = [](const RacePart& part) {
    return part.male != nullptr || (part.code != nullptr && part.code->table != nullptr);
  };
  // A part whose code has a roll of its own is passed over here even when the purpose matches, and
  // can only be found by die and result below.
  for (const RacePart& part : race.parts) {
    if (part.purpose == roll.purpose && rollsOnTable(part) &&
        (part.code == nullptr || part.code->roll == nullptr)) {
      return TableOf(part, gender, region).name;
    }
  }
  for (const RacePart& part : race.parts) {
    if (!rollsOnTable(part)) {
      continue;
    }
    // Both genders are tried, because a parent's forename may be on the table of the other gender
    // than the name's own.
    for (const GenderIndex each : {gender::Male, gender::Female}) {
      const Table& table = TableOf(part, each, region);
      // The die is compared first, which keeps the face within the table when its text is looked
      // up: a roll of 87 on 1D100 is not tried on a table of 50 faces. The first table that fits
      // is the answer.
      if (table.Sides() == roll.sides && table.TextOfFace(roll.face) == roll.result) {
        return table.name;
      }
    }
  }
  return {};
}

}  // namespace

Selection::Selection(const Options& options) {
  cli::NameRequest request;
  request.raceWord = options.race;
  if (!options.gender.empty()) {
    request.genderGiven = true;
    request.gender =
        Chosen(tald::Genders(), options.gender, "--gender", "a gender", ErrorCode::UnknownGender)
            .code;
  }
  if (!options.region.empty()) {
    request.regionGiven = true;
    request.region =
        Chosen(RegionChoices(), options.region, "--region", "a region", ErrorCode::UnknownRegion)
            .code;
  }
  try {
    cli::SettleRace(request);
  } catch (const UsageError& error) {
    const std::string& message = error.Message();
    // SettleRace reports its mistakes as one type, so the code is chosen by the option the message
    // starts with, and a message that starts with neither counts as a race mistake. The core's
    // wording and this test must change together.
    throw ErrorOf(error, message.starts_with("--gender")   ? ErrorCode::UnknownGender
                         : message.starts_with("--region") ? ErrorCode::UnknownRegion
                                                           : ErrorCode::UnknownRace);
  }
  race_ = request.race;
  gender_ = request.gender;
  region_ = request.region;
}

std::string_view Selection::Race() const {
  return cli::RaceWord(RequestOf(RaceInForce(race_).choice.code, gender_, region_));
}

std::string_view Selection::Gender() const {
  return cli::GenderWord(RequestOf(RaceInForce(race_).choice.code, gender_, region_));
}

std::string_view Selection::Region() const {
  return cli::RegionWord(RequestOf(RaceInForce(race_).choice.code, gender_, region_));
}

// Exactly one of the two sources is set, by the constructor, and Source relies on that when it
// falls to callers without a check.
struct Generator::State {
  std::optional<SeededSource> seeded;
  std::optional<CallersSource> callers;
  std::optional<std::uint64_t> seed;
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};

  tald::RandomSource& Source() {
    return seeded ? static_cast<tald::RandomSource&>(*seeded) : *callers;
  }
};

Generator::Generator(std::uint64_t seed) : state_(std::make_unique<State>()) {
  state_->seeded.emplace(seed);
  state_->seed = seed;
}

// Goes through the seed constructor, so Seed can report the clock's value and the same names can
// be made again from it.
Generator::Generator() : Generator(ClockSeed()) {}

Generator::Generator(names::RandomSource& source) : state_(std::make_unique<State>()) {
  state_->callers.emplace(source);
}

// Defaulted here because a unique_ptr can delete a State only where State is complete. A generator
// moved from has no State left, so it may only be assigned to or destroyed.
Generator::Generator(Generator&&) noexcept = default;
Generator& Generator::operator=(Generator&&) noexcept = default;
Generator::~Generator() = default;

std::optional<std::uint64_t> Generator::Seed() const { return state_->seed; }

Name Generator::Next(const Selection& selection) {
  const tald::Race& race = RaceInForce(selection.race_);
  facade::FillListsOnce();
  NameParts parts;
  {
    // The block ends the source's use as soon as the dice are rolled; what follows only reads the
    // parts.
    const ScopedRandomSource use(state_->Source());
    parts = RollNameParts(race.choice.code, selection.gender_, selection.region_);
  }
  Name name;
  // The full text is taken before forename and surname are moved out of the parts below.
  name.text = parts.Name();
  name.race = selection.Race();
  name.gender = selection.Gender();
  name.region = selection.Region();
  for (PartRoll& roll : parts.rolls) {
    // Braces evaluate their items left to right, so TableOfRoll reads roll.result before the last
    // item moves it away.
    name.rolls.push_back(
        {roll.part == NamePart::Forename ? Part::Forename : Part::Surname, roll.sides, roll.face,
         std::string(TableOfRoll(race, selection.gender_, selection.region_, roll)),
         std::string(roll.purpose), std::move(roll.result)});
  }
  name.forename = std::move(parts.forename);
  name.surname = std::move(parts.surname);
  name.mother = std::move(parts.mother);
  name.father = std::move(parts.father);
  return name;
}

std::vector<Name> Generator::Names(const Selection& selection, std::size_t count) {
  std::vector<Name> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    names.push_back(Next(selection));
  }
  return names;
}

void Generator::NextText(const Selection& selection, std::string& text) {
  const tald::Race& race = RaceInForce(selection.race_);
  facade::FillListsOnce();
  const ScopedRandomSource use(state_->Source());
  MakeRandomName(race, selection.gender_, selection.region_, state_->mother, state_->father, text);
}

void Generator::AppendTexts(const Selection& selection, std::size_t count, std::string& lines) {
  const tald::Race& race = RaceInForce(selection.race_);
  facade::FillListsOnce();
  const ScopedRandomSource use(state_->Source());
  std::string name;
  for (std::size_t i = 0; i < count; ++i) {
    MakeRandomName(race, selection.gender_, selection.region_, state_->mother, state_->father,
                   name);
    // Added only once the name is whole, so when a roll throws, lines holds the complete names
    // made before it.
    lines += name;
    lines += '\n';
  }
}

std::string Write(std::string_view format, const std::vector<Name>& names) {
  const cli::NameFormat* writer = cli::FindNameFormat(format);
  if (writer == nullptr) {
    throw Error(ErrorCode::UnknownFormat, "--format: '" + Echo(format) +
                                              "' is not a format for names; use " +
                                              AllowedTokens(cli::NameFormatChoices()));
  }
  std::string out;
  // The batch's choices are its first name's, as tald-names's are its options.
  cli::NameRequest request;
  // The first name's words go through Selection again, so its race must still be in force. With no
  // names the request keeps its defaults, and the writer's start and end still run.
  if (!names.empty()) {
    const Name& first = names.front();
    const Selection selection(Options{first.race, first.gender, first.region});
    request = RequestOf(selection.race_, selection.gender_, selection.region_);
  }
  writer->start(request, out);
  cli::NameRecord record;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Name& name = names[i];
    record.name = name.text;
    // The record is reused, so without this a name would also carry the dice of those before it.
    record.rolls.clear();
    for (const Roll& roll : name.rolls) {
      record.rolls.push_back({roll.die, roll.face});
    }
    record.mother = name.mother;
    record.father = name.father;
    writer->name(request, record, i == 0, out);
  }
  writer->end(request, out);
  return out;
}

}  // namespace tald::names
