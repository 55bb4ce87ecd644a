#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "names/Name.h"
#include "names/internal/RaceParts.h"
#include "names/internal/TableLookup.h"

namespace tald {

// Each race's definition stands in its own file (HumanNames.cpp ...).
extern const Race kHumanRace;
extern const Race kWoodElfRace;
extern const Race kDwarfRace;
extern const Race kHalflingRace;

namespace {

// The races built into the program, in the order of the Race group: each one's code is its place.
constexpr const Race* kRaceDefinitions[] = {&kHumanRace, &kWoodElfRace, &kDwarfRace,
                                            &kHalflingRace};

// A race of a user's: what its definition says of its names, from its parts.
std::string HowOwnNamesAreMade(const OwnRaceDefinition& race) {
  std::string how = "One face of each of its tables in turn: ";
  bool joined = false;
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const RacePart& part = race.parts[i];
    if (i > 0) {
      how += ", then ";
    }
    how += part.male->name;
    if (part.female != part.male) {
      how += " (" + std::string(part.female->name) + " for a female name)";
    }
    joined = joined || (i + 1 < race.parts.size() && part.join.empty());
  }
  return how + (joined ? "; some parts join the next without a blank." : ".");
}

// The races in force: the program's, then a user's for the run.
struct RaceList {
  std::vector<const Race*> races{std::begin(kRaceDefinitions), std::end(kRaceDefinitions)};
  std::vector<Choice> choices;
  std::vector<std::unique_ptr<Race>> own;
  std::vector<std::unique_ptr<OwnRaceDefinition>> ownParts;

  RaceList() { Rebuild(); }

  void Rebuild() {
    choices.clear();
    for (const Race* race : races) {
      choices.push_back(race->choice);
    }
  }
};

RaceList& TheRaces() {
  static RaceList list;
  return list;
}

// One part's roll, its text appended to `text`.
void RollPart(const RacePart& part, const NameInputs& in, std::string& text,
              std::vector<std::string>* results) {
  if (part.code != nullptr && part.code->roll != nullptr) {
    part.code->roll(part, in, text, results);
    return;
  }
  const std::string_view entry = RollOn(TableOf(part, in.gender, in.region));
  text += entry;
  if (results != nullptr) {
    results->emplace_back(entry);
  }
}

// The parts [from, to) in the name's order, each followed by its join but the last.
void RollParts(const Race& race, std::size_t from, std::size_t to, const NameInputs& in,
               std::string& text, std::vector<std::string>* results) {
  text.clear();
  if (race.rollOrder.empty()) {
    for (std::size_t i = from; i < to; ++i) {
      RollPart(race.parts[i], in, text, results);
      if (i + 1 < to) {
        text += race.parts[i].join;
      }
    }
    return;
  }
  // Rolled in their own order, each into its place, then written in the name's: a table's text
  // stays where it is, and only a part rolled by code is made anew.
  constexpr std::size_t kOnTheStack = 8;
  std::array<std::string_view, kOnTheStack> few;
  std::vector<std::string_view> many;
  if (race.parts.size() > kOnTheStack) {
    many.resize(race.parts.size());
  }
  const std::span<std::string_view> texts =
      many.empty() ? std::span<std::string_view>(few) : std::span<std::string_view>(many);
  std::vector<std::string> made;
  for (const std::uint8_t at : race.rollOrder) {
    if (at < from || at >= to) {
      continue;
    }
    const RacePart& part = race.parts[at];
    if (part.code != nullptr && part.code->roll != nullptr) {
      // Reserved once, so that no text made moves while the others are viewed.
      made.reserve(race.parts.size());
      RollPart(part, in, made.emplace_back(), results);
      texts[at] = made.back();
    } else {
      texts[at] = RollOn(TableOf(part, in.gender, in.region));
      if (results != nullptr) {
        results->emplace_back(texts[at]);
      }
    }
  }
  for (std::size_t i = from; i < to; ++i) {
    text += texts[i];
    if (i + 1 < to) {
      text += race.parts[i].join;
    }
  }
}

// The parts of a stage, [first, second): the stages follow one another, each a run of parts.
std::pair<std::size_t, std::size_t> PartsOfStage(std::span<const RacePart> parts, RollStage stage) {
  std::size_t from = 0;
  while (from < parts.size() && parts[from].stage != stage) {
    ++from;
  }
  std::size_t to = from;
  while (to < parts.size() && parts[to].stage == stage) {
    ++to;
  }
  return {from, to};
}

std::string MarkText(std::int32_t mark) { return "mark " + std::to_string(mark); }

}  // namespace

namespace races {

std::vector<std::string_view> DistinctTexts(const Table& table) {
  std::vector<std::string_view> texts;
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      texts.push_back(row.text);
    }
  } else {
    texts.assign(table.texts.begin(), table.texts.end());
  }
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace races

