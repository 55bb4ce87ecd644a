// The statistics behind the odds tests, against closed forms that share no
// code with them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/Odds.h"

namespace tald::testing {
namespace {

// For an even number of degrees 2m the chi-square tail is a Poisson sum:
// Q(m, x/2) = exp(-x/2) * sum over i < m of (x/2)^i / i!.
double EvenDegreesTail(double x, int degrees) {
  const double half = x / 2;
  double sum = 0;
  for (int i = 0; i < degrees / 2; ++i) {
    sum += std::exp(-half + i * std::log(half) - std::lgamma(i + 1.0));
  }
  return sum;
}

TEST(OddsHelpers, ChiSquareTailMatchesItsClosedForms) {
  for (const int degrees : {2, 10, 44, 100, 530, 998}) {
    SCOPED_TRACE(degrees);
    const double spread = std::sqrt(2.0 * degrees);
    // Below, at and above the mean, out to the far tail where tests decide.
    for (const double x : {degrees / 2.0, degrees - spread / 2, degrees + 1.0, degrees + 4 * spread,
                           degrees + 8 * spread}) {
      const double expected = EvenDegreesTail(x, degrees);
      EXPECT_NEAR(ChiSquareUpperTail(x, degrees), expected, 1e-12 + 1e-9 * expected) << x;
    }
  }
  // One degree: the square of a standard normal variable.
  for (const double x : {0.5, 1.0, 4.0, 15.0, 30.0}) {
    const double expected = std::erfc(std::sqrt(x / 2));
    EXPECT_NEAR(ChiSquareUpperTail(x, 1), expected, 1e-12 + 1e-9 * expected) << x;
  }
}

TEST(OddsHelpers, CriticalValuesInvertTheTails) {
  EXPECT_NEAR(NormalCritical(0.05), 1.959964, 1e-6);
  EXPECT_NEAR(NormalCritical(1e-4), 3.890592, 1e-6);
  // Two degrees: the tail is exp(-x/2), so the bound is -2 ln alpha.
  EXPECT_NEAR(ChiSquareCritical(2, 1e-4), -2 * std::log(1e-4), 1e-9);
  EXPECT_NEAR(ChiSquareCritical(1, 1e-4), std::pow(NormalCritical(1e-4), 2), 1e-9);
  // The bound the raw die's own test uses for 999 degrees.
  EXPECT_NEAR(ChiSquareCritical(999, 1e-4), 1173.9, 0.05);
  for (const double degrees : {3.0, 44.0, 117.0, 529.0}) {
    EXPECT_NEAR(ChiSquareUpperTail(ChiSquareCritical(degrees, 1e-4), degrees), 1e-4, 1e-12);
  }
}

TEST(OddsHelpers, BinomialTailsAreExact) {
  EXPECT_NEAR(BinomialTwoSided(0, 10, 0.5), 2.0 / 1024, 1e-15);
  EXPECT_NEAR(BinomialTwoSided(10, 10, 0.5), 2.0 / 1024, 1e-15);
  EXPECT_NEAR(BinomialTwoSided(9, 10, 0.5), 2.0 * 11 / 1024, 1e-15);
  EXPECT_DOUBLE_EQ(BinomialTwoSided(5, 10, 0.5), 1.0);
  EXPECT_NEAR(BinomialTwoSided(0, 20, 0.1), 2 * std::pow(0.9, 20), 1e-15);
}

TEST(OddsHelpers, TallyMergesATextGivenTwiceAndFailsOnStrays) {
  RowTally tally;
  tally.Add("Ruben", 1);
  tally.Add("Rudolf", 1);
  tally.Add("Rudolf", 1);
  ASSERT_EQ(tally.Rows(), 2U);
  EXPECT_EQ(tally.Faces(), 3);
  EXPECT_EQ(tally.FacesOf(tally.Find("Rudolf")), 2);
  for (int i = 0; i < 100; ++i) {
    tally.Count("Ruben");
    tally.Count("Rudolf");
    tally.Count("Rudolf");
  }
  EXPECT_TRUE(tally.Check(1e-4).ok) << tally.Check(1e-4).detail;
  tally.Count("Rudolph");
  EXPECT_FALSE(tally.Check(1e-4).ok);
  EXPECT_EQ(tally.Draws(), 300);
}

TEST(OddsHelpers, IndependenceFailsOnADependentTable) {
  const std::vector<std::vector<std::int64_t>> independent{{100, 200}, {300, 600}};
  EXPECT_TRUE(CheckIndependence(independent, 1e-4).ok);
  const std::vector<std::vector<std::int64_t>> dependent{{200, 100}, {300, 600}};
  EXPECT_FALSE(CheckIndependence(dependent, 1e-4).ok);
  // Too thin for the chi-square to be trusted.
  const std::vector<std::vector<std::int64_t>> thin{{1, 2}, {3, 6}};
  EXPECT_FALSE(CheckIndependence(thin, 1e-4).ok);
}

}  // namespace
}  // namespace tald::testing
