// Walks the human name lists after they are filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"
#include "names/HumanLists.h"
#include "support/NameText.h"
#include "support/TableFacts.h"

namespace tald {
namespace {

// A list of the catalogue by its name.
const NameList& ListNamed(std::string_view name) { return *FindTable(name)->list; }

using testing::CodePoints;
using testing::IsUpper;

// One catalogue list as the walks below see it. The list is held by reference, so a case reads
// whatever the list holds at that moment, and its address can be compared with that of ListNamed.
// The name is the key into kParticles and labels the failures.
struct ListCase {
  std::string name;
  const NameList& list;
  // The expected number of rows, taken from the table facts and not from the list itself, or -1
  // where there is no fact.
  int count;
};

// The catalogue's lists, each with the count the tests know it by.
std::vector<ListCase> Lists() {
  std::vector<ListCase> lists;
  for (const Table& table : Tables()) {
    // The catalogue holds tables of other kinds too, and the tests here walk numbered lists, so
    // the rest are passed over.
    if (table.kind == TableKind::List) {
      // A list without a fact still gets a case, with the count -1. No list can have that many
      // rows, so HoldTheirCountsWithNoEmptyPosition fails and names the list instead of leaving it
      // out unnoticed.
      const testing::TableFact* fact = testing::FactOf(table.name);
      lists.push_back({std::string(table.name), *table.list,
                       fact == nullptr ? -1 : static_cast<int>(fact->rows)});
    }
  }
  return lists;
}

// Fills the lists once for the whole suite, as its tests only read them. The release at the end
// matters beyond this suite: HumanListLifecycle expects empty positions at its start, also when
// both run in one process.
class HumanLists : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }
};

// Particle words in the order they are tried: the longest first, so that
// "van der Bent" counts as "van der " and not as "van ".
const std::map<std::string, std::vector<std::pair<std::string, int>>> kParticles = {
    {"EmpireSurnames", {{"von ", 16}}},
    {"BretonniaSurnames", {{"De ", 3}, {"du ", 2}, {"la ", 1}, {"Le ", 2}}},
    {"TileaSurnames", {{"De ", 3}, {"Di ", 1}}},
    {"WastelandSurnames",
     {{"van der ", 23},
      {"van den ", 7},
      {"van de ", 18},
      {"van ", 71},
      {"den ", 8},
      {"de ", 26},
      {"ter ", 1},
      {"'t ", 1}}},
};

// Gives the particle an entry starts with, its trailing blank included, or an empty string. The
// size of the result can therefore be cut straight off the entry to reach the word behind it.
std::string ParticleOf(const std::string& listName, const std::string& entry) {
  const auto found = kParticles.find(listName);
  // A list without particles of its own, such as KislevSurnames, never yields one, so a blank in
  // its entries has to belong to a nickname.
  if (found == kParticles.end()) {
    return {};
  }
  // The first match wins, so the order in kParticles decides. "van de Drift" fails "van der " and
  // "van den " and stops at "van de ", before "van " is tried. The blank at the end of each
  // particle keeps "den Boer" from matching "de ", and the comparison heeds case: "De " and "de "
  // are different particles.
  for (const auto& [particle, count] : found->second) {
    if (entry.starts_with(particle)) {
      return particle;
    }
  }
  return {};
}

// Tells whether an entry is a forename, a blank and one word in double quotes, with nothing after
// the closing quote.
bool IsNickname(const std::string& entry) {
  const auto blank = entry.find(' ');
  // The test for npos must stand first, since npos + 3 would wrap round to 2 and let the index go
  // wrong. The size asks for at least one character between the quotes: in José "Pepe" the blank
  // is at byte 5 (é takes two bytes) and the size is 12, more than 8, while an empty pair of
  // quotes would give exactly 8 and be refused.
  return blank != std::string::npos && entry.size() > blank + 3 && entry[blank + 1] == '"' &&
         entry.back() == '"' && std::count(entry.begin(), entry.end(), '"') == 2;
}

// Each list's count is its own fact; the facts are held to the catalogue, table for table, by
// the table walk, so no sum of them is written down here.
TEST_F(HumanLists, HoldTheirCountsWithNoEmptyPosition) {
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    // A wrong count does not end the test: the walk below goes by the list's own count, so empty
    // positions are reported as well.
    EXPECT_EQ(list.list.Count(), list.count);
    // Positions run from 1 up to and including Count(), here and in the other walks.
    for (int position = 1; position <= list.list.Count(); ++position) {
      EXPECT_FALSE(list.list[position].empty()) << position;
    }
  }
}