bool Race::ReadsLists() const {
  const auto isList = [](const Table* table) {
    return table != nullptr && table->kind == TableKind::List;
  };
  return hasRegions || std::any_of(parts.begin(), parts.end(), [&](const RacePart& part) {
           return isList(part.male) || isList(part.female);
         });
}

const Table& TableOf(const RacePart& part, GenderIndex gender, RegionCode region) {
  if (part.code != nullptr && part.code->table != nullptr) {
    return part.code->table(gender, region);
  }
  return gender == gender::Male ? *part.male : *part.female;
}

void GenerateName(const Race& race, const NameInputs& in, std::string& name) {
  RollParts(race, 0, race.parts.size(), in, name, nullptr);
}

void RollNameStage(const Race& race, RollStage stage, const NameInputs& in, std::string& text,
                   std::vector<std::string>& results) {
  if (stage == RollStage::Parents) {
    return;
  }
  const auto [from, to] = PartsOfStage(race.parts, stage);
  RollParts(race, from, to, in, text, &results);
}

void RollParentsShown(const Race& race, TRelation& mother, TRelation& father,
                      std::vector<std::string>& results) {
  if (!race.HasParents()) {
    return;
  }
  race.rollParents(mother, father);
  for (const TRelation* parent : {&mother, &father}) {
    results.push_back(parent->Forename);
    results.push_back(MarkText(parent->Mark));
  }
}

NamePattern PatternOf(const Race& race, GenderIndex gender, RegionCode region) {
  NamePattern pattern;
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const RacePart& part = race.parts[i];
    if (part.code != nullptr && part.code->pieces != nullptr) {
      part.code->pieces(part, gender, pattern);
    } else {
      const Table& table = TableOf(part, gender, region);
      pattern.pieces.push_back(races::DistinctTexts(table));
      pattern.labels.push_back(table.name);
    }
    if (i + 1 < race.parts.size() && !part.join.empty()) {
      pattern.pieces.push_back(races::Literal(part.join));
      pattern.labels.emplace_back();
    }
  }
  return pattern;
}

std::span<const Race* const> AllRaces() { return TheRaces().races; }

std::span<const Choice> RaceChoices() { return TheRaces().choices; }

const Race* RaceOf(RaceIndex code) {
  const auto& races = TheRaces().races;
  return code < races.size() ? races[code] : nullptr;
}

const Race* RaceOfItem(int item) {
  const auto& races = TheRaces().races;
  return item >= 0 && static_cast<std::size_t>(item) < races.size()
             ? races[static_cast<std::size_t>(item)]
             : nullptr;
}

const Race* FindRace(std::string_view text) {
  for (const Race* race : AllRaces()) {
    if (EqualsIgnoringCase(text, race->choice.word) ||
        EqualsIgnoringCase(text, race->choice.caption)) {
      return race;
    }
  }
  return nullptr;
}

const Race& OwnRacesInForce::Add(OwnRaceDefinition race, bool hasMale, bool hasFemale) {
  RaceList& list = TheRaces();
  if (FindRace(race.word) != nullptr || FindRace(race.caption) != nullptr) {
    throw std::invalid_argument("a race of that name is there already");
  }
  if (list.races.size() > 0xFF) {
    throw std::length_error("no race code is left");
  }
  for (RacePart& part : race.parts) {
    // A race without genders, or with one, rolls on the tables it has whatever is asked.
    if (part.male == nullptr) {
      part.male = part.female;
    }
    if (part.female == nullptr) {
      part.female = part.male;
    }
  }
  auto own = std::make_unique<OwnRaceDefinition>(std::move(race));
  // Said of each roll by --dice; the texts stay where they are from here on.
  own->rolls.clear();
  for (std::size_t i = 0; i < own->parts.size(); ++i) {
    own->parts[i].purpose = i < own->purposes.size() ? own->purposes[i] : std::string_view();
    own->rolls.push_back({own->parts[i].stage, own->parts[i].purpose});
  }
  own->how = HowOwnNamesAreMade(*own);
  const bool hasSurname = PartsOfStage(own->parts, RollStage::Surname).first < own->parts.size();
  auto definition = std::make_unique<Race>(Race{
      {static_cast<std::uint8_t>(list.races.size()), own->caption, own->word},
      /*hasRegions=*/false,
      hasMale,
      hasFemale,
      {hasSurname ? "forename" : "name", hasSurname ? "surname" : ""},
      own->parts,
      own->rolls,
      {},
      nullptr,
      own->how,
      own.get(),
  });
  list.races.push_back(definition.get());
  added_.push_back(definition.get());
  list.own.push_back(std::move(definition));
  list.ownParts.push_back(std::move(own));
  list.Rebuild();
  return *list.races.back();
}

OwnRacesInForce::~OwnRacesInForce() {
  RaceList& list = TheRaces();
  for (const Race* race : added_) {
    std::erase(list.races, race);
    std::erase_if(list.ownParts, [race](const auto& own) { return own.get() == race->own; });
    std::erase_if(list.own, [race](const auto& own) { return own.get() == race; });
  }
  list.Rebuild();
}

}  // namespace tald
