#include "cli/Batch.h"

#include <optional>
#include <unordered_set>

#include "cli/Formatters.h"
#include "cli/RollPlan.h"
#include "names/Catalogue.h"
#include "dice/Dice.h"
#include "names/Name.h"

namespace tald::cli {

namespace {

// Each name as the desktop program's Random Name button makes it, parents and all.
struct NameMaker {
  const NameRequest& request;
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};

  void Make(std::string& name) {
    RollRandomName(request.race, request.gender, request.region, mother, father, name);
  }
};

std::string Plural(std::size_t n, std::string_view word) {
  std::string text = std::to_string(n);
  text += ' ';
  text += word;
  if (n != 1) {
    text += 's';
  }
  return text;
}

// Tries without a new name before --unique gives up: enough that the tables' last unseen
// names still turn up, short of the full budget when the tables have run dry.
std::uint64_t StallLimit(std::size_t distinct) { return 10'000 + 20 * std::uint64_t{distinct}; }

// The common case, plain names from seeded dice, kept to the bare loop: a name, a line break,
// and a block written whenever one is full.
void StreamPlainNames(NameMaker& maker, std::uint32_t count, Output& out) {
  std::string name;
  name.reserve(64);
  std::string text;
  text.reserve(kBlockSize + 256);
  for (std::uint32_t made = 0; made < count; ++made) {
    maker.Make(name);
    text += name;
    text += '\n';
    if (text.size() >= kBlockSize) {
      out.Write(text);
      text.clear();
    }
  }
  out.Write(text);
  out.Flush();
}

}  // namespace

void WriteNames(const NameRequest& request, Output& out, Output& rolls) {
  if (request.race == race::Human) {
    FillNameLists();
  }
  std::optional<SeededSource> seeded;
  std::optional<ScriptedRolls> scripted;
  RandomSource* source = nullptr;
  if (request.dice) {
    source = &scripted.emplace(*request.dice);
  } else {
    source = &seeded.emplace(request.seed ? *request.seed : ClockSeed());
  }
  const ScopedRandomSource use(*source);
  NameMaker maker{request};
  const bool recordRolls = FormatShowsRolls(request.format);
  if (!scripted && !request.unique && !request.showRolls && !recordRolls) {
    StreamPlainNames(maker, request.count, out);
    return;
  }

  // The name and its rolls live across the batch, so their memory is reused name after name.
  NameRecord record;
  record.name.reserve(64);
  std::string text;
  text.reserve(kBlockSize + 4096);
  std::string rollText;
  std::optional<ScopedRollObserver> watch;
  if (recordRolls || request.showRolls) {
    watch.emplace([&](std::int32_t count, std::int32_t sides, std::int32_t total) {
      if (recordRolls) {
        record.rolls.push_back({sides, total});
      }
      if (request.showRolls) {
        rollText += DiceRollMessage(count, sides, total);
        rollText += '\n';
      }
    });
  }
  // The user's own dice may not make the batch, and --unique may not find enough names: such a
  // batch is written only when it is complete.
  const bool holdBack = request.dice.has_value() || request.unique;
  const auto writeOut = [&] {
    rolls.Write(rollText);
    rollText.clear();
    out.Write(text);
    text.clear();
  };

  std::unordered_set<std::string> seen;
  const std::uint64_t maxTries = std::uint64_t{request.count} * 100 + 10'000;
  std::uint64_t tries = 0;
  std::uint64_t triesSinceNew = 0;

  AppendNamesStart(request, text);
  for (std::uint32_t made = 0; made < request.count;) {
    if (request.unique && (tries >= maxTries || triesSinceNew >= StallLimit(seen.size()))) {
      throw UsageError("--unique: the tables gave only " + Plural(seen.size(), "different name") +
                       " in " + std::to_string(tries) + " tries, fewer than the " +
                       std::to_string(request.count) + " asked for with -n");
    }
    record.rolls.clear();
    if (scripted) {
      const std::size_t usedBefore = scripted->Used();
      try {
        maker.Make(record.name);
      } catch (const ScriptedRollError& error) {
        const std::size_t index = scripted->Used() - usedBefore;
        if (error.Exhausted()) {
          throw UsageError(
              DescribeMissingRoll(request.race, index, error.Sides(), made + 1, request.count));
        }
        throw UsageError(DescribeBadFace(request.race, index, error.Face(), error.Sides(), made + 1,
                                         request.count));
      }
    } else {
      maker.Make(record.name);
    }
    if (request.unique) {
      ++tries;
      if (!seen.insert(record.name).second) {
        ++triesSinceNew;
        continue;
      }
      triesSinceNew = 0;
    }
    record.mother = maker.mother.Forename;
    record.father = maker.father.Forename;
    AppendName(request, record, made == 0, text);
    ++made;
    if (!holdBack && text.size() >= kBlockSize) {
      writeOut();
    }
  }
  if (scripted && scripted->Remaining() > 0) {
    throw UsageError(
        "--dice: " + Plural(scripted->Remaining(), "roll") + " left over (" +
        (request.count == 1 ? std::string("the name") : "the " + Plural(request.count, "name")) +
        " used " + std::to_string(scripted->Used()) + " of the " +
        std::to_string(request.dice->size()) + " given)");
  }
  AppendNamesEnd(request, text);
  writeOut();
  rolls.Flush();
  out.Flush();
}

void WriteTables(const TablesRequest& request, Output& out) {
  FillNameLists();
  std::vector<const Table*> chosen;
  for (const std::string& name : request.names) {
    const Table* table = FindTable(name);
    if (table == nullptr) {
      throw UsageError("tables: there is no table or list named '" + name +
                       "'; 'tald-names tables' lists them");
    }
    chosen.push_back(table);
  }
  if (request.names.empty()) {
    for (const Table& table : Tables()) {
      chosen.push_back(&table);
    }
  }
  std::string text;
  if (request.format == Format::Json) {
    AppendTablesJson(chosen, text);
  } else if (request.names.empty()) {
    AppendTableNames(Tables(), text);
  } else {
    AppendTablesText(chosen, text);
  }
  out.Write(text);
  out.Flush();
}

}  // namespace tald::cli