// Checks each entry by itself and gathers the unusual ones over all lists. The gathered names are
// compared whole at the end, so an exception that appears and one that disappears both fail.
TEST_F(HumanLists, EntriesHaveTheAllowedForms) {
  std::set<std::string> apostrophes;
  std::set<std::string> hyphens;
  std::set<std::string> innerCapitals;
  std::vector<std::string> nicknames;
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    // Tallied afresh for each list, as the same particle can stand in two lists: "De " occurs in
    // Bretonnia and in Tilea.
    std::map<std::string, int> particles;
    for (int position = 1; position <= list.list.Count(); ++position) {
      const std::string& entry = list.list[position];
      SCOPED_TRACE(entry);
      // Lengths are measured in characters, not in bytes: "Óscar" counts 5, though it takes 6
      // bytes in UTF-8. The upper limit of 16 is reached by Francisco "Paco", which is 9 + 1 + 6.
      const std::u32string chars = CodePoints(entry);
      EXPECT_GE(chars.size(), 3U);
      EXPECT_LE(chars.size(), 16U);
      EXPECT_NE(entry.front(), ' ');
      EXPECT_NE(entry.back(), ' ');
      EXPECT_EQ(entry.find("  "), std::string::npos);
      for (char32_t c : chars) {
        // The cast makes a failure show the number of the code point, as a char32_t cannot be
        // written to a narrow stream in C++20.
        EXPECT_TRUE(testing::IsNameCharacter(c, false)) << static_cast<std::uint32_t>(c);
      }
      // The particle is looked for first, because its blank would otherwise make the entry fail as
      // a plain one. An entry that has neither a particle of its list nor the nickname form may
      // hold no blank and no double quote.
      const std::string particle = ParticleOf(list.name, entry);
      if (!particle.empty()) {
        ++particles[particle];
      } else if (IsNickname(entry)) {
        // Recorded by list and position, not by text, so a nickname that moves to another row
        // fails too.
        nicknames.push_back(std::string(list.name) + " " + std::to_string(position));
      } else {
        EXPECT_EQ(entry.find(' '), std::string::npos) << "a blank in a plain entry";
        EXPECT_EQ(entry.find('"'), std::string::npos);
      }
      // The whole entry is searched, particle included, which is why "'t veld" is among the
      // expected names.
      if (entry.find('\'') != std::string::npos) {
        apostrophes.insert(entry);
      }
      if (entry.find('-') != std::string::npos) {
        hyphens.insert(entry);
      }
      // A capital letter inside a word (quotes and particles aside).
      const std::u32string word = CodePoints(entry.substr(particle.size()));
      // Starts at 1 because a capital at the start of the word is usual. "GoedBloed" is caught by
      // the B after d, while the A in "D'Alessio" follows an apostrophe and passes. A capital
      // after a hyphen would be caught; "Anna-lise" has none.
      for (std::size_t i = 1; i < word.size(); ++i) {
        if (IsUpper(word[i]) && word[i - 1] != U' ' && word[i - 1] != U'"' &&
            word[i - 1] != U'\'') {
          innerCapitals.insert(entry);
        }
      }
    }
    // A list missing from kParticles expects an empty map. Comparing whole maps also finds a
    // particle that no longer occurs, since it is then absent from the tally and not there with a
    // zero.
    std::map<std::string, int> expected;
    if (const auto found = kParticles.find(list.name); found != kParticles.end()) {
      for (const auto& [word, count] : found->second) {
        expected[word] = count;
      }
    }
    EXPECT_EQ(particles, expected);
  }
  EXPECT_EQ(apostrophes, (std::set<std::string>{"L'Herbier", "D'Alessio", "D'Amato", "'t veld"}));
  EXPECT_EQ(hyphens, (std::set<std::string>{"Anna-lise"}));
  EXPECT_EQ(innerCapitals, (std::set<std::string>{"GoedBloed"}));
  // The order is that of the walk: catalogue order of the lists, then position. Moving the
  // Estalian lists past each other in the catalogue would therefore fail here.
  EXPECT_EQ(nicknames,
            (std::vector<std::string>{"EstaliaMaleForenames 20", "EstaliaMaleForenames 28",
                                      "EstaliaMaleForenames 34", "EstaliaMaleForenames 41",
                                      "EstaliaMaleForenames 48", "EstaliaFemaleForenames 19"}));
}

