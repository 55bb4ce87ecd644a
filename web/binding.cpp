// The name core as the page sees it: a few C functions that answer in JSON, so that a whole
// batch crosses from WebAssembly to the page in one string.
//
// The user's own tables come to the core as the text of their files, and are read and checked
// by the reader tald-names uses, with its messages; while they are in force every answer is of
// them, exactly as tald-names --tables gives it.
//
// The page rolls a batch from one seed, name after name, exactly as tald-names does with
// --seed; rolling a part again draws on dice of its own, so the batch's dice go on undisturbed
// and "More" still gives the names that follow in tald-names -n.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Request.h"
#include "cli/formats/Formats.h"
#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/HumanLists.h"
#include "names/JsonText.h"
#include "names/NameCount.h"
#include "names/NameParts.h"
#include "names/NameSieve.h"
#include "names/Race.h"
#include "names/TextLines.h"
#include "names/files/KeptOut.h"
#include "names/files/OwnTables.h"
#include "names/files/UsageError.h"

namespace {

using tald::NamePart;
using tald::NameParts;
using tald::SeededSource;

struct ShownName {
  tald::RaceIndex race;
  tald::GenderIndex gender;
  tald::RegionCode region;
  NameParts parts;
};

// A batch without repeats, or without the names of the history, as tald-names --unique and
// --exclude make it.
struct Sieve {
  bool ranDry = false;
  std::optional<tald::KeptOut> rule;
};

struct Session {
  std::optional<tald::OwnTables> ownTables;  // made when the page first brings tables
  std::optional<SeededSource> batchDice;
  std::optional<SeededSource> rerollDice;
  std::vector<ShownName> names;
  std::optional<Sieve> sieve;
  std::string answer;  // the last answer, read by the page before its next call
};

Session& TheSession() {
  static Session session = [] {
    tald::FillNameLists();
    return Session{};
  }();
  return session;
}

// Names are UTF-8 and may hold double quotes (nicknames).
void AppendJson(std::string& out, std::string_view text) { tald::AppendJsonString(text, out); }

void AppendField(std::string& out, std::string_view key, std::string_view text) {
  AppendJson(out, key);
  out += ':';
  AppendJson(out, text);
}

void AppendField(std::string& out, std::string_view key, long long number) {
  AppendJson(out, key);
  out += ':';
  out += std::to_string(number);
}

void AppendField(std::string& out, std::string_view key, bool flag) {
  AppendJson(out, key);
  out += flag ? ":true" : ":false";
}

void AppendChoice(std::string& out, const tald::Choice& choice) {
  if (out.back() != '[') {
    out += ',';
  }
  out += '{';
  AppendField(out, "word", choice.word);
  out += ',';
  AppendField(out, "caption", choice.caption);
  out += ',';
  AppendField(out, "code", static_cast<long long>(choice.code));
}

// Each race with whether it has regions (and Pick a Name), the genders it takes (a race of a
// user's may take one or none), what the two parts of its names are called where one can be
// rolled again, and how its names are made.
void AppendRaces(std::string& out) {
  out += '[';
  for (const tald::Race* race : tald::AllRaces()) {
    AppendChoice(out, race->choice);
    out += ',';
    AppendField(out, "hasRegion", race->hasRegions);
    out += ',';
    AppendField(out, "own", race->own != nullptr);
    out += ',';
    AppendField(out, "how", race->how);
    out += R"(,"genders":[)";
    for (const tald::Choice& gender : tald::Genders()) {
      if (race->HasGender(gender.code)) {
        if (out.back() != '[') {
          out += ',';
        }
        AppendJson(out, gender.word);
      }
    }
    out += ']';
    out += R"(,"parts":[)";
    AppendJson(out, race->partNames[0]);
    out += ',';
    AppendJson(out, race->partNames[1]);
    out += "]}";
  }
  out += ']';
}

// The genders, and the regions with whether each has lists to pick from.
void AppendGenders(std::string& out) {
  out += '[';
  for (const tald::Choice& choice : tald::Genders()) {
    AppendChoice(out, choice);
    out += '}';
  }
  out += ']';
}

void AppendRegions(std::string& out) {
  out += '[';
  for (const tald::Region& region : tald::Regions()) {
    AppendChoice(out, region.choice);
    out += ',';
    AppendField(out, "canPick", region.pickable);
    out += '}';
  }
  out += ']';
}

void AppendName(std::string& out, std::size_t id) {
  const NameParts& parts = TheSession().names[id].parts;
  out += '{';
  AppendField(out, "id", static_cast<long long>(id));
  out += ',';
  AppendField(out, "name", parts.Name());
  out += R"(,"rolls":[)";
  for (const tald::PartRoll& roll : parts.rolls) {
    out += out.back() == '[' ? "{" : ",{";
    AppendField(out, "part",
                std::string_view(roll.part == NamePart::Forename ? "forename" : "surname"));
    out += ',';
    AppendField(out, "sides", static_cast<long long>(roll.sides));
    out += ',';
    AppendField(out, "face", static_cast<long long>(roll.face));
    out += ',';
    AppendField(out, "purpose", roll.purpose);
    out += ',';
    AppendField(out, "result", roll.result);
    out += '}';
  }
  out += "]}";
}

const char* AnswerList(const tald::Table& list) {
  std::string& out = TheSession().answer;
  out = "[";
  for (int position = 1; position <= list.Sides(); ++position) {
    if (position > 1) {
      out += ',';
    }
    AppendJson(out, list.TextOfFace(position));
  }
  out += ']';
  return out.c_str();
}

// A batch of tables that are no longer in force cannot go on, nor its names be rolled again.
void EndBatch(Session& session) {
  session.batchDice.reset();
  session.rerollDice.reset();
  session.names.clear();
  session.sieve.reset();
}

tald::OwnTables& Kept() {
  Session& session = TheSession();
  if (!session.ownTables) {
    session.ownTables.emplace();
  }
  return *session.ownTables;
}

// {"error":null}, or the message that says what is wrong, after a change of the tables that
// was made only when it is sound. A fault of the page's own, not of the file, is a message
// too, about `what` (the file or table): what was in force stays, and the page goes on.
template <typename Change>
const char* AnswerChange(std::string_view what, Change change) {
  Session& session = TheSession();
  std::string& out = session.answer;
  const auto refuse = [&out](const std::string& message) {
    out = "{";
    AppendField(out, "error", message);
    out += '}';
  };
  const std::string failed = std::string(what) + ": the page failed to read it (";
  try {
    change(Kept());
    EndBatch(session);
    out = R"({"error":null})";
  } catch (const tald::UsageError& error) {
    refuse(error.Message());
  } catch (const std::exception& error) {
    refuse(failed + error.what() + "); nothing has changed");
  } catch (...) {
    refuse(failed + "a fault of its own); nothing has changed");
  }
  return out.c_str();
}

std::string_view Bytes(const char* text, std::size_t length) {
  return length == 0 ? std::string_view() : std::string_view(text, length);
}

// Rolls of one part, at most, for a name not yet seen when the batch has no repeats.
constexpr int kRerollTries = 1000;

std::uint64_t Seed(std::uint32_t high, std::uint32_t low) {
  return (std::uint64_t{high} << 32U) | low;
}

}  // namespace

