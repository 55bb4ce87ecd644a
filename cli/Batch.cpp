#include "cli/Batch.h"

#include <optional>
#include <vector>

#include "cli/RollPlan.h"
#include "cli/formats/Formats.h"
#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/NameCount.h"
#include "names/NameSieve.h"
#include "names/Race.h"
#include "names/Unicode.h"
#include "names/files/KeptOut.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"

namespace tald::cli {

namespace {

// Each name as the desktop program's Random Name button makes it, parents and all; the race and
// its tables are looked up once for the batch.
struct NameMaker {
  const NameRequest& request;
  const ChosenRace race{*RaceOf(request.race), request.gender, request.region};
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};

  void Make(std::string& name) { race.MakeName(mother, father, name); }
};

// The most a batch held back until it is complete may write to its temporary file.
constexpr std::uint64_t kMaxHeldBytes = std::uint64_t{1} << 30;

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

// One batch of names, from checking what was asked to the last block written.
class Batch {
 public:
  Batch(const NameRequest& request, Output& out, Output& rollsOut)
      : request_(request),
        out_(out),
        rolls_(rollsOut),
        maker_{request},
        recordRolls_(request.format->showsRolls),
        // The user's own dice may not make the batch, and --unique or --exclude may not find
        // enough names: such a batch is written only when it is complete.
        holdBack_(request.dice.has_value() || request.unique || request.exclude.has_value()) {}

  void Write() {
    KeepOut();
    RefuseMoreThanCanBeHeld();
    RandomSource& source = Source();
    const ScopedRandomSource use(source);
    // The common case, plain names from seeded dice, runs the loop with nothing else in it.
    if (!scripted_ && !keptOut_ && !request_.showRolls && !recordRolls_) {
      Loop<true>();
    } else {
      Loop<false>();
    }
  }

 private:
  // The names left are counted before the search, so it may take every try to find them.
  void KeepOut() {
    if (!request_.unique && !request_.exclude) {
      return;
    }
    std::optional<ExcludedNames> used;
    if (request_.exclude) {
      used = ReadNameFile(*request_.exclude,
                          MakeableNames(request_.race, request_.gender, request_.region));
    }
    keptOut_.emplace(
        request_.race, request_.gender, request_.region, request_.unique, std::move(used),
        KeptOutWords{"--unique", "--exclude", request_.exclude.value_or("")}, Counting::Strict);
    keptOut_->RefuseMoreThanLeft(request_.count, Asked());
  }

  // The count asked for, in the messages of --unique.
  std::string Asked() const {
    return "the " + std::to_string(request_.count) + " asked for with -n";
  }

  // The option that holds the batch back until it is complete, for its messages.
  std::string HoldingOption() const {
    return request_.unique ? "--unique" : request_.exclude ? "--exclude" : "--dice";
  }

  // A batch held back is refused at once when its shortest names would pass what may be held,
  // and stopped where its names do.
  void RefuseMoreThanCanBeHeld() const {
    if (!holdBack_) {
      return;
    }
    const std::uint64_t shortest =
        ShortestRandomName(request_.race, request_.gender, request_.region) + 1;
    if (std::uint64_t{request_.count} * shortest > kMaxHeldBytes) {
      throw UsageError(HoldingOption() + ": " + CountOf(request_.count, "name") + " of at least " +
                       CountOf(shortest, "byte") + " would pass the 1 GiB held until the batch " +
                       "is complete; ask for fewer with -n");
    }
  }

  void CountHeld(std::size_t bytes, std::uint32_t made) {
    held_ += bytes;
    if (held_ > kMaxHeldBytes) {
      throw UsageError(HoldingOption() + ": the " + CountOf(made, "name") +
                       " made so far passed the 1 GiB held until the batch is complete; ask " +
                       "for fewer with -n");
    }
  }

  RandomSource& Source() {
    if (request_.dice) {
      return scripted_.emplace(*request_.dice);
    }
    return seeded_.emplace(request_.seed ? *request_.seed : ClockSeed());
  }

  void WatchRolls(NameRecord& record) {
    if (!recordRolls_ && !request_.showRolls) {
      return;
    }
    watch_.emplace([this, &record](std::int32_t /*count*/, std::int32_t sides, std::int32_t total) {
      if (recordRolls_) {
        record.rolls.push_back({sides, total});
      }
      if (request_.showRolls && rolls_.Open()) {
        nameRolls_.push_back({sides, total});
      }
    });
  }

  Output& NamesTo() { return holdBack_ ? static_cast<Output&>(heldNames_) : out_; }
  Output& RollsTo() { return holdBack_ ? static_cast<Output&>(heldRolls_) : rolls_; }

  // The name of this place in the batch from the user's own dice, or why they do not make it.
  void MakeFromGivenDice(std::uint32_t made, std::string& name) {
    const std::size_t usedBefore = scripted_->Used();
    try {
      maker_.Make(name);
    } catch (const ScriptedRollError& error) {
      const std::size_t index = scripted_->Used() - usedBefore;
      if (error.Exhausted()) {
        throw UsageError(
            DescribeMissingRoll(request_.race, index, error.Sides(), made + 1, request_.count) +
            turnedDown_);
      }
      throw UsageError(DescribeBadFace(request_.race, index, error.Face(), error.Sides(), made + 1,
                                       request_.count));
    }
  }

