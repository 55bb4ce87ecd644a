/*
 * Turns observed counts into pass or fail verdicts. Two expansions of the incomplete gamma
 * function give the chi-square tail, and bisection on the tails gives critical values. The
 * binomial check instead sums its terms directly. RowTally holds the state of a test: rows are
 * added with their faces, draws are then counted, and Check compares the two, so the rows should
 * be complete before the totals are read. Each verdict carries its figures as text whether it
 * passes or not.
 */
#include "support/Odds.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tald::testing {

namespace {

// Relative change at which both gamma expansions stop. It lies a little above a double's rounding
// step of about 2.2e-16, so the loops can reach it.
constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 100000;

// The logarithm of x^a e^-x / Gamma(a), the factor both expansions share. Taken apart, Gamma(a)
// overflows a double from about a = 172.
double LogPrefactor(double a, double x) { return -x + a * std::log(x) - std::lgamma(a); }

// P(a, x) by its power series; converges quickly for x < a + 1.
double LowerGammaSeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < kMaxTerms; ++n) {
    // Each term comes from the one before. For a = 1, x = 1 the terms 1, 1/2, 1/6 add up to e - 1,
    // and the prefactor 1/e makes it 0.632.
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < std::abs(sum) * kEpsilon) {
      break;
    }
  }
  return sum * std::exp(LogPrefactor(a, x));
}

// Q(a, x) by its continued fraction (modified Lentz); converges quickly for
// x >= a + 1, which is where the tails that decide a test lie.
double UpperGammaFraction(double a, double x) {
  // Stands in for a zero denominator, and is large enough that its reciprocal is still finite.
  constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    // For a = 1, x = 2, h starts at 1/2 and the first an is zero, so step is 1 and the loop ends:
    // 2e^-2 times 1/2 gives e^-2, about 0.135.
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::abs(d) < kTiny) {
      d = kTiny;
    }
    c = b + an / c;
    if (std::abs(c) < kTiny) {
      c = kTiny;
    }
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1.0) < kEpsilon) {
      break;
    }
  }
  return std::exp(LogPrefactor(a, x)) * h;
}

double UpperRegularisedGamma(double a, double x) {
  // Answered before either expansion, as both take the logarithm of x.
  if (x <= 0) {
    return 1.0;
  }
  return x < a + 1.0 ? 1.0 - LowerGammaSeries(a, x) : UpperGammaFraction(a, x);
}

double LogBinomialTerm(std::int64_t k, std::int64_t n, double p) {
  const auto kk = static_cast<double>(k);
  const auto nn = static_cast<double>(n);
  // Summed as logarithms because the factorials overflow long before the term itself matters;
  // log1p keeps the digits of 1 - p when p is small. p must lie strictly between 0 and 1.
  return std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1) + kk * std::log(p) +
         (nn - kk) * std::log1p(-p);
}

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string Number(double value) { return Format("%.6g", value); }

}  // namespace

double ChiSquareUpperTail(double x, double degrees) {
  return UpperRegularisedGamma(degrees / 2.0, x / 2.0);
}

double ChiSquareCritical(double degrees, double alpha) {
  // The tail falls with x; the upper end lies far beyond any critical value
  // of interest (the mean plus a hundred standard deviations).
  double low = 0;
  double high = degrees + 100.0 * std::sqrt(2.0 * degrees) + 100.0;
  // Two hundred halvings narrow the range to the limit of a double, so no tolerance is needed. For
  // 2 degrees at 0.05 the range starts as 0 to 302 and closes on about 5.99.
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2.0;
    (ChiSquareUpperTail(middle, degrees) > alpha ? low : high) = middle;
  }
  return (low + high) / 2.0;
}

double NormalCritical(double alpha) {
  // Only the positive half is searched, since erfc(z / sqrt 2) already counts both tails. An alpha
  // of 0.05 gives about 1.96.
  double low = 0;
  double high = 40;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2.0;
    (std::erfc(middle / std::sqrt(2.0)) > alpha ? low : high) = middle;
  }
  return (low + high) / 2.0;
}

