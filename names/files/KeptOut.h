#pragma once

// What a batch of names keeps out, and what it says when it cannot: a name it gave already
// (tald-names --unique, the page's No repeats) and the used names (--exclude, the window's Keep
// used names out, the page's Not in the history). tald-names, the window and the page all ask
// here, so the same names give the same verdict and the same message, each in the words of its
// front end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dice/Common.h"
#include "names/JoinedTexts.h"
#include "names/NameSieve.h"
#include "names/files/ReadFromDisk.h"

namespace tald {

// "1 different name", "1936 different names".
std::string CountOf(NameTotal n, std::string_view word);

// How a front end calls the two rules at the start of their messages, and where its used names
// are. A rule called nothing starts a sentence of its own.
struct KeptOutWords {
  std::string noRepeats;  // "--unique"
  std::string usedNames;  // "--exclude", "Used names"
  std::string usedIn;     // the file of used names, "the history"
};

// Whether the names the tables make are counted before the batch: tald-names and the window
// count them and refuse at once what cannot be found; the page rolls what it finds. A count
// that would take too long refuses the batch (tald-names, which promises to find every name),
// or leaves it uncounted (the window).
enum class Counting : std::uint8_t { None, Lenient, Strict };

class KeptOut {
 public:
  // No name twice under `unique`, and none of `used` (none when not given). Throws the
  // UsageError that says why when the tables make no name the batch may give.
  KeptOut(RaceIndex race, GenderIndex gender, RegionCode region, bool unique,
          std::optional<ExcludedNames> used, KeptOutWords words, Counting counting);
  // The same over used names the caller keeps between batches (the window's, read again only
  // when the file changes), shared rather than copied: a campaign's file may hold millions.
  KeptOut(RaceIndex race, GenderIndex gender, RegionCode region, bool unique,
          std::shared_ptr<const ExcludedNames> used, KeptOutWords words, Counting counting);
  KeptOut(const KeptOut&) = delete;
  KeptOut& operator=(const KeptOut&) = delete;

  // Refuses a batch of `count` names without repeats where fewer are left, `asked` saying the
  // count as the front end takes it ("the 12 asked for with -n").
  void RefuseMoreThanLeft(std::uint64_t count, std::string_view asked) const;

  // Whether the name just made is kept; once it says GaveUp it says so on every later call.
  NameSieve::Verdict Judge(std::string_view name) { return sieve_.Judge(name); }
  // Whether a name would be turned down, and a name made apart from the batch's dice (a part
  // rolled again) counted as given.
  bool Taken(std::string_view name) const { return sieve_.Taken(name); }
  void Take(std::string_view name) { sieve_.Take(name); }
  // Whether the name is one of the used names.
  bool Used(std::string_view name) const;

  // Why the batch stopped after GaveUp: the names left are too rare to turn up in all the tries,
  // or, uncounted, tries stopped bringing names. `asked` as for RefuseMoreThanLeft.
  std::string GaveUpMessage(std::string_view asked) const;

  bool Unique() const { return sieve_.Unique(); }
  bool HasUsed() const { return used_ != nullptr; }
  std::size_t Distinct() const { return sieve_.Distinct(); }
  std::uint64_t Tries() const { return sieve_.Tries(); }

 private:
  // `text` after the rule's name, or as a sentence of its own.
  static std::string Said(const std::string& rule, std::string text);
  // " that are not in FILE" after a count of names, or nothing without used names.
  std::string NotUsed(NameTotal names) const;

  std::shared_ptr<const ExcludedNames> used_;
  KeptOutWords words_;
  std::optional<NameTotal> left_;  // the names the tables make less the used ones, if counted
  NameSieve sieve_;
};

}  // namespace tald
