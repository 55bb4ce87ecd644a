#include "platform/Font.h"

#include <QStringList>

namespace tald::platform {

QFont DesignFont() {
  // Always a scalable face. Windows' "MS Sans Serif" is a bitmap font, and Qt's Windows font
  // list gives each of its strikes by its cell height (13 pixels for 8 points) but asks GDI for
  // that number as the letters' height: asking for 11 pixels gets the 10-point strike, and at
  // 125, 150 or 200 % the next strike up, whose widths do not follow the windows' scaled sizes,
  // so captions are cut ("Random Nam"). Forcing an outline face makes Qt take the first
  // substitute that has one: on Windows its own TrueType drawing of the same face, or Arial;
  // Wine has neither, and takes Arial's metric twin from the machine's fonts (its own Tahoma,
  // wider, is the last resort); elsewhere a sans family of like metrics. The same 11 pixels
  // then scale with the windows' fixed sizes.
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
#ifdef _WIN32
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")}
#else
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")}
#endif
    );
    return true;
  }();
  (void)substituted;
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  font.setStyleStrategy(QFont::ForceOutline);
  return font;
}

}  // namespace tald::platform
