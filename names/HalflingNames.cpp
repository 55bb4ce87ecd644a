#include "dice/Dice.h"
#include "names/Name.h"
#include "names/TableLookup.h"
#include "names/tables/HalflingFemaleForenameTable.h"
#include "names/tables/HalflingMaleForenameTable.h"
#include "names/tables/HalflingSurnameTable.h"

namespace tald {

namespace {
// Its trailing blank parts it from the surname that follows.
constexpr std::string_view kNickname = "\"Scrumper\" ";
}  // namespace

void RandomHalflingForename(GenderIndex gender, std::string& name) {
  name = gender == gender::Male ? RollOnFaces(HalflingMaleForenameTable)
                                : RollOnFaces(HalflingFemaleForenameTable);
}

void RandomHalflingNickname(std::string& name) {
  if (RollDice(1, 50) == 1) {
    name = kNickname;
  } else {
    name.clear();
  }
}

void RandomHalflingSurname(std::string& name) { name = RollOnFaces(HalflingSurnameTable); }

void RandomHalflingName(GenderIndex gender, std::string& name) {
  std::string nickname;
  std::string surname;
  RandomHalflingForename(gender, name);
  RandomHalflingNickname(nickname);
  RandomHalflingSurname(surname);
  name += ' ';
  name += nickname;
  name += surname;
}

}  // namespace tald
