#pragma once

// Statistics for testing the odds of the name tables: tail chances and
// critical values worked out here rather than copied from printed tables, a
// tally of drawn texts against the faces each row holds, and the checks run
// on it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tald::testing {

// The chance that a chi-square variable of `degrees` degrees of freedom is x
// or more: the regularised upper incomplete gamma function Q(degrees/2, x/2).
double ChiSquareUpperTail(double x, double degrees);

// The value that a chi-square variable of `degrees` degrees of freedom
// exceeds with chance alpha: ChiSquareUpperTail inverted by bisection.
double ChiSquareCritical(double degrees, double alpha);

// The |z| that a standard normal variable exceeds with chance alpha, both
// tails together.
double NormalCritical(double alpha);

// The exact two-sided binomial p-value of k hits in n draws of chance p:
// twice the smaller tail, at most 1.
double BinomialTwoSided(std::int64_t k, std::int64_t n, double p);

// How many draws a two-sided bound at `alpha` on a count of chance p needs to
// catch a chance of `fault` instead with chance `power` (normal approximation).
std::int64_t DrawsToTell(double p, double fault, double alpha, double power);

// What a check found; `detail` says why, pass or fail.
struct Verdict {
  bool ok = false;
  std::string detail;
};

// Hits against a chance p: an exact binomial bound at alpha.
Verdict CheckRate(std::int64_t hits, std::int64_t draws, double p, double alpha);

// Independence of the two classifications of a contingency table of counts
// (rows by columns): Pearson's chi-square on (r - 1)(c - 1) degrees. Every
// expected cell must be 5 or more, or the verdict fails as too few draws.
Verdict CheckIndependence(const std::vector<std::vector<std::int64_t>>& cells, double alpha);

// Counts drawn texts against the faces of the die that each row of a table
// holds. A text given twice is one row whose faces add up: the text alone
// cannot tell which of its rows was rolled.
class RowTally {
 public:
  void Add(std::string_view text, std::int64_t faces);

  std::size_t Rows() const { return texts_.size(); }
  std::int64_t Faces() const { return faces_; }
  std::int64_t FacesOf(std::size_t row) const { return rowFaces_[row]; }
  std::int64_t Draws() const { return draws_; }
  std::int64_t CountOf(std::size_t row) const { return counts_[row]; }

  // The row of a text; Rows() when no row holds it.
  std::size_t Find(std::string_view text) const;
  bool Holds(std::string_view text) const { return Find(text) != Rows(); }

  // One draw of `text`; a text of no row is kept aside and fails the check.
  void Count(std::string_view text);
  void CountRow(std::size_t row);

  // The draws the per-row bound needs to catch the narrowest row holding one
  // face more than it should, with chance `power`. Holding one face fewer is
  // caught more surely still, the count's spread being smaller.
  std::int64_t DrawsToCatchOneFace(double alpha, double power) const;

  // Pearson's chi-square on Rows() - 1 degrees at alpha, and every row's z
  // against a bound Bonferroni-corrected over the rows (family-wise alpha),
  // which catches one heavy or light row that the chi-square spreads over
  // many degrees. Fails too on a text of no row, and on an expected count
  // below 5, where the chi-square is no longer to be trusted.
  Verdict Check(double alpha) const;

 private:
  std::vector<std::string> texts_;
  std::vector<std::int64_t> rowFaces_;
  std::vector<std::int64_t> counts_;
  std::map<std::string, std::size_t, std::less<>> rowOf_;
  std::vector<std::string> strays_;
  std::int64_t strayCount_ = 0;
  std::int64_t faces_ = 0;
  std::int64_t draws_ = 0;
};

}  // namespace tald::testing
