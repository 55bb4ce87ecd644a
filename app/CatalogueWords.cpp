#include "app/CatalogueWords.h"

#include <QCoreApplication>
#include <string>

#include "names/Race.h"

namespace tald {

namespace {

// The source texts lupdate takes into every catalogue; translations/GLOSSARY.md holds the
// rule and the words of each language. The test of the catalogues holds this list to the
// catalogue's races, regions and genders, so that a new one cannot go untranslated.
[[maybe_unused]] constexpr const char* kCatalogueWords[] = {
    QT_TRANSLATE_NOOP("Catalogue", "Human"),         QT_TRANSLATE_NOOP("Catalogue", "Wood Elf"),
    QT_TRANSLATE_NOOP("Catalogue", "Dwarf"),         QT_TRANSLATE_NOOP("Catalogue", "Halfling"),
    QT_TRANSLATE_NOOP("Catalogue", "Male"),          QT_TRANSLATE_NOOP("Catalogue", "Female"),
    QT_TRANSLATE_NOOP("Catalogue", "The Empire"),    QT_TRANSLATE_NOOP("Catalogue", "Bretonnia"),
    QT_TRANSLATE_NOOP("Catalogue", "Estalia"),       QT_TRANSLATE_NOOP("Catalogue", "Kislev"),
    QT_TRANSLATE_NOOP("Catalogue", "Norsca"),        QT_TRANSLATE_NOOP("Catalogue", "Tilea"),
    QT_TRANSLATE_NOOP("Catalogue", "The Wasteland"),
};

}  // namespace

QString CatalogueWord(std::string_view caption) {
  return QCoreApplication::translate("Catalogue", std::string(caption).c_str());
}

QString RaceCaption(const Race& race) {
  if (race.own != nullptr) {
    return QString::fromUtf8(race.choice.caption.data(),
                             static_cast<qsizetype>(race.choice.caption.size()));
  }
  return CatalogueWord(race.choice.caption);
}

}  // namespace tald