TEST_F(HumanLists, OnlyRudolfStandsTwiceInAList) {
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    // Made anew for each list, since a name may well stand in two lists: "Alexander" is in both
    // the Kislev and the Wasteland male forenames.
    std::map<std::string, std::vector<int>> positions;
    for (int position = 1; position <= list.list.Count(); ++position) {
      positions[list.list[position]].push_back(position);
    }
    for (const auto& [entry, at] : positions) {
      // The list is recognised by its address, so Rudolf is allowed twice in this one list and
      // nowhere else, and only at these two positions.
      if (&list.list == &ListNamed("WastelandMaleForenames") && entry == "Rudolf") {
        EXPECT_EQ(at, (std::vector<int>{88, 97}));
      } else {
        EXPECT_EQ(at.size(), 1U) << entry;
      }
    }
  }
}

TEST_F(HumanLists, RunAlphabeticallyOnTheWhole) {
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    std::vector<std::string> keys;
    for (int position = 1; position <= list.list.Count(); ++position) {
      // A copy, because the particle is cut off below and the list itself must stay as it is.
      std::string entry = list.list[position];
      // The Wasteland files its particle names under the word after the
      // particle; elsewhere the particle is part of the sort.
      if (&list.list == &ListNamed("WastelandSurnames")) {
        // "van Aalst" at position 3 becomes "Aalst" and so fits between "Aalders" and "Aarden".
        // Without a particle the size is 0 and nothing is erased. In the Empire's list "von
        // Aschendorf" keeps its particle and stands after "Vogler".
        entry.erase(0, ParticleOf(list.name, entry).size());
      }
      keys.push_back(testing::FoldForSorting(entry));
    }
    // A handful of fixed entries stand out of order by design; anything
    // more means a list was not kept in order.
    EXPECT_LE(testing::CountOrderBreaks(keys), 3);
  }
}

// Pins one text to one position of a list. The text is a view, so it must come from something that
// outlives the row, as the string literals below do.
struct FixedRow {
  const NameList& list;
  // Counted from 1, as the lists count.
  int position;
  std::string_view text;
};

