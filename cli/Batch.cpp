#include "cli/Batch.h"

#include <optional>
#include <vector>

#include "cli/Formatters.h"
#include "cli/Foundry.h"
#include "cli/RollPlan.h"
#include "cli/SeenNames.h"
#include "cli/TableFiles.h"
#include "names/Catalogue.h"
#include "dice/Dice.h"
#include "names/Name.h"
#include "names/NameCount.h"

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

// Standard error, where --rolls writes. Its reader may go away while the names are still wanted
// (`2>&1 >names.txt | head -1`): then the rolls stop and the names go on.
class RollWriter final : public Output {
 public:
  explicit RollWriter(Output& out) : out_(out) {}

  bool Open() const { return !closed_; }

  void Write(std::string_view text) override {
    if (closed_) {
      return;
    }
    try {
      out_.Write(text);
    } catch (const OutputClosed&) {
      closed_ = true;
    }
  }

  void Flush() override {
    if (closed_) {
      return;
    }
    try {
      out_.Flush();
    } catch (const OutputClosed&) {
      closed_ = true;
    }
  }

 private:
  Output& out_;
  bool closed_ = false;
};

// Tries without a new name before --unique gives up: enough that the tables' last unseen
// names still turn up, short of the full budget when the tables have run dry.
std::uint64_t StallLimit(std::size_t distinct) { return 10'000 + 20 * std::uint64_t{distinct}; }

// All the tries a --unique batch may take, whatever its size: some seconds' work, which finds
// 3.99 of the 4.1 million Wood Elf names. Their rarest come up once in a hundred million tries,
// so a batch that wants nearly every one could otherwise run for many minutes.
constexpr std::uint64_t kMaxUniqueTries = 20'000'000;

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

void WriteNames(const NameRequest& request, Output& out, Output& rollsOut) {
  if (request.race == race::Human) {
    FillNameLists();
  }
  std::optional<ExcludedNames> excluded;
  // " that are not in FILE", for the messages of a batch with names to leave out.
  std::string notExcluded;
  if (request.exclude) {
    excluded = ReadNameFile(*request.exclude,
                            MakeableNames(request.race, request.gender, request.region));
    notExcluded = " that are not in " + *request.exclude;
  }
  if (request.unique || excluded) {
    const std::uint64_t all = CountRandomNames(request.race, request.gender, request.region);
    const std::uint64_t gone = excluded ? excluded->makeable : 0;
    const std::uint64_t available = all > gone ? all - gone : 0;
    if (request.unique && request.count > available) {
      throw UsageError("--unique: the tables gave only " + Plural(available, "different name") +
                       notExcluded + ", every one they can make, fewer than the " +
                       std::to_string(request.count) + " asked for with -n");
    }
    if (available == 0) {
      throw UsageError("--exclude: every one of the " + Plural(all, "different name") +
                       " the tables can make is in " + *request.exclude);
    }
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
  if (!scripted && !request.unique && !excluded && !request.showRolls && !recordRolls) {
    StreamPlainNames(maker, request.count, out);
    return;
  }

  // The user's own dice may not make the batch, and --unique or --exclude may not find enough
  // names: such a batch is written only when it is complete.
  RollWriter rolls(rollsOut);
  const bool holdBack = request.dice.has_value() || request.unique || excluded.has_value();
  HeldOutput heldNames;
  HeldOutput heldRolls;
  Output& namesTo = holdBack ? static_cast<Output&>(heldNames) : out;
  Output& rollsTo = holdBack ? static_cast<Output&>(heldRolls) : rolls;

  // The name and its rolls live across the batch, so their memory is reused name after name.
  NameRecord record;
  record.name.reserve(64);
  std::string text;
  text.reserve(kBlockSize + 4096);
  std::string rollText;
  // The rolls of the name being made, for --rolls: a name that --unique turns down takes its
  // rolls with it, so they are only put into words once the name is kept.
  struct ShownRoll {
    std::int32_t count;
    std::int32_t sides;
    std::int32_t total;
  };
  std::vector<ShownRoll> nameRolls;
  std::optional<ScopedRollObserver> watch;
  if (recordRolls || request.showRolls) {
    watch.emplace([&](std::int32_t count, std::int32_t sides, std::int32_t total) {
      if (recordRolls) {
        record.rolls.push_back({sides, total});
      }
      if (request.showRolls && rolls.Open()) {
        nameRolls.push_back({count, sides, total});
      }
    });
  }
  const auto writeBlocks = [&] {
    rollsTo.Write(rollText);
    rollText.clear();
    namesTo.Write(text);
    text.clear();
  };

  SeenNames seen;
  std::uint64_t tries = 0;
  std::uint64_t triesSinceNew = 0;

  AppendNamesStart(request, text);
  for (std::uint32_t made = 0; made < request.count;) {
    if (request.unique && (tries >= kMaxUniqueTries || triesSinceNew >= StallLimit(seen.Size()))) {
      throw UsageError("--unique: the tables gave only " + Plural(seen.Size(), "different name") +
                       notExcluded + " in " + std::to_string(tries) + " tries, fewer than the " +
                       std::to_string(request.count) + " asked for with -n");
    }
    if (excluded && triesSinceNew >= StallLimit(0)) {
      throw UsageError("--exclude: " + std::to_string(triesSinceNew) +
                       " tries in a row gave only names in " + *request.exclude +
                       "; the few names left are too rare to find");
    }
    record.rolls.clear();
    nameRolls.clear();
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
    if (excluded && excluded->names.Contains(record.name)) {
      // Made again with new rolls; the rolls of this one go with it.
      ++tries;
      ++triesSinceNew;
      continue;
    }
    if (request.unique) {
      ++tries;
      if (!seen.Insert(record.name)) {
        ++triesSinceNew;
        continue;
      }
      triesSinceNew = 0;
    }
    for (const ShownRoll& roll : nameRolls) {
      rollText += DiceRollMessage(roll.count, roll.sides, roll.total);
      rollText += '\n';
    }
    record.mother = maker.mother.Forename;
    record.father = maker.father.Forename;
    AppendName(request, record, made == 0, text);
    ++made;
    if (text.size() >= kBlockSize || rollText.size() >= kBlockSize) {
      writeBlocks();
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
  writeBlocks();
  if (holdBack) {
    heldRolls.SendTo(rolls);
    heldNames.SendTo(out);
  }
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
  if (request.format == Format::Foundry) {
    AppendFoundryTables(chosen, text);
  } else if (request.format == Format::Json) {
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
