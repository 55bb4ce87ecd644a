#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tald::platform {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

QString CatalogueOf(const QString& language) {
  return kCatalogues + QStringLiteral("/tald_") + language + QStringLiteral(".qm");
}

// Owned here rather than by the application, so that a second call can replace them and the
// tests can switch languages; removed from the application as they are deleted.
std::unique_ptr<QTranslator>& ProgramTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// Debian's qt6-translations-l10n puts Qt's catalogues where QLibraryInfo says; the Windows
// zip and installer carry them in "translations" beside the program.
bool LoadQtCatalogue(QTranslator& translator, const QString& language) {
  const QString file = QStringLiteral("qtbase_") + language;
  return translator.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
         translator.load(file,
                         QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}

}  // namespace

QStringList ShippedLanguages() {
  QStringList languages;
  for (const QString& file :
       QDir(kCatalogues, QStringLiteral("tald_*.qm"), QDir::Name, QDir::Files).entryList()) {
    languages.append(file.mid(5, file.size() - 8));
  }
  return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    // "de-AT", "pl_PL.UTF-8", "C": the language is what comes before the territory.
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0);
    if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
        language.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
        language.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0) {
      return {};
    }
    if (!language.isEmpty() && QFile::exists(CatalogueOf(language.toLower()))) {
      return language.toLower();
    }
  }
  return {};
}

bool InstallTranslators(const QString& language) {
  ProgramTranslator().reset();
  QtTranslator().reset();
  if (language.isEmpty()) {
    return true;
  }
  auto program = std::make_unique<QTranslator>();
  if (!program->load(CatalogueOf(language))) {
    return false;
  }
  QCoreApplication::installTranslator(program.get());
  ProgramTranslator() = std::move(program);
  auto qt = std::make_unique<QTranslator>();
  if (LoadQtCatalogue(*qt, language)) {
    QCoreApplication::installTranslator(qt.get());
    QtTranslator() = std::move(qt);
  }
  return true;
}

void InstallSystemTranslators() {
  // For English this reads the locale's languages and looks no file up: nothing to load.
  const QString language = ChooseLanguage(QLocale::system().uiLanguages());
  if (!language.isEmpty()) {
    InstallTranslators(language);
  }
}

}  // namespace tald::platform
