/*
 * Rolls names from a race's parts and keeps the list of races in force. A ChosenRace finds the
 * parts' tables once, when it is built, and then rolls by one of three paths: tables only,
 * straight through in the name's order, or in a roll order of the race's own. PatternOf walks the
 * same parts and joins without rolling, so its pieces must stay in step with what the rollers
 * write. The list is one static object that OwnRacesInForce extends and later cuts back, and the
 * lookups by code, item or text read it.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "names/Name.h"
#include "names/internal/RaceList.h"
#include "names/internal/RaceParts.h"
#include "names/internal/TableLookup.h"

namespace tald {

namespace {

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
    // Add has filled in a missing gender's table by now, so equal pointers mean one table serves
    // both and no second name is given.
    if (part.female != part.male) {
      how += " (" + std::string(part.female->name) + " for a female name)";
    }
    // The last part's join is never written, so it does not count. Parts A and B with an empty
    // join after A read "A, then B; some parts join the next without a blank."
    joined = joined || (i + 1 < race.parts.size() && part.join.empty());
  }
  return how + (joined ? "; some parts join the next without a blank." : ".");
}

// The races in force: the program's, then a user's for the run.
struct RaceList {
  std::vector<const Race*> races{std::begin(kRaceDefinitions), std::end(kRaceDefinitions)};
  std::vector<Choice> choices;
  // Held by pointer, so that a growing vector leaves each Race and its definition at the address
  // that `races` and the spans inside the Race rely on.
  std::vector<std::unique_ptr<Race>> own;
  std::vector<std::unique_ptr<OwnRaceDefinition>> ownParts;

  RaceList() { Rebuild(); }

  // Must follow every change to `races`: `choices` is a copy, and its places have to match the
  // race codes.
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

// The parts of a stage, [first, second): the stages follow one another, each a run of parts.
std::pair<std::size_t, std::size_t> PartsOfStage(std::span<const RacePart> parts, RollStage stage) {
  // With stages Forename, Surname, Surname, asking for Surname gives [1, 3). A stage no part has
  // gives an empty range at the end, which Add uses to tell that a race has no surname.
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
  // Sorted first because std::unique drops only equal neighbours. Without this a text on several
  // rows would stand for several names in a count. The views point into the table, which must
  // outlive them.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace races

bool Race::ReadsLists() const {
  const auto isList = [](const Table* table) {
    return table != nullptr && table->kind == TableKind::List;
  };
  // A race with regions is answered at once, as its tables can come from the region through a hook
  // and not show in `male` or `female`.
  return hasRegions || std::any_of(parts.begin(), parts.end(), [&](const RacePart& part) {
           return isList(part.male) || isList(part.female);
         });
}

const Table& TableOf(const RacePart& part, GenderIndex gender, RegionCode region) {
  if (part.code != nullptr && part.code->table != nullptr) {
    return part.code->table(gender, RegionOf(region));
  }
  return gender == gender::Male ? *part.male : *part.female;
}

ChosenRace::ChosenRace(const Race& race, GenderIndex gender, RegionCode region)
    : race_(race), gender_(gender), region_(region) {
  // `tables_` points into this object's own `few_` or `many_`, so a copy would go on reading the
  // original's storage; that is why copying is deleted.
  const Table** tables = few_.data();
  if (race.parts.size() > kFew) {
    many_.resize(race.parts.size());
    tables = many_.data();
  }
  tables_ = tables;
  const Region* lists = nullptr;  // looked up once, for the first part that asks for it
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const RacePart& part = race.parts[i];
    // The roll hook wins over the table hook. Null in `tables` tells every roller to call
    // part.code->roll, so a part without that hook must have a table for the gender.
    if (part.code != nullptr && part.code->roll != nullptr) {
      tables[i] = nullptr;
    } else if (part.code != nullptr && part.code->table != nullptr) {
      if (lists == nullptr) {
        lists = &RegionOf(region);
      }
      tables[i] = &part.code->table(gender, *lists);
    } else {
      tables[i] = gender == gender::Male ? part.male : part.female;
    }
  }
  // RollTablesOnly keeps its texts in an array of kFew and reads one order entry per part, so more
  // parts, or an order of another length, must go the general way.
  tablesOnly_ = race.parts.size() <= kFew &&
                (race.rollOrder.empty() || race.rollOrder.size() == race.parts.size()) &&
                std::all_of(tables, tables + race.parts.size(),
                            [](const Table* table) { return table != nullptr; });
}

void ChosenRace::GenerateByParts(const TRelation& mother, const TRelation& father,
                                 std::string& name) const {
  const NameInputs in{gender_, region_, mother, father};
  // A race with its own order cannot be appended as it is rolled, so RollParts places the texts
  // first.
  if (!race_.rollOrder.empty()) {
    RollParts(0, race_.parts.size(), in, name, nullptr);
    return;
  }
  // RollParts' first case for a whole name, with nothing to record: what every name of a batch
  // of most races takes.
  name.clear();
  const std::size_t count = race_.parts.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RacePart& part = race_.parts[i];
    if (const Table* table = tables_[i]) {
      name += RollOn(*table);
    } else {
      part.code->roll(part, in, name, nullptr);
    }
    // The join is written even when a hook appended nothing; a part that may be left out has to
    // bring its own blank.
    if (i + 1 < count && !part.join.empty()) {
      name += part.join;
    }
  }
}

void ChosenRace::RollTablesOnly(std::string& name) const {
  // Left unset until rolled: every place is rolled once before it is written.
  struct Text {
    const char* data;
    std::size_t size;
  };
  std::array<Text, kFew> texts;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  const std::size_t count = race_.parts.size();
  const std::uint8_t* const order = race_.rollOrder.empty() ? nullptr : race_.rollOrder.data();
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = order == nullptr ? k : order[k];
    const std::string_view text = RollOn(*tables_[at]);
    // Only the address and length are kept, so the entry must stay in its table until it is copied
    // below.
    texts[at] = {text.data(), text.size()};
  }
  // Its length first, then each piece copied into place: one resize instead of an append each.
  std::size_t length = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The last part's join is left out here and in the copy loop alike; the two must agree or the
    // copy would miss the end of the name. Texts of 2 and 3 letters with a blank between them make
    // 2 + 1 + 3 = 6.
    length += texts[i].size + (i + 1 < count ? race_.parts[i].join.size() : 0);
  }
  name.resize(length);
  // Taken after the resize, which may move the buffer.
  char* at = name.data();
  for (std::size_t i = 0; i < count; ++i) {
    at = std::copy_n(texts[i].data, texts[i].size, at);
    const std::string_view join = race_.parts[i].join;
    if (i + 1 == count || join.empty()) {
      continue;
    }
    if (join.size() == 1) {  // a blank, mostly: no call to copy one byte
      *at++ = join.front();
    } else {
      at = std::copy_n(join.data(), join.size(), at);
    }
  }
}

void ChosenRace::RollParts(std::size_t from, std::size_t to, const NameInputs& in,
                           std::string& text, std::vector<std::string>* results) const {
  // Cleared here because the rolls append; a stage without parts therefore gives an empty text.
  text.clear();
  const RacePart* const parts = race_.parts.data();
  // One part's roll, its text appended to `into`: on its table, or by its code.
  const auto roll = [&](std::size_t at, std::string& into) {
    if (const Table* table = tables_[at]) {
      const std::string_view entry = RollOn(*table);
      into += entry;
      if (results != nullptr) {
        results->emplace_back(entry);
      }
    } else {
      parts[at].code->roll(parts[at], in, into, results);
    }
  };
  if (race_.rollOrder.empty()) {
    for (std::size_t i = from; i < to; ++i) {
      roll(i, text);
      if (i + 1 < to && !parts[i].join.empty()) {
        text += parts[i].join;
      }
    }
    return;
  }
  // Rolled in their own order, each into its place, then written in the name's: a table's text
  // stays where it is, and only a part rolled by code is made anew, into `made`.
  std::array<std::string_view, kFew> few;
  std::vector<std::string_view> many(race_.parts.size() > kFew ? race_.parts.size() : 0);
  std::string_view* const placed = many.empty() ? few.data() : many.data();
  std::vector<std::string> made;
  // `results` follows this order, not the name's. With the order 1, 0, 2 and the range [0, 2),
  // part 1 is rolled, then part 0, and part 2 is passed over.
  for (const std::uint8_t at : race_.rollOrder) {
    if (at < from || at >= to) {
      continue;
    }
    if (const Table* table = tables_[at]) {
      placed[at] = RollOn(*table);
      if (results != nullptr) {
        results->emplace_back(placed[at]);
      }
    } else {
      // Reserved once, so that no text made moves while the others are viewed.
      made.reserve(race_.parts.size());
      roll(at, made.emplace_back());
      placed[at] = made.back();
    }
  }
  for (std::size_t i = from; i < to; ++i) {
    text += placed[i];
    if (i + 1 < to && !parts[i].join.empty()) {
      text += parts[i].join;
    }
  }
}

void ChosenRace::RollNameStage(RollStage stage, const TRelation& mother, const TRelation& father,
                               std::string& text, std::vector<std::string>& results) const {
  // Leaves `text` and `results` as they were, where going on to RollParts would clear the text.
  if (stage == RollStage::Parents) {
    return;
  }
  const auto [from, to] = PartsOfStage(race_.parts, stage);
  RollParts(from, to, NameInputs{gender_, region_, mother, father}, text, &results);
}

void GenerateName(const Race& race, const NameInputs& in, std::string& name) {
  ChosenRace(race, in.gender, in.region).Generate(in.mother, in.father, name);
}

void RollNameStage(const Race& race, RollStage stage, const NameInputs& in, std::string& text,
                   std::vector<std::string>& results) {
  ChosenRace(race, in.gender, in.region).RollNameStage(stage, in.mother, in.father, text, results);
}

void RollParentsShown(const Race& race, TRelation& mother, TRelation& father,
                      std::vector<std::string>& results) {
  if (!race.HasParents()) {
    return;
  }
  race.rollParents(mother, father);
  // Appends four entries: the mother's forename and mark, then the father's, a mark of 3 reading
  // "mark 3".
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
      // Each piece pushed here gets a label at the same place, and a join gets an empty one, so
      // that the two lists stay in line.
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

// This span and that of RaceChoices view vectors that Add and ~OwnRacesInForce change, so neither
// may be kept across them.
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
  // Both checks come before any change, so a throw leaves the list as it was.
  if (FindRace(race.word) != nullptr || FindRace(race.caption) != nullptr) {
    throw std::invalid_argument("a race of that name is there already");
  }
  // A code is one byte: with 255 races the next takes code 255, and with 256 none is left.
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
  // Moved to its final place before any view of it is taken, since moving a short string can move
  // its characters too.
  auto own = std::make_unique<OwnRaceDefinition>(std::move(race));
  // Said of each roll by --dice; the texts stay where they are from here on.
  own->rolls.clear();
  for (std::size_t i = 0; i < own->parts.size(); ++i) {
    // A part beyond the end of `purposes` gets an empty purpose.
    own->parts[i].purpose = i < own->purposes.size() ? own->purposes[i] : std::string_view();
    own->rolls.push_back({own->parts[i].stage, own->parts[i].purpose});
  }
  own->how = HowOwnNamesAreMade(*own);
  const bool hasSurname = PartsOfStage(own->parts, RollStage::Surname).first < own->parts.size();
  // The spans view own->parts and own->rolls, so neither vector may grow from here on.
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
    // The definition goes before its Race, because the test reads race->own, which is gone once
    // the next line has freed the Race.
    std::erase_if(list.ownParts, [race](const auto& own) { return own.get() == race->own; });
    std::erase_if(list.own, [race](const auto& own) { return own.get() == race; });
  }
  list.Rebuild();
}

}  // namespace tald
