// The name core as the page sees it. The page rolls a batch from one seed,
// name after name, exactly as tald-names does with --seed; rolling a part
// again draws on dice of its own, so the batch's dice go on undisturbed and
// "More" still gives the names that follow in tald-names -n.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/Choices.h"
#include "dice/Dice.h"
#include "names/NameLists.h"
#include "names/NameParts.h"

namespace {

using emscripten::val;
using tald::NameParts;
using tald::NamePart;
using tald::SeededSource;

struct ShownName {
  tald::RaceIndex race;
  tald::GenderIndex gender;
  tald::RegionCode region;
  NameParts parts;
};

struct Session {
  std::optional<SeededSource> batchDice;
  std::optional<SeededSource> rerollDice;
  std::vector<ShownName> names;
};

Session& TheSession() {
  static Session session;
  return session;
}

// A seed as tald-names reads it: a whole number from 0 to 2^64 - 1, digits only.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* const end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || rest != end) {
    return std::nullopt;
  }
  return seed;
}

// `flag` names what the page needs to know of each choice: whether a race has
// regions and Pick a Name, whether a region has lists to pick from.
template <typename Flag>
val ChoiceList(std::span<const tald::cli::Choice> choices, const char* flag, Flag hasFlag) {
  val list = val::array();
  for (const tald::cli::Choice& choice : choices) {
    val item = val::object();
    item.set("word", std::string(choice.token));
    item.set("caption", std::string(choice.caption));
    item.set("code", int{choice.code});
    if (flag != nullptr) {
      item.set(flag, hasFlag(choice.code));
    }
    list.call<void>("push", item);
  }
  return list;
}

val Describe(std::size_t id) {
  const ShownName& shown = TheSession().names[id];
  val name = val::object();
  name.set("id", static_cast<double>(id));
  name.set("name", shown.parts.Name());
  name.set("forename", shown.parts.forename);
  name.set("surname", shown.parts.surname);
  val rolls = val::array();
  for (const tald::PartRoll& roll : shown.parts.rolls) {
    val item = val::object();
    item.set("part", roll.part == NamePart::Forename ? "forename" : "surname");
    item.set("sides", roll.sides);
    item.set("face", roll.face);
    item.set("purpose", std::string(roll.purpose));
    item.set("result", roll.result);
    rolls.call<void>("push", item);
  }
  name.set("rolls", rolls);
  return name;
}

// Races, genders and regions with their captions, command-line words and codes.
val Choices() {
  val choices = val::object();
  const auto isHuman = [](std::uint8_t race) { return race == tald::race::Human; };
  // Norsca's humans have random forenames of their own but no lists to pick from.
  const auto hasLists = [](std::uint8_t region) { return region != tald::region::Norsca; };
  val races = ChoiceList(tald::cli::kRaces, "hasRegion", isHuman);
  // What the two parts of a name are called where one can be rolled again.
  for (int i = 0; i < races["length"].as<int>(); ++i) {
    val parts = val::array();
    const bool words = races[i]["code"].as<int>() == tald::race::WoodElf;
    parts.call<void>("push", std::string(words ? "first word" : "forename"));
    parts.call<void>("push", std::string(words ? "second word" : "surname"));
    races[i].set("parts", parts);
  }
  choices.set("races", races);
  choices.set("genders", ChoiceList(tald::cli::kGenders, nullptr, isHuman));
  choices.set("regions", ChoiceList(tald::cli::kRegions, "canPick", hasLists));
  return choices;
}

// Seeds the dice of a new batch and of the rerolls; false, and nothing
// changed, for a seed tald-names would refuse.
bool StartBatch(const std::string& batchSeed, const std::string& rerollSeed) {
  const auto batch = ParseSeed(batchSeed);
  const auto reroll = ParseSeed(rerollSeed);
  if (!batch || !reroll) {
    return false;
  }
  Session& session = TheSession();
  session.batchDice.emplace(*batch);
  session.rerollDice.emplace(*reroll);
  session.names.clear();
  return true;
}

// The batch's next name, with its rolls.
val NextName(int race, int gender, int region) {
  Session& session = TheSession();
  if (!session.batchDice) {
    return val::null();
  }
  const tald::ScopedRandomSource use(*session.batchDice);
  const auto r = static_cast<tald::RaceIndex>(race);
  const auto g = static_cast<tald::GenderIndex>(gender);
  const auto c = static_cast<tald::RegionCode>(region);
  session.names.push_back({r, g, c, tald::RollNameParts(r, g, c)});
  return Describe(session.names.size() - 1);
}

// Rolls the forename or the surname of a name of this batch anew.
val Reroll(double id, const std::string& part) {
  Session& session = TheSession();
  if (!session.rerollDice || id < 0 || id >= static_cast<double>(session.names.size())) {
    return val::null();
  }
  ShownName& shown = session.names[static_cast<std::size_t>(id)];
  const tald::ScopedRandomSource use(*session.rerollDice);
  tald::RerollPart(shown.race, shown.gender, shown.region,
                   part == "forename" ? NamePart::Forename : NamePart::Surname, shown.parts);
  return Describe(static_cast<std::size_t>(id));
}

val ListOf(const tald::NameList& list) {
  val entries = val::array();
  for (int position = 1; position <= list.Count(); ++position) {
    entries.call<void>("push", list[position]);
  }
  return entries;
}

// The lists Pick a Name offers: the region's forenames of the gender, its surnames.
val Forenames(int gender, int region) {
  return ListOf(tald::ListsOfRegion(static_cast<tald::RegionCode>(region))
                    .Forenames(static_cast<tald::GenderIndex>(gender)));
}

val Surnames(int region) {
  return ListOf(tald::ListsOfRegion(static_cast<tald::RegionCode>(region)).surnames);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tald_core) {
  tald::FillNameLists();
  emscripten::function("choices", &Choices);
  emscripten::function("startBatch", &StartBatch);
  emscripten::function("nextName", &NextName);
  emscripten::function("reroll", &Reroll);
  emscripten::function("forenames", &Forenames);
  emscripten::function("surnames", &Surnames);
}