extern "C" {

// {"races":[...],"genders":[...],"regions":[...]}: captions, command-line words and codes.
EMSCRIPTEN_KEEPALIVE const char* tald_choices() {
  std::string& out = TheSession().answer;
  out = R"({"races":)";
  AppendRaces(out);
  out += R"(,"genders":)";
  AppendGenders(out);
  out += R"(,"regions":)";
  AppendRegions(out);
  out += '}';
  return out.c_str();
}

// Seeds the dice of a new batch and of its rerolls; each seed comes as two 32-bit halves.
EMSCRIPTEN_KEEPALIVE void tald_start_batch(std::uint32_t batchHigh, std::uint32_t batchLow,
                                           std::uint32_t rerollHigh, std::uint32_t rerollLow) {
  Session& session = TheSession();
  session.batchDice.emplace(Seed(batchHigh, batchLow));
  session.rerollDice.emplace(Seed(rerollHigh, rerollLow));
  session.names.clear();
  session.sieve.reset();
}

// Makes the batch just started keep no name twice (`unique`), or none of `excluded`, names one
// a line as tald-names prints them: the names of tald-names --unique --exclude FILE, read by its
// reader of such a file, for names of the race, gender and region.
EMSCRIPTEN_KEEPALIVE void tald_sieve_batch(int race, int gender, int region, int unique,
                                           const char* excluded) {
  Session& session = TheSession();
  Sieve& sieve = session.sieve.emplace();
  const auto r = static_cast<tald::RaceIndex>(race);
  const auto g = static_cast<tald::GenderIndex>(gender);
  const auto c = static_cast<tald::RegionCode>(region);
  const std::string_view text = excluded == nullptr ? std::string_view() : excluded;
  std::optional<tald::ExcludedNames> used;
  if (!text.empty() && tald::RaceOf(r) != nullptr) {
    try {
      used = tald::ReadNames("the history", text, tald::MakeableNames(r, g, c));
    } catch (const tald::UsageError&) {
      // Names the page made itself read back; should one not, the batch leaves none out.
    }
  }
  if (unique != 0 || used) {
    sieve.rule.emplace(r, g, c, unique != 0, std::move(used),
                       tald::KeptOutWords{{}, {}, "the history"}, tald::Counting::None);
  }
}

// {"ranDry":false,"distinct":0,"tries":0,"message":""}: whether the batch's sieve has stopped
// finding names it may keep, what it had found then, and what the page says of it, `shown` of
// the `asked` names there.
EMSCRIPTEN_KEEPALIVE const char* tald_sieve_status(int shown, int asked) {
  Session& session = TheSession();
  std::string& out = session.answer;
  const bool active = session.sieve && session.sieve->rule;
  const bool dry = active && session.sieve->ranDry;
  out = "{";
  AppendField(out, "ranDry", dry);
  out += ',';
  AppendField(out, "distinct",
              static_cast<long long>(active ? session.sieve->rule->Distinct() : 0));
  out += ',';
  AppendField(out, "tries", static_cast<long long>(active ? session.sieve->rule->Tries() : 0));
  out += ',';
  AppendField(out, "message",
              dry ? session.sieve->rule->GaveUpMessage("asked for: " + std::to_string(shown) +
                                                       " of " + std::to_string(asked)) +
                        "."
                  : std::string());
  out += '}';
  return out.c_str();
}

// The batch's next `count` names with their rolls, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* tald_next_names(int race, int gender, int region, int count) {
  Session& session = TheSession();
  std::string& out = session.answer;
  out = "[";
  if (session.batchDice) {
    const tald::ScopedRandomSource use(*session.batchDice);
    const auto r = static_cast<tald::RaceIndex>(race);
    const auto g = static_cast<tald::GenderIndex>(gender);
    const auto c = static_cast<tald::RegionCode>(region);
    Sieve* sieve = session.sieve && session.sieve->rule ? &*session.sieve : nullptr;
    for (int kept = 0; kept < count;) {
      if (sieve != nullptr && sieve->ranDry) {
        break;
      }
      NameParts parts = tald::RollNameParts(r, g, c);
      if (sieve != nullptr) {
        const auto verdict = sieve->rule->Judge(parts.Name());
        if (verdict == tald::NameSieve::Verdict::GaveUp) {
          sieve->ranDry = true;
          break;
        }
        if (verdict == tald::NameSieve::Verdict::TurnedDown) {
          continue;
        }
      }
      session.names.push_back({r, g, c, std::move(parts)});
      if (kept > 0) {
        out += ',';
      }
      AppendName(out, session.names.size() - 1);
      ++kept;
    }
  }
  out += ']';
  return out.c_str();
}

