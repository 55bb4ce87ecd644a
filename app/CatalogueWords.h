#pragma once

#include <QString>
#include <string_view>

namespace tald {

struct Race;

// The catalogue's captions (races, regions, genders) in the window's language. The catalogue
// is plain C++ and English; its captions are the source texts of the context "Catalogue",
// translated here, in the window. A word without a translation shows as it is.
QString CatalogueWord(std::string_view caption);

// A race's caption: ours translated, a race of the user's own file exactly as it is written.
QString RaceCaption(const Race& race);

}  // namespace tald