// Holds rows at the start, inside and near the end of the lists to their exact place, which the
// counts alone cannot do. A name lost and another added elsewhere leave the count right but shift
// the rows between them. The accented names are compared byte by byte, so a change of their
// encoding fails as well.
TEST_F(HumanLists, HoldTheirFixedRows) {
  const FixedRow rows[] = {
      {ListNamed("EmpireMaleForenames"), 1, "Armin"},
      {ListNamed("EmpireMaleForenames"), 2, "Adolf"},
      {ListNamed("EmpireMaleForenames"), 3, "Adolphus"},
      {ListNamed("EmpireMaleForenames"), 109, "Wolfgang"},
      {ListNamed("EstaliaMaleForenames"), 1, "Adolfo"},
      {ListNamed("EstaliaMaleForenames"), 2, "Augustin"},
      {ListNamed("EstaliaMaleForenames"), 3, "Alberto"},
      {ListNamed("EstaliaMaleForenames"), 7, "Andrés"},
      {ListNamed("EstaliaMaleForenames"), 20, "Eleuterio \"Lute\""},
      {ListNamed("EstaliaMaleForenames"), 28, "Francisco \"Paco\""},
      {ListNamed("EstaliaMaleForenames"), 34, "Ignacio \"Nacho\""},
      {ListNamed("EstaliaMaleForenames"), 41, "José \"Pepe\""},
      {ListNamed("EstaliaMaleForenames"), 48, "Manuel \"Manolo\""},
      {ListNamed("EstaliaMaleForenames"), 54, "Óscar"},
      {ListNamed("EstaliaMaleForenames"), 76, "Victor"},
      {ListNamed("BretonniaMaleForenames"), 1, "Alain"},
      {ListNamed("BretonniaMaleForenames"), 2, "Algernon"},
      {ListNamed("BretonniaMaleForenames"), 3, "André"},
      {ListNamed("BretonniaMaleForenames"), 14, "Émile"},
      {ListNamed("BretonniaMaleForenames"), 15, "François"},
      {ListNamed("BretonniaMaleForenames"), 63, "Yves"},
      {ListNamed("TileaMaleForenames"), 1, "Adalberto"},
      {ListNamed("TileaMaleForenames"), 2, "Aldo"},
      {ListNamed("TileaMaleForenames"), 3, "Arnoldo"},
      {ListNamed("TileaMaleForenames"), 73, "Vittorio"},
      {ListNamed("KislevMaleForenames"), 1, "Abrikosov"},
      {ListNamed("KislevMaleForenames"), 2, "Alexander"},
      {ListNamed("KislevMaleForenames"), 3, "Alexis"},
      {ListNamed("KislevMaleForenames"), 49, "Yvevgeni"},
      {ListNamed("WastelandMaleForenames"), 1, "Adriaan"},
      {ListNamed("WastelandMaleForenames"), 2, "Alexander"},
      {ListNamed("WastelandMaleForenames"), 3, "Alfons"},
      {ListNamed("WastelandMaleForenames"), 87, "Ruben"},
      {ListNamed("WastelandMaleForenames"), 88, "Rudolf"},
      {ListNamed("WastelandMaleForenames"), 89, "Rhijnvis"},
      {ListNamed("WastelandMaleForenames"), 96, "Stijn"},
      {ListNamed("WastelandMaleForenames"), 97, "Rudolf"},
      {ListNamed("WastelandMaleForenames"), 98, "Theodorus"},
      {ListNamed("WastelandMaleForenames"), 114, "Zacharius"},
      {ListNamed("EmpireFemaleForenames"), 1, "Andrea"},
      {ListNamed("EmpireFemaleForenames"), 2, "Angelika"},
      {ListNamed("EmpireFemaleForenames"), 3, "Anita"},
      {ListNamed("EmpireFemaleForenames"), 4, "Anna-lise"},
      {ListNamed("EmpireFemaleForenames"), 83, "Yvette"},
      {ListNamed("EstaliaFemaleForenames"), 1, "Ágata"},
      {ListNamed("EstaliaFemaleForenames"), 2, "Ana"},
      {ListNamed("EstaliaFemaleForenames"), 3, "Ángela"},
      {ListNamed("EstaliaFemaleForenames"), 19, "Dolores \"Lola\""},
      {ListNamed("EstaliaFemaleForenames"), 62, "Úrsula"},
      {ListNamed("BretonniaFemaleForenames"), 1, "Adèle"},
      {ListNamed("BretonniaFemaleForenames"), 2, "Adrienne"},
      {ListNamed("BretonniaFemaleForenames"), 3, "Agnes"},
      {ListNamed("BretonniaFemaleForenames"), 22, "Chérie"},
      {ListNamed("BretonniaFemaleForenames"), 87, "Yvonne"},
      {ListNamed("TileaFemaleForenames"), 1, "Ada"},
      {ListNamed("TileaFemaleForenames"), 2, "Adriana"},
      {ListNamed("TileaFemaleForenames"), 3, "Agostina"},
      {ListNamed("TileaFemaleForenames"), 39, "Michèle"},
      {ListNamed("TileaFemaleForenames"), 54, "Yvonne"},
      {ListNamed("KislevFemaleForenames"), 1, "Anastasia"},
      {ListNamed("KislevFemaleForenames"), 2, "Andrei"},
      {ListNamed("KislevFemaleForenames"), 3, "Annya"},
      {ListNamed("KislevFemaleForenames"), 25, "Zhanna"},
      {ListNamed("WastelandFemaleForenames"), 1, "Ada"},
      {ListNamed("WastelandFemaleForenames"), 2, "Agnes"},
      {ListNamed("WastelandFemaleForenames"), 3, "Anna"},
      {ListNamed("WastelandFemaleForenames"), 77, "Wilma"},
      {ListNamed("EmpireSurnames"), 1, "Adorf"},
      {ListNamed("EmpireSurnames"), 2, "Albers"},
      {ListNamed("EmpireSurnames"), 3, "Andra"},
      {ListNamed("EmpireSurnames"), 210, "Vogler"},
      {ListNamed("EmpireSurnames"), 211, "von Aschendorf"},
      {ListNamed("EmpireSurnames"), 226, "von Winterstein"},
      {ListNamed("EmpireSurnames"), 227, "Wagner"},
      {ListNamed("EmpireSurnames"), 242, "Zischer"},
      {ListNamed("EstaliaSurnames"), 1, "Aguilar"},
      {ListNamed("EstaliaSurnames"), 2, "Aguirre"},
      {ListNamed("EstaliaSurnames"), 3, "Álvarez"},
      {ListNamed("EstaliaSurnames"), 24, "Íñigo"},
      {ListNamed("EstaliaSurnames"), 32, "Muñoz"},
      {ListNamed("EstaliaSurnames"), 47, "Vergara"},
      {ListNamed("BretonniaSurnames"), 1, "Abril"},
      {ListNamed("BretonniaSurnames"), 2, "Alcover"},
      {ListNamed("BretonniaSurnames"), 3, "Amar"},
      {ListNamed("BretonniaSurnames"), 29, "De Bray"},
      {ListNamed("BretonniaSurnames"), 38, "du Pointe"},
      {ListNamed("BretonniaSurnames"), 43, "Feuillère"},
      {ListNamed("BretonniaSurnames"), 51, "la Fort"},
      {ListNamed("BretonniaSurnames"), 53, "Le Vigan"},
      {ListNamed("BretonniaSurnames"), 57, "L'Herbier"},
      {ListNamed("BretonniaSurnames"), 86, "Varennes"},
      {ListNamed("TileaSurnames"), 1, "Adolfo"},
      {ListNamed("TileaSurnames"), 2, "Alberti"},
      {ListNamed("TileaSurnames"), 3, "Antoniola"},
      {ListNamed("TileaSurnames"), 36, "Cestié"},
      {ListNamed("TileaSurnames"), 44, "D'Alessio"},
      {ListNamed("TileaSurnames"), 45, "D'Amato"},
      {ListNamed("TileaSurnames"), 47, "De Rosa"},
      {ListNamed("TileaSurnames"), 50, "Di Lazzaro"},
      {ListNamed("TileaSurnames"), 117, "Vivaldi"},
      {ListNamed("KislevSurnames"), 1, "Antonov"},
      {ListNamed("KislevSurnames"), 2, "Antonova"},
      {ListNamed("KislevSurnames"), 3, "Baranovskaya"},
      {ListNamed("KislevSurnames"), 101, "Zubkov"},
      {ListNamed("WastelandSurnames"), 1, "Aaftink"},
      {ListNamed("WastelandSurnames"), 2, "Aalders"},
      {ListNamed("WastelandSurnames"), 3, "van Aalst"},
      {ListNamed("WastelandSurnames"), 4, "Aarden"},
      {ListNamed("WastelandSurnames"), 8, "van den Akker"},
      {ListNamed("WastelandSurnames"), 41, "van der Bent"},
      {ListNamed("WastelandSurnames"), 51, "den Boer"},
      {ListNamed("WastelandSurnames"), 72, "de Bruijn"},
      {ListNamed("WastelandSurnames"), 98, "van de Drift"},
      {ListNamed("WastelandSurnames"), 125, "GoedBloed"},
      {ListNamed("WastelandSurnames"), 213, "ter Meulen"},
      {ListNamed("WastelandSurnames"), 433, "'t veld"},
      {ListNamed("WastelandSurnames"), 530, "Zijlstra"},
  };
  for (const FixedRow& row : rows) {
    EXPECT_EQ(row.list[row.position], row.text) << row.position;
  }
  // These are 16 positions, as many as kParticles gives for "von ", so together the two checks say
  // that the von names form one unbroken block.
  for (int position = 211; position <= 226; ++position) {
    EXPECT_TRUE((*FindTable("EmpireSurnames")->list)[position].starts_with("von ")) << position;
  }
}

// Stands outside the fixture on purpose of its subject: it needs the lists unfilled at the start
// and does the filling and releasing itself, leaving them released for whatever runs next.
TEST(HumanListLifecycle, PositionsAreEmptyBeforeTheFillAndAfterTheRelease) {
  // The position can be read before the fill and gives an empty text.
  EXPECT_TRUE(ListNamed("KislevFemaleForenames")[25].empty());
  FillNameLists();
  EXPECT_EQ(ListNamed("KislevFemaleForenames")[25], "Zhanna");
  ReleaseNameLists();
  // The release empties the texts but not the count, so a count of 25 does not show that the list
  // is filled.
  EXPECT_EQ(ListNamed("KislevFemaleForenames").Count(), 25);
  EXPECT_TRUE(ListNamed("KislevFemaleForenames")[25].empty());
}

}  // namespace
}  // namespace tald
