#pragma once

#include <QString>
#include <QStringList>

namespace tald::platform {

// The languages the windows speak besides English, their source language: one program
// catalogue each, compiled in (":/i18n/tald_<language>.qm"), in the order of their codes.
QStringList ShippedLanguages();

// The first of the user's languages (QLocale::uiLanguages order) that is English or shipped:
// its code ("de"), or an empty string for English and for a user none of whose languages we
// speak. A later language never wins over an earlier English one.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's catalogue of `language` and Qt's own (qtbase: the buttons of message
// boxes, the file dialog), found where Qt keeps its translations or in "translations" beside
// the program; none for an empty `language`. Replaces what an earlier call installed. Returns
// false when the program's catalogue does not load; Qt's missing is no fault, its texts stay
// English.
bool InstallTranslators(const QString& language);

// The language of the system's locale, installed: what the program does at start.
void InstallSystemTranslators();

}  // namespace tald::platform
