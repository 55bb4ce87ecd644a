// Walks the eighteen human name lists after they are filled.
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

using testing::CodePoints;
using testing::IsUpper;

struct ListCase {
  std::string name;
  const NameList& list;
  int count;
};

// The catalogue's lists, each with the count the tests know it by.
std::vector<ListCase> Lists() {
  std::vector<ListCase> lists;
  for (const Table& table : Tables()) {
    if (table.kind == TableKind::List) {
      const testing::TableFact* fact = testing::FactOf(table.name);
      lists.push_back({std::string(table.name), *table.list,
                       fact == nullptr ? -1 : static_cast<int>(fact->rows)});
    }
  }
  return lists;
}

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
     {{"van der ", 23}, {"van den ", 7}, {"van de ", 18}, {"van ", 71}, {"den ", 8}, {"de ", 26},
      {"ter ", 1}, {"'t ", 1}}},
};

std::string ParticleOf(const std::string& listName, const std::string& entry) {
  const auto found = kParticles.find(listName);
  if (found == kParticles.end()) {
    return {};
  }
  for (const auto& [particle, count] : found->second) {
    if (entry.starts_with(particle)) {
      return particle;
    }
  }
  return {};
}

bool IsNickname(const std::string& entry) {
  const auto blank = entry.find(' ');
  return blank != std::string::npos && entry.size() > blank + 3 && entry[blank + 1] == '"' &&
         entry.back() == '"' && std::count(entry.begin(), entry.end(), '"') == 2;
}

TEST_F(HumanLists, HoldTheirCountsWithNoEmptyPosition) {
  int total = 0;
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    EXPECT_EQ(list.list.Count(), list.count);
    for (int position = 1; position <= list.list.Count(); ++position) {
      EXPECT_FALSE(list.list[position].empty()) << position;
    }
    total += list.list.Count();
  }
  EXPECT_EQ(total, 1995);
}

TEST_F(HumanLists, EntriesHaveTheAllowedForms) {
  std::set<std::string> apostrophes;
  std::set<std::string> hyphens;
  std::set<std::string> innerCapitals;
  std::vector<std::string> nicknames;
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    std::map<std::string, int> particles;
    for (int position = 1; position <= list.list.Count(); ++position) {
      const std::string& entry = list.list[position];
      SCOPED_TRACE(entry);
      const std::u32string chars = CodePoints(entry);
      EXPECT_GE(chars.size(), 3U);
      EXPECT_LE(chars.size(), 16U);
      EXPECT_NE(entry.front(), ' ');
      EXPECT_NE(entry.back(), ' ');
      EXPECT_EQ(entry.find("  "), std::string::npos);
      for (char32_t c : chars) {
        EXPECT_TRUE(testing::IsNameCharacter(c, false)) << static_cast<std::uint32_t>(c);
      }
      const std::string particle = ParticleOf(list.name, entry);
      if (!particle.empty()) {
        ++particles[particle];
      } else if (IsNickname(entry)) {
        nicknames.push_back(std::string(list.name) + " " + std::to_string(position));
      } else {
        EXPECT_EQ(entry.find(' '), std::string::npos) << "a blank in a plain entry";
        EXPECT_EQ(entry.find('"'), std::string::npos);
      }
      if (entry.find('\'') != std::string::npos) {
        apostrophes.insert(entry);
      }
      if (entry.find('-') != std::string::npos) {
        hyphens.insert(entry);
      }
      // A capital letter inside a word (quotes and particles aside).
      const std::u32string word = CodePoints(entry.substr(particle.size()));
      for (std::size_t i = 1; i < word.size(); ++i) {
        if (IsUpper(word[i]) && word[i - 1] != U' ' && word[i - 1] != U'"' &&
            word[i - 1] != U'\'') {
          innerCapitals.insert(entry);
        }
      }
    }
    std::map<std::string, int> expected;
    if (const auto found = kParticles.find(list.name); found != kParticles.end()) {
      for (const auto& [word, count] : found->second) {
        expected[word] = count;
      }
    }
    EXPECT_EQ(particles, expected);
  }
  EXPECT_EQ(apostrophes,
            (std::set<std::string>{"L'Herbier", "D'Alessio", "D'Amato", "'t veld"}));
  EXPECT_EQ(hyphens, (std::set<std::string>{"Anna-lise"}));
  EXPECT_EQ(innerCapitals, (std::set<std::string>{"GoedBloed"}));
  EXPECT_EQ(nicknames, (std::vector<std::string>{
                           "EstaliaMaleForenames 20", "EstaliaMaleForenames 28",
                           "EstaliaMaleForenames 34", "EstaliaMaleForenames 41",
                           "EstaliaMaleForenames 48", "EstaliaFemaleForenames 19"}));
}