// Rolls the forename (part 0) or the surname (part 1) of a name of this batch anew; the name
// as JSON, or null for an id the batch does not have.
EMSCRIPTEN_KEEPALIVE const char* tald_reroll(int id, int part) {
  Session& session = TheSession();
  std::string& out = session.answer;
  if (!session.rerollDice || id < 0 || static_cast<std::size_t>(id) >= session.names.size()) {
    out = "null";
    return out.c_str();
  }
  ShownName& shown = session.names[static_cast<std::size_t>(id)];
  {
    const tald::ScopedRandomSource use(*session.rerollDice);
    const NamePart which = part == 0 ? NamePart::Forename : NamePart::Surname;
    tald::RerollPart(shown.race, shown.gender, shown.region, which, shown.parts);
    // Without repeats a part rolled again gives a name not yet seen either, while one is found
    // in a reasonable number of tries; the part may have few others to give.
    if (session.sieve && session.sieve->rule) {
      tald::KeptOut& rule = *session.sieve->rule;
      for (int tries = 1; tries < kRerollTries && rule.Taken(shown.parts.Name()); ++tries) {
        tald::RerollPart(shown.race, shown.gender, shown.region, which, shown.parts);
      }
      rule.Take(shown.parts.Name());
    }
  }
  out.clear();
  AppendName(out, static_cast<std::size_t>(id));
  return out.c_str();
}

