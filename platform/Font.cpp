#include "platform/Font.h"

#include <QStringList>

namespace tald::platform {

QFont DesignFont() {
#ifndef _WIN32
  // Windows has the font itself (its own font substitutes map it to the system's sans serif);
  // elsewhere a sans family of like metrics stands in.
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    return true;
  }();
  (void)substituted;
#endif
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace tald::platform