TEST_F(HumanLists, OnlyRudolfStandsTwiceInAList) {
  for (const ListCase& list : Lists()) {
    SCOPED_TRACE(list.name);
    std::map<std::string, std::vector<int>> positions;
    for (int position = 1; position <= list.list.Count(); ++position) {
      positions[list.list[position]].push_back(position);
    }
    for (const auto& [entry, at] : positions) {
      if (&list.list == &WastelandMaleForenames && entry == "Rudolf") {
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
      std::string entry = list.list[position];
      // The Wasteland files its particle names under the word after the
      // particle; elsewhere the particle is part of the sort.
      if (&list.list == &WastelandSurnames) {
        entry.erase(0, ParticleOf(list.name, entry).size());
      }
      keys.push_back(testing::FoldForSorting(entry));
    }
    // A handful of fixed entries stand out of order by design; anything
    // more means a list was not kept in order.
    EXPECT_LE(testing::CountOrderBreaks(keys), 3);
  }
}

struct FixedRow {
  const NameList& list;
  int position;
  std::string_view text;
};

TEST_F(HumanLists, HoldTheirFixedRows) {
  const FixedRow rows[] = {
      {EmpireMaleForenames, 1, "Armin"},
      {EmpireMaleForenames, 2, "Adolf"},
      {EmpireMaleForenames, 3, "Adolphus"},
      {EmpireMaleForenames, 109, "Wolfgang"},
      {EstaliaMaleForenames, 1, "Adolfo"},
      {EstaliaMaleForenames, 2, "Augustin"},
      {EstaliaMaleForenames, 3, "Alberto"},
      {EstaliaMaleForenames, 7, "Andrés"},
      {EstaliaMaleForenames, 20, "Eleuterio \"Lute\""},
      {EstaliaMaleForenames, 28, "Francisco \"Paco\""},
      {EstaliaMaleForenames, 34, "Ignacio \"Nacho\""},
      {EstaliaMaleForenames, 41, "José \"Pepe\""},
      {EstaliaMaleForenames, 48, "Manuel \"Manolo\""},
      {EstaliaMaleForenames, 54, "Óscar"},
      {EstaliaMaleForenames, 76, "Victor"},
      {BretonniaMaleForenames, 1, "Alain"},
      {BretonniaMaleForenames, 2, "Algernon"},
      {BretonniaMaleForenames, 3, "André"},
      {BretonniaMaleForenames, 14, "Émile"},
      {BretonniaMaleForenames, 15, "François"},
      {BretonniaMaleForenames, 63, "Yves"},
      {TileaMaleForenames, 1, "Adalberto"},
      {TileaMaleForenames, 2, "Aldo"},
      {TileaMaleForenames, 3, "Arnoldo"},
      {TileaMaleForenames, 73, "Vittorio"},
      {KislevMaleForenames, 1, "Abrikosov"},
      {KislevMaleForenames, 2, "Alexander"},
      {KislevMaleForenames, 3, "Alexis"},
      {KislevMaleForenames, 49, "Yvevgeni"},
      {WastelandMaleForenames, 1, "Adriaan"},
      {WastelandMaleForenames, 2, "Alexander"},
      {WastelandMaleForenames, 3, "Alfons"},
      {WastelandMaleForenames, 87, "Ruben"},
      {WastelandMaleForenames, 88, "Rudolf"},
      {WastelandMaleForenames, 89, "Rhijnvis"},
      {WastelandMaleForenames, 96, "Stijn"},
      {WastelandMaleForenames, 97, "Rudolf"},
      {WastelandMaleForenames, 98, "Theodorus"},
      {WastelandMaleForenames, 114, "Zacharius"},
      {EmpireFemaleForenames, 1, "Andrea"},
      {EmpireFemaleForenames, 2, "Angelika"},
      {EmpireFemaleForenames, 3, "Anita"},
      {EmpireFemaleForenames, 4, "Anna-lise"},
      {EmpireFemaleForenames, 83, "Yvette"},
      {EstaliaFemaleForenames, 1, "Ágata"},
      {EstaliaFemaleForenames, 2, "Ana"},
      {EstaliaFemaleForenames, 3, "Ángela"},
      {EstaliaFemaleForenames, 19, "Dolores \"Lola\""},
      {EstaliaFemaleForenames, 62, "Úrsula"},
      {BretonniaFemaleForenames, 1, "Adèle"},
      {BretonniaFemaleForenames, 2, "Adrienne"},
      {BretonniaFemaleForenames, 3, "Agnes"},
      {BretonniaFemaleForenames, 22, "Chérie"},
      {BretonniaFemaleForenames, 87, "Yvonne"},
      {TileaFemaleForenames, 1, "Ada"},
      {TileaFemaleForenames, 2, "Adriana"},
      {TileaFemaleForenames, 3, "Agostina"},
      {TileaFemaleForenames, 39, "Michèle"},
      {TileaFemaleForenames, 54, "Yvonne"},
      {KislevFemaleForenames, 1, "Anastasia"},
      {KislevFemaleForenames, 2, "Andrei"},
      {KislevFemaleForenames, 3, "Annya"},
      {KislevFemaleForenames, 25, "Zhanna"},
      {WastelandFemaleForenames, 1, "Ada"},
      {WastelandFemaleForenames, 2, "Agnes"},
      {WastelandFemaleForenames, 3, "Anna"},
      {WastelandFemaleForenames, 77, "Wilma"},
      {EmpireSurnames, 1, "Adorf"},
      {EmpireSurnames, 2, "Albers"},
      {EmpireSurnames, 3, "Andra"},
      {EmpireSurnames, 210, "Vogler"},
      {EmpireSurnames, 211, "von Aschendorf"},
      {EmpireSurnames, 226, "von Winterstein"},
      {EmpireSurnames, 227, "Wagner"},
      {EmpireSurnames, 242, "Zischer"},
      {EstaliaSurnames, 1, "Aguilar"},
      {EstaliaSurnames, 2, "Aguirre"},
      {EstaliaSurnames, 3, "Álvarez"},
      {EstaliaSurnames, 24, "Íñigo"},
      {EstaliaSurnames, 32, "Muñoz"},
      {EstaliaSurnames, 47, "Vergara"},
      {BretonniaSurnames, 1, "Abril"},
      {BretonniaSurnames, 2, "Alcover"},
      {BretonniaSurnames, 3, "Amar"},
      {BretonniaSurnames, 29, "De Bray"},
      {BretonniaSurnames, 38, "du Pointe"},
      {BretonniaSurnames, 43, "Feuillère"},
      {BretonniaSurnames, 51, "la Fort"},
      {BretonniaSurnames, 53, "Le Vigan"},
      {BretonniaSurnames, 57, "L'Herbier"},
      {BretonniaSurnames, 86, "Varennes"},
      {TileaSurnames, 1, "Adolfo"},
      {TileaSurnames, 2, "Alberti"},
      {TileaSurnames, 3, "Antoniola"},
      {TileaSurnames, 36, "Cestié"},
      {TileaSurnames, 44, "D'Alessio"},
      {TileaSurnames, 45, "D'Amato"},
      {TileaSurnames, 47, "De Rosa"},
      {TileaSurnames, 50, "Di Lazzaro"},
      {TileaSurnames, 117, "Vivaldi"},
      {KislevSurnames, 1, "Antonov"},
      {KislevSurnames, 2, "Antonova"},
      {KislevSurnames, 3, "Baranovskaya"},
      {KislevSurnames, 101, "Zubkov"},
      {WastelandSurnames, 1, "Aaftink"},
      {WastelandSurnames, 2, "Aalders"},
      {WastelandSurnames, 3, "van Aalst"},
      {WastelandSurnames, 4, "Aarden"},
      {WastelandSurnames, 8, "van den Akker"},
      {WastelandSurnames, 41, "van der Bent"},
      {WastelandSurnames, 51, "den Boer"},
      {WastelandSurnames, 72, "de Bruijn"},
      {WastelandSurnames, 98, "van de Drift"},
      {WastelandSurnames, 125, "GoedBloed"},
      {WastelandSurnames, 213, "ter Meulen"},
      {WastelandSurnames, 433, "'t veld"},
      {WastelandSurnames, 530, "Zijlstra"},
  };
  for (const FixedRow& row : rows) {
    EXPECT_EQ(row.list[row.position], row.text) << row.position;
  }
  for (int position = 211; position <= 226; ++position) {
    EXPECT_TRUE(EmpireSurnames[position].starts_with("von ")) << position;
  }
}

TEST(HumanListLifecycle, PositionsAreEmptyBeforeTheFillAndAfterTheRelease) {
  EXPECT_TRUE(KislevFemaleForenames[25].empty());
  FillNameLists();
  EXPECT_EQ(KislevFemaleForenames[25], "Zhanna");
  ReleaseNameLists();
  EXPECT_EQ(KislevFemaleForenames.Count(), 25);
  EXPECT_TRUE(KislevFemaleForenames[25].empty());
}

}  // namespace
}  // namespace tald
