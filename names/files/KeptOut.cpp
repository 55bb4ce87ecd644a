/*
 * Works out how many names a batch may still give and words the refusals when that is too few. The
 * constructor counts what the tables make, takes off the used names and sets up the sieve that
 * judges each name. RefuseMoreThanLeft then holds a batch's size against the remainder, and
 * GaveUpMessage explains a batch that stopped early. An unset left_ means nothing was counted: the
 * checks against it are skipped and the messages leave the remainder out.
 */
#include "names/files/KeptOut.h"

#include "names/NameCount.h"
#include "names/Unicode.h"
#include "names/files/UsageError.h"

namespace tald {

std::string CountOf(NameTotal n, std::string_view word) {
  std::string text = CountInWords(n);
  text += ' ';
  text += word;
  if (n != 1) {
    text += 's';
  }
  return text;
}

namespace {

// The names the tables make for the selection, or none when they are not counted.
std::optional<NameTotal> CountOfAll(RaceIndex race, GenderIndex gender, RegionCode region,
                                    Counting counting, const std::string& rule) {
  if (counting == Counting::None) {
    return std::nullopt;
  }
  try {
    return CountRandomNames(race, gender, region);
  } catch (const CountTooLarge& tooLarge) {
    if (counting == Counting::Lenient) {
      // Unset, not zero: a zero would make the constructor refuse the batch as having no name
      // left.
      return std::nullopt;
    }
    throw UsageError(
        rule + ": the different names these tables make cannot be counted: " + tooLarge.what());
  }
}

}  // namespace

KeptOut::KeptOut(RaceIndex race, GenderIndex gender, RegionCode region, bool unique,
                 std::optional<ExcludedNames> used, KeptOutWords words, Counting counting)
    : KeptOut(race, gender, region, unique,
              used ? std::make_shared<const ExcludedNames>(std::move(*used)) : nullptr,
              std::move(words), counting) {}

// The members are initialised in the order the class declares them, and that order matters: left_
// takes its rule from words_, and sieve_ reads both used_ and left_. The sieve is given a pointer
// into *used_, which the shared pointer keeps alive for as long as this object lives.
KeptOut::KeptOut(RaceIndex race, GenderIndex gender, RegionCode region, bool unique,
                 std::shared_ptr<const ExcludedNames> used, KeptOutWords words, Counting counting)
    : used_(std::move(used)),
      words_(std::move(words)),
      left_(
          CountOfAll(race, gender, region, counting, unique ? words_.noRepeats : words_.usedNames)),
      sieve_(unique, used_ ? &used_->names : nullptr,
             left_ ? NameSieve::Patience::FullBudget : NameSieve::Patience::UntilStalled) {
  if (!left_) {
    return;
  }
  const NameTotal all = *left_;
  const NameTotal gone = used_ ? used_->makeable : 0;
  // Held at zero when the used names are as many as the tables make or more: 10 made and 12 used
  // leave 0.
  left_ = all > gone ? all - gone : 0;
  // Without repeats, a batch asks for at least one name: RefuseMoreThanLeft says so.
  if (*left_ == 0 && !unique) {
    throw UsageError(Said(words_.usedNames, "every one of the " + CountOf(all, "different name") +
                                                " the tables can make is in " + words_.usedIn));
  }
}

void KeptOut::RefuseMoreThanLeft(std::uint64_t count, std::string_view asked) const {
  if (!left_ || !sieve_.Unique() || count <= *left_) {
    return;
  }
  throw UsageError(Said(words_.noRepeats, "the tables gave only " +
                                              CountOf(*left_, "different name") + NotUsed(*left_) +
                                              ", every one they can make, fewer than " +
                                              std::string(asked)));
}

bool KeptOut::Used(std::string_view name) const {
  // The lookup is by the composed form, so an accent typed as a separate character does not hide a
  // match.
  return used_ && used_->names.Contains(unicode::Composed(name));
}

std::string KeptOut::GaveUpMessage(std::string_view asked) const {
  const std::string tries = std::to_string(sieve_.Tries());
  if (sieve_.Unique()) {
    const NameTotal found = sieve_.Distinct();
    std::string text = "the tables gave only " + CountOf(found, "different name") + NotUsed(found) +
                       " in " + tries + " tries, fewer than " + std::string(asked);
    if (left_) {
      // With 12 names left and 9 found, the message speaks of the other 3.
      text +=
          "; the " + CountInWords(*left_ - found) + " they can make besides are too rare to find";
    }
    return Said(words_.noRepeats, std::move(text));
  }
  std::string text = tries + " tries gave only names in " + words_.usedIn;
  if (left_) {
    text += "; the " + CountOf(*left_, "name") + " left to make are too rare to find";
  }
  return Said(words_.usedNames, std::move(text));
}

// `text` must not be empty, as its first character is read when there is no rule. Only a to z is
// raised to a capital; another first character stays as it is.
std::string KeptOut::Said(const std::string& rule, std::string text) {
  if (rule.empty()) {
    if (text.front() >= 'a' && text.front() <= 'z') {
      text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
  }
  return rule + ": " + text;
}

std::string KeptOut::NotUsed(NameTotal names) const {
  if (!used_) {
    return {};
  }
  return (names == 1 ? " that is not in " : " that are not in ") + words_.usedIn;
}

}  // namespace tald