  // Whether the name just made is kept: never one of --exclude's, and under --unique only a
  // new one.
  bool Kept(const std::string& name) {
    if (!keptOut_) {
      return true;
    }
    switch (keptOut_->Judge(name)) {
      case NameSieve::Verdict::Kept:
        turnedDown_.clear();
        return true;
      case NameSieve::Verdict::TurnedDown:
        // A name turned down is made again, with new rolls; the user's own dice must then say
        // what to make in its place, and are told why.
        if (scripted_ && keptOut_->Used(name)) {
          turnedDown_ = " ('" + name + "' is in " + *request_.exclude + ", so it was rolled again)";
        }
        return false;
      case NameSieve::Verdict::GaveUp:
        break;
    }
    throw UsageError(keptOut_->GaveUpMessage(Asked()));
  }

  void AppendKept(std::uint32_t made, NameRecord& record, std::string& text) {
    for (const DieRoll& roll : nameRolls_) {
      rollText_ += DiceRollMessage(1, roll.sides, roll.face);
      rollText_ += '\n';
    }
    record.mother = maker_.mother.Forename;
    record.father = maker_.father.Forename;
    request_.format->name(request_, record, made == 0, text);
  }

  void WriteBlocks(std::string& text, std::uint32_t made) {
    if (holdBack_) {
      CountHeld(text.size() + rollText_.size(), made);
    }
    if (!rollText_.empty()) {
      RollsTo().Write(rollText_);
      rollText_.clear();
    }
    NamesTo().Write(text);
    text.clear();
  }

  void RefuseLeftOverDice() const {
    if (scripted_ && scripted_->Remaining() > 0) {
      throw UsageError("--dice: " + CountOf(scripted_->Remaining(), "roll") + " left over (" +
                       (request_.count == 1 ? std::string("the name")
                                            : "the " + CountOf(request_.count, "name")) +
                       " used " + std::to_string(scripted_->Used()) + " of the " +
                       std::to_string(request_.dice->size()) + " given)");
    }
  }

  // The one loop of every batch. Plain, it is a name, a line break and a block written whenever
  // one is full; otherwise each name may come from given dice, be turned down by --unique, and
  // bring its rolls.
  template <bool Plain>
  void Loop() {
    // The name and its rolls live across the batch, so their memory is reused name after name;
    // held here rather than in the batch, so the compiler keeps them at hand.
    NameRecord record;
    record.name.reserve(64);
    std::string text;
    text.reserve(kBlockSize + 4096);
    if constexpr (!Plain) {
      WatchRolls(record);
      request_.format->start(request_, text);
    }
    for (std::uint32_t made = 0; made < request_.count;) {
      if constexpr (Plain) {
        maker_.Make(record.name);
        text += record.name;
        text += '\n';
      } else {
        record.rolls.clear();
        nameRolls_.clear();
        if (scripted_) {
          MakeFromGivenDice(made, record.name);
        } else {
          maker_.Make(record.name);
        }
        if (!Kept(record.name)) {
          continue;
        }
        AppendKept(made, record, text);
      }
      ++made;
      if (text.size() >= kBlockSize || rollText_.size() >= kBlockSize) {
        WriteBlocks(text, made);
      }
    }
    if constexpr (!Plain) {
      RefuseLeftOverDice();
      request_.format->end(request_, text);
    }
    WriteBlocks(text, request_.count);
    if constexpr (!Plain) {
      if (holdBack_) {
        heldRolls_.SendTo(rolls_);
        heldNames_.SendTo(out_);
      }
      rolls_.Flush();
    }
    out_.Flush();
  }

  const NameRequest& request_;
  Output& out_;
  RollWriter rolls_;
  NameMaker maker_;
  const bool recordRolls_;
  const bool holdBack_;
  std::optional<SeededSource> seeded_;
  std::optional<ScriptedRolls> scripted_;
  std::optional<ScopedRollObserver> watch_;
  HeldOutput heldNames_;
  HeldOutput heldRolls_;
  // The rolls of a name, kept until --unique has taken the name: a name turned down takes its
  // rolls with it, so they are only put into words once it is kept.
  std::vector<DieRoll> nameRolls_;
  std::string rollText_;
  std::optional<KeptOut> keptOut_;  // under --unique or --exclude
  std::uint64_t held_ = 0;          // the bytes held back so far
  std::string turnedDown_;          // why the last name was rolled again, for --dice's messages
};

}  // namespace

void WriteNames(const NameRequest& request, Output& out, Output& rolls) {
  if (RaceOf(request.race)->ReadsLists()) {
    FillNameLists();
  }
  Batch(request, out, rolls).Write();
}

}  // namespace tald::cli