double BinomialTwoSided(std::int64_t k, std::int64_t n, double p) {
  assert(0 < p && p < 1 && 0 <= k && k <= n);
  // Every term is positive, so a plain sum loses nothing at the few digits a
  // p-value needs.
  double below = 0;
  double above = 0;
  for (std::int64_t i = 0; i <= n; ++i) {
    const double term = std::exp(LogBinomialTerm(i, n, p));
    // k itself belongs to both tails. For k = 1, n = 2, p = 0.5 each tail is 0.75, and the doubled
    // 1.5 is cut to 1.
    if (i <= k) {
      below += term;
    }
    if (i >= k) {
      above += term;
    }
  }
  return std::min(1.0, 2.0 * std::min(below, above));
}

std::int64_t DrawsToTell(double p, double fault, double alpha, double power) {
  const double bound = NormalCritical(alpha);
  // One-sided: the fault's count must clear the bound in all but 1 - power.
  const double margin = NormalCritical(2.0 * (1.0 - power));
  // fault must differ from p, as the gap divides. For p = 0.5, fault = 0.6, alpha = 0.05 and power
  // = 0.9 this is (1.96 * 0.5 + 1.28 * 0.49) / 0.1, about 16.08, whose square rounds up to 259
  // draws.
  const double root = (bound * std::sqrt(p * (1 - p)) + margin * std::sqrt(fault * (1 - fault))) /
                      std::abs(fault - p);
  return static_cast<std::int64_t>(std::ceil(root * root));
}

Verdict CheckRate(std::int64_t hits, std::int64_t draws, double p, double alpha) {
  const double pValue = BinomialTwoSided(hits, draws, p);
  Verdict verdict;
  verdict.ok = pValue >= alpha;
  verdict.detail = std::to_string(hits) + " in " + std::to_string(draws) + " against " +
                   Number(p * static_cast<double>(draws)) +
                   " expected: two-sided p = " + Number(pValue) + ", bound " + Number(alpha);
  return verdict;
}

Verdict CheckIndependence(const std::vector<std::vector<std::int64_t>>& cells, double alpha) {
  const std::size_t rows = cells.size();
  // The first row sets the width, so every row must hold at least that many cells.
  const std::size_t columns = rows == 0 ? 0 : cells.front().size();
  std::vector<double> rowSums(rows, 0);
  std::vector<double> columnSums(columns, 0);
  double total = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      const auto count = static_cast<double>(cells[r][c]);
      rowSums[r] += count;
      columnSums[c] += count;
      total += count;
    }
  }
  double chiSquare = 0;
  double smallest = std::numeric_limits<double>::infinity();
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      // The count that independence predicts from the margins. For rows {10, 20} and {20, 10} each
      // cell expects 15, and four times 25 / 15 gives a chi-square of 6.67, above the 3.84 allowed
      // on one degree at 0.05.
      const double expected = rowSums[r] * columnSums[c] / total;
      smallest = std::min(smallest, expected);
      const double difference = static_cast<double>(cells[r][c]) - expected;
      chiSquare += difference * difference / expected;
    }
  }
  const auto degrees = static_cast<double>((rows - 1) * (columns - 1));
  const double critical = ChiSquareCritical(degrees, alpha);
  Verdict verdict;
  verdict.ok = smallest >= 5 && chiSquare < critical;
  verdict.detail = "chi-square " + Number(chiSquare) + " on " + Number(degrees) +
                   " degrees, critical " + Number(critical) + "; smallest expected cell " +
                   Number(smallest);
  if (smallest < 5) {
    verdict.detail += ": too few draws for the chi-square";
  }
  return verdict;
}

void RowTally::Add(std::string_view text, std::int64_t faces) {
  faces_ += faces;
  if (const auto found = rowOf_.find(text); found != rowOf_.end()) {
    rowFaces_[found->second] += faces;
    return;
  }
  // The size is read before the text is pushed, so it is the new row's index. texts_, rowFaces_
  // and counts_ must grow together, as one index serves all three.
  rowOf_.emplace(std::string(text), texts_.size());
  texts_.emplace_back(text);
  rowFaces_.push_back(faces);
  counts_.push_back(0);
}

