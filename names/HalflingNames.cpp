#include "dice/Dice.h"
#include "names/Name.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {
// Its trailing blank parts it from the surname that follows.
constexpr std::string_view kNickname = "\"Scrumper\" ";
constexpr std::size_t kMaleForenames = catalogue::IndexOf("HalflingMaleForenameTable");
constexpr std::size_t kFemaleForenames = catalogue::IndexOf("HalflingFemaleForenameTable");
constexpr std::size_t kSurnames = catalogue::IndexOf("HalflingSurnameTable");
}  // namespace

void RandomHalflingForename(GenderIndex gender, std::string& name) {
  name = gender == gender::Male ? catalogue::RollOn<kMaleForenames>()
                                : catalogue::RollOn<kFemaleForenames>();
}

void RandomHalflingNickname(std::string& name) {
  if (RollDice(1, 50) == 1) {
    name = kNickname;
  } else {
    name.clear();
  }
}

void RandomHalflingSurname(std::string& name) { name = catalogue::RollOn<kSurnames>(); }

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