// The lists Pick a Name offers: the region's forenames of the gender, then its surnames.
EMSCRIPTEN_KEEPALIVE const char* tald_forenames(int gender, int region) {
  const tald::Region& lists = tald::RegionOf(static_cast<tald::RegionCode>(region));
  return AnswerList(lists.Forenames(static_cast<tald::GenderIndex>(gender)));
}

EMSCRIPTEN_KEEPALIVE const char* tald_surnames(int region) {
  return AnswerList(*tald::RegionOf(static_cast<tald::RegionCode>(region)).surnames);
}

// ---- The user's own tables ----

// The most a file of tables may hold, in bytes: the page hands over no more of a file than one
// byte past it, enough to be refused as too large.
EMSCRIPTEN_KEEPALIVE std::uint32_t tald_tables_max_bytes() {
  return static_cast<std::uint32_t>(tald::kMaxFileBytes);
}

// Adds the tables and races of a file in the form of tald-names tables --format json, `length`
// bytes at `text` as they are in the file named `file`.
EMSCRIPTEN_KEEPALIVE const char* tald_tables_load_json(const char* file, const char* text,
                                                       std::size_t length) {
  return AnswerChange(file, [&](tald::OwnTables& tables) {
    tables.Load({file, {}}, Bytes(text, length));
  });
}

// One table, one entry a line as in --table NAME=FILE, in place of the table named `table`.
EMSCRIPTEN_KEEPALIVE const char* tald_tables_load_text(const char* file, const char* table,
                                                       const char* text, std::size_t length) {
  return AnswerChange(file, [&](tald::OwnTables& tables) {
    tables.Load({file, table}, Bytes(text, length));
  });
}

EMSCRIPTEN_KEEPALIVE const char* tald_tables_remove_table(const char* name) {
  return AnswerChange(name, [&](tald::OwnTables& tables) { tables.RemoveTable(name); });
}

EMSCRIPTEN_KEEPALIVE const char* tald_tables_remove_race(const char* name) {
  return AnswerChange(name, [&](tald::OwnTables& tables) { tables.RemoveRace(name); });
}

EMSCRIPTEN_KEEPALIVE const char* tald_tables_clear() {
  return AnswerChange("your tables", [](tald::OwnTables& tables) { tables.Clear(); });
}

// {"tables":[{"name","kind","entries","replaces","race"}],"races":[{"word","caption"}]}: what
// is kept, each table with how many entries it has, whether it takes the place of one of ours
// and whether a race of the user's rolls on it.
EMSCRIPTEN_KEEPALIVE const char* tald_tables_kept() {
  Session& session = TheSession();
  std::string& out = session.answer;
  out = R"({"tables":[)";
  if (session.ownTables) {
    for (const tald::OwnTable& kept : session.ownTables->Tables()) {
      const tald::Table& table = *tald::FindTableInForce(kept.name);
      out += out.back() == '[' ? "{" : ",{";
      AppendField(out, "name", table.name);
      out += ',';
      AppendField(out, "kind", tald::KindName(table.kind));
      out += ',';
      AppendField(
          out, "entries",
          static_cast<long long>(table.kind == tald::TableKind::Weighted ? table.rows.size()
                                                                         : table.texts.size()));
      out += ',';
      AppendField(out, "replaces", kept.builtIn != nullptr);
      out += ',';
      AppendField(out, "race", session.ownTables->RolledOnByRace(kept.name));
      out += '}';
    }
  }
  out += R"(],"races":[)";
  for (const tald::Race* race : tald::AllRaces()) {
    if (race->own != nullptr) {
      AppendChoice(out, race->choice);
      out += '}';
    }
  }
  out += "]}";
  return out.c_str();
}

