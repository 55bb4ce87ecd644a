#include "names/NearestName.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "names/TablesInForce.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {

// The edits, one character each, that turn `a` into `b`, ignoring the case of ASCII letters.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t swap = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]) ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + swap});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::size_t CommonStart(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && LowerAscii(a[n]) == LowerAscii(b[n])) {
    ++n;
  }
  return n;
}

// Of two names as far off, the one that starts the same way: the region or race a user types
// first is seldom the slip ("NorscaFemaleForenames" is Norsca's table, not Tilea's).
struct Nearest {
  std::string_view name;
  std::string_view best;
  std::size_t bestDistance = 0;
  std::size_t bestStart = 0;

  void Consider(std::string_view candidate) {
    // Only a name of about a table name's length can be a slip for it; and the distance of a
    // long text would take long to work out for nothing.
    const std::size_t gap = name.size() > candidate.size() ? name.size() - candidate.size()
                                                           : candidate.size() - name.size();
    if (gap > candidate.size() / 2) {
      return;
    }
    const std::size_t d = Distance(name, candidate);
    const std::size_t start = CommonStart(name, candidate);
    if (best.empty() || d < bestDistance || (d == bestDistance && start > bestStart)) {
      best = candidate;
      bestDistance = d;
      bestStart = start;
    }
  }
};

Nearest AmongTheCatalogue(std::string_view name) {
  Nearest nearest{name, {}};
  for (const Table& table : catalogue::kTables) {
    nearest.Consider(table.name);
  }
  return nearest;
}

}  // namespace

std::string_view NearestTableName(std::string_view name) { return AmongTheCatalogue(name).best; }

std::string_view NearestTableInForce(std::string_view name) {
  Nearest nearest{name, {}};
  for (const Table* table : TablesInForce()) {
    nearest.Consider(table->name);
  }
  return nearest.best;
}

}  // namespace tald