std::size_t RowTally::Find(std::string_view text) const {
  const auto found = rowOf_.find(text);
  return found == rowOf_.end() ? Rows() : found->second;
}

void RowTally::Count(std::string_view text) {
  const std::size_t row = Find(text);
  if (row == Rows()) {
    // Strays stay out of draws_, so they don't shift the expected counts. All are counted, but
    // only the first five are kept for the message.
    ++strayCount_;
    if (strays_.size() < 5) {
      strays_.emplace_back(text);
    }
    return;
  }
  CountRow(row);
}

// row must be below Rows(); Count makes sure of that through Find.
void RowTally::CountRow(std::size_t row) {
  ++counts_[row];
  ++draws_;
}

std::int64_t RowTally::DrawsToCatchOneFace(double alpha, double power) const {
  // Needs at least one row. The total of faces is held fixed, so the fault is a chance greater by
  // 1 / faces_, and alpha is split over the rows just as Check splits it.
  const std::int64_t narrowest = *std::min_element(rowFaces_.begin(), rowFaces_.end());
  const auto all = static_cast<double>(faces_);
  return DrawsToTell(static_cast<double>(narrowest) / all, static_cast<double>(narrowest + 1) / all,
                     alpha / static_cast<double>(Rows()), power);
}

Verdict RowTally::Check(double alpha) const {
  const auto draws = static_cast<double>(draws_);
  const auto all = static_cast<double>(faces_);
  const double rowBound = NormalCritical(alpha / static_cast<double>(Rows()));
  double chiSquare = 0;
  double smallest = std::numeric_limits<double>::infinity();
  double worstZ = 0;
  std::size_t worst = 0;
  for (std::size_t row = 0; row < Rows(); ++row) {
    const double chance = static_cast<double>(rowFaces_[row]) / all;
    const double expected = draws * chance;
    const double difference = static_cast<double>(counts_[row]) - expected;
    chiSquare += difference * difference / expected;
    smallest = std::min(smallest, expected);
    // The spread is that of a binomial count. With rows of 4 and 2 faces, 60 draws expect 40 and
    // 20; counts of 46 and 14 give z of about 1.64 and -1.64, and a chi-square of 0.9 + 1.8 = 2.7.
    const double z = difference / std::sqrt(expected * (1 - chance));
    if (std::abs(z) > std::abs(worstZ)) {
      // The sign is kept so that the message shows whether the row came up too often or too
      // seldom.
      worstZ = z;
      worst = row;
    }
  }
  const auto degrees = static_cast<double>(Rows() - 1);
  const double critical = ChiSquareCritical(degrees, alpha);

  Verdict verdict;
  verdict.ok =
      strayCount_ == 0 && smallest >= 5 && chiSquare < critical && std::abs(worstZ) < rowBound;
  verdict.detail = std::to_string(draws_) + " draws over " + std::to_string(Rows()) +
                   " rows: chi-square " + Number(chiSquare) + " on " + Number(degrees) +
                   " degrees, critical " + Number(critical) + "; worst row \"" + texts_[worst] +
                   "\" (" + std::to_string(rowFaces_[worst]) + " of " + std::to_string(faces_) +
                   " faces) drawn " + std::to_string(counts_[worst]) + " times against " +
                   Number(draws * static_cast<double>(rowFaces_[worst]) / all) + ", z " +
                   Format("%.3f", worstZ) + ", bound " + Format("%.3f", rowBound);
  if (smallest < 5) {
    verdict.detail += "; an expected count below 5: too few draws for the chi-square";
  }
  if (strayCount_ != 0) {
    verdict.detail += "; " + std::to_string(strayCount_) + " texts of no row, such as";
    for (const std::string& stray : strays_) {
      verdict.detail += " \"" + stray + "\"";
    }
  }
  return verdict;
}

}  // namespace tald::testing