// Every table in force, by name and kind, for the choice of which one a list replaces.
EMSCRIPTEN_KEEPALIVE const char* tald_tables_in_force() {
  std::string& out = TheSession().answer;
  out = "[";
  for (const tald::Table* table : tald::TablesInForce()) {
    out += out.back() == '[' ? "{" : ",{";
    AppendField(out, "name", table->name);
    out += ',';
    AppendField(out, "kind", tald::KindName(table->kind));
    out += '}';
  }
  out += ']';
  return out.c_str();
}

// The entries of the table in force of that name, one a line as the page edits them; plain text,
// not JSON. Empty for a name no table has.
EMSCRIPTEN_KEEPALIVE const char* tald_table_text(const char* name) {
  std::string& out = TheSession().answer;
  const tald::Table* table = tald::FindTableInForce(name);
  out = table == nullptr ? std::string() : tald::OwnTables::TextOf(*table);
  return out.c_str();
}

// The batch in tald-names's format of that word ("text", "csv"), written by tald-names's own
// writer: the bytes tald-names --format gives for the same names, the parents of a race that has
// them among them. Plain text, not JSON; empty for a word no format has.
EMSCRIPTEN_KEEPALIVE const char* tald_export_batch(const char* word, int race, int gender,
                                                   int region) {
  Session& session = TheSession();
  std::string& out = session.answer;
  out.clear();
  const tald::cli::NameFormat* format = tald::cli::FindNameFormat(word);
  if (format == nullptr || tald::RaceOf(static_cast<tald::RaceIndex>(race)) == nullptr) {
    return out.c_str();
  }
  tald::cli::NameRequest request;
  request.race = static_cast<tald::RaceIndex>(race);
  request.gender = static_cast<tald::GenderIndex>(gender);
  request.region = static_cast<tald::RegionCode>(region);
  format->start(request, out);
  for (std::size_t i = 0; i < session.names.size(); ++i) {
    const NameParts& parts = session.names[i].parts;
    tald::cli::NameRecord record{parts.Name(), {}, parts.mother, parts.father};
    for (const tald::PartRoll& roll : parts.rolls) {
      record.rolls.push_back({roll.sides, roll.face});
    }
    format->name(request, record, i == 0, out);
  }
  format->end(request, out);
  return out.c_str();
}

// [{"word","caption","extension","type"}]: tald-names's formats of names, in the order of its
// --help, each with what the page's export of a batch in it is called, and its file.
EMSCRIPTEN_KEEPALIVE const char* tald_name_formats() {
  std::string& out = TheSession().answer;
  out = "[";
  for (const tald::cli::NameFormat* format : tald::cli::NameFormats()) {
    out += out.back() == '[' ? "{" : ",{";
    AppendField(out, "word", format->word);
    out += ',';
    AppendField(out, "caption", format->caption);
    out += ',';
    AppendField(out, "extension", format->extension);
    out += ',';
    AppendField(out, "type", format->mediaType);
    out += '}';
  }
  out += ']';
  return out.c_str();
}

// Names one a line as CSV of one column, "name", each cell by tald-names's rule; plain text.
EMSCRIPTEN_KEEPALIVE const char* tald_csv_names(const char* names) {
  std::string& out = TheSession().answer;
  out = "name\n";
  tald::ForEachLine(names, [&out](std::string_view name) {
    tald::cli::AppendCsvField(name, out);
    out += '\n';
  });
  return out.c_str();
}

// Everything kept as one file that tald-names --tables reads; plain text, not JSON.
EMSCRIPTEN_KEEPALIVE const char* tald_tables_export() {
  Session& session = TheSession();
  session.answer = session.ownTables ? session.ownTables->Json() : std::string();
  return session.answer.c_str();
}

}  // extern "C"
