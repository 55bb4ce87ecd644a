#include <algorithm>
#include <memory>
#include <stdexcept>

#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceParts.h"
#include "names/internal/TableLookup.h"

namespace tald {

namespace {

// A race of a user's: what its definition says of its names, from its parts.
std::string HowOwnNamesAreMade(const OwnRace& race) {
  std::string how = "One face of each of its tables in turn: ";
  bool joined = false;
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const OwnPart& part = race.parts[i];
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
  std::vector<const Race*> races{std::begin(catalogue::kRaceDefinitions),
                                 std::end(catalogue::kRaceDefinitions)};
  std::vector<Choice> choices;
  std::vector<std::unique_ptr<Race>> own;
  std::vector<std::unique_ptr<OwnRace>> ownParts;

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

const Table& OwnTable(const OwnPart& part, GenderIndex gender) {
  return gender == gender::Male ? *part.male : *part.female;
}

void GenerateOwn(const Race& race, const NameInputs& in, std::string& name) {
  name.clear();
  for (const OwnPart& part : race.own->parts) {
    name += RollOn(OwnTable(part, in.gender));
    name += part.join;
  }
}

// A race of a user's is one part of a name as a front end shows it: it has no surname of its
// own to roll again.
void RollOwnStage(const Race& race, RollStage stage, const NameInputs& in,
                  const std::vector<DieRoll>& /*rolled*/, std::string& text,
                  std::vector<std::string>& results) {
  if (stage != RollStage::Forename) {
    return;
  }
  text.clear();
  for (const OwnPart& part : race.own->parts) {
    const std::string_view entry = RollOn(OwnTable(part, in.gender));
    results.emplace_back(entry);
    text += entry;
    text += part.join;
  }
}

NamePattern OwnPattern(const Race& race, GenderIndex gender, RegionCode /*region*/) {
  NamePattern pattern;
  for (const OwnPart& part : race.own->parts) {
    pattern.pieces.push_back(races::DistinctTexts(OwnTable(part, gender)));
    pattern.labels.push_back(OwnTable(part, gender).name);
    if (!part.join.empty()) {
      pattern.pieces.push_back(races::Literal(part.join));
      pattern.labels.emplace_back();
    }
  }
  return pattern;
}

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
  if (hasRegions) {
    return true;
  }
  if (own == nullptr) {
    return false;
  }
  return std::any_of(own->parts.begin(), own->parts.end(), [](const OwnPart& part) {
    return part.male->kind == TableKind::List || part.female->kind == TableKind::List;
  });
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

const Race& RaceRegistration::Add(OwnRace race, bool hasMale, bool hasFemale) {
  RaceList& list = TheRaces();
  if (FindRace(race.word) != nullptr || FindRace(race.caption) != nullptr) {
    throw std::invalid_argument("a race of that name is there already");
  }
  if (list.races.size() > 0xFF) {
    throw std::length_error("no race code is left");
  }
  for (OwnPart& part : race.parts) {
    // A race without genders, or with one, rolls on the tables it has whatever is asked.
    if (part.male == nullptr) {
      part.male = part.female;
    }
    if (part.female == nullptr) {
      part.female = part.male;
    }
  }
  auto own = std::make_unique<OwnRace>(std::move(race));
  // Said of each roll by --dice; the texts stay where they are from here on.
  own->rolls.clear();
  for (const OwnPart& part : own->parts) {
    own->rolls.push_back({RollStage::Forename, part.purpose});
  }
  own->how = HowOwnNamesAreMade(*own);
  auto definition = std::make_unique<Race>(Race{
      {static_cast<std::uint8_t>(list.races.size()), own->caption, own->word},
      /*hasRegions=*/false,
      hasMale,
      hasFemale,
      {"name", ""},
      own->rolls,
      nullptr,
      GenerateOwn,
      RollOwnStage,
      OwnPattern,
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

RaceRegistration::~RaceRegistration() {
  RaceList& list = TheRaces();
  for (const Race* race : added_) {
    std::erase(list.races, race);
    std::erase_if(list.ownParts, [race](const auto& own) { return own.get() == race->own; });
    std::erase_if(list.own, [race](const auto& own) { return own.get() == race; });
  }
  list.Rebuild();
}

}  // namespace tald
