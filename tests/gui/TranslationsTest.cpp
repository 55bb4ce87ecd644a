// The windows in the languages they ship in. Run with LANGUAGE=de, as a user whose desktop
// speaks German starts the program: the window's captions are German, and so are Qt's own
// buttons of the exit question ("Ja", "Nein", from qt6-translations-l10n). Every language:
// each catalogue word (race, region, gender) translated, and every window's access keys
// unique.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "ModalHelper.h"
#include "app/CatalogueWords.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "app/TablesForm.h"
#include "names/Catalogue.h"
#include "names/Race.h"
#include "platform/RadioGroup.h"
#include "platform/Translations.h"

using namespace tald;
using tald::testing::ModalAnswers;

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The letter after a single &, lower-cased; none for a text without one.
QChar AccessKey(const QString& text) {
  const QString plain = QString(text).replace(QLatin1String("&&"), QString());
  const qsizetype at = plain.indexOf(u'&');
  return at >= 0 && at + 1 < plain.size() ? plain[at + 1].toLower() : QChar();
}

// Each access key of the texts once, or the texts that share one.
QStringList SharedKeys(const QStringList& texts) {
  QStringList shared;
  QHash<QChar, QString> seen;
  for (const QString& text : texts) {
    const QChar key = AccessKey(text);
    if (key.isNull()) {
      continue;
    }
    if (seen.contains(key)) {
      shared << QStringLiteral("\"%1\" and \"%2\"").arg(seen[key], text);
    }
    seen.insert(key, text);
  }
  return shared;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { platform::InstallTranslators({}); }

  void everyLanguageOfTheBuildShips() {
    // TALD_LANGUAGES of app/CMakeLists.txt, each compiled in.
    QStringList built = QStringLiteral(TALD_LANGUAGES).split(u',');
    built.sort();
    QCOMPARE(platform::ShippedLanguages(), built);
    QVERIFY(built.size() >= 5);
  }

  void theUsersFirstLanguageWeSpeakWins_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German, then English") << QStringList{"de-AT", "en-GB"} << "de";
    QTest::newRow("a glibc locale") << QStringList{"pl_PL.UTF-8"} << "pl";
    QTest::newRow("English first") << QStringList{"en-US", "fr-FR"} << "";
    QTest::newRow("one we lack, then Italian") << QStringList{"pt-BR", "it-IT"} << "it";
    QTest::newRow("only ones we lack") << QStringList{"pt-BR", "ja"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
  }

  void theUsersFirstLanguageWeSpeakWins() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QCOMPARE(platform::ChooseLanguage(languages), chosen);
  }

  void everyCatalogueWordIsTranslated() {
    // A race or region added to the catalogue without its words in CatalogueWords.cpp and in
    // every catalogue shows in English among translated words.
    QStringList missing;
    for (const QString& language : platform::ShippedLanguages()) {
      QTranslator translator;
      QVERIFY(translator.load(QStringLiteral(":/i18n/tald_") + language));
      const auto check = [&](std::span<const Choice> choices) {
        for (const Choice& choice : choices) {
          const std::string caption(choice.caption);
          if (translator.translate("Catalogue", caption.c_str()).isEmpty()) {
            missing << language + QStringLiteral(": ") + Text(caption);
          }
        }
      };
      check(RaceChoices());
      check(RegionChoices());
      check(Genders());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
  }

  void theSystemsLanguageIsSpoken() {
    // CTest runs this program with LANGUAGE=de; a developer's own run may have any language.
    if (platform::ChooseLanguage(QLocale::system().uiLanguages()) != QLatin1String("de")) {
      QSKIP("the system's language is not German (CTest sets LANGUAGE=de)");
    }
    platform::InstallSystemTranslators();
    StartProgram();
    QCOMPARE(frmMain->btnRandom->text(), QStringLiteral("&Zufallsname"));
    QCOMPARE(frmMain->btnExit->text(), QStringLiteral("B&eenden"));
    QCOMPARE(frmMain->RaceGroup->title(), QStringLiteral("Volk"));
    QCOMPARE(frmMain->RaceGroup->Item(1)->text(), QStringLiteral("Waldelf"));
    QCOMPARE(frmMain->GenderGroup->Item(1)->text(), QStringLiteral("Weiblich"));
    QCOMPARE(frmMain->RegionGroup->Item(0)->text(), QStringLiteral("Das Imperium"));
    QCOMPARE(frmMain->RegionGroup->Item(1)->text(), QStringLiteral("Bretonnia"));
    QCOMPARE(frmMain->RegionGroup->Item(6)->text(), QStringLiteral("Das Ödland"));
    QCOMPARE(frmMain->edtName->accessibleName(), QStringLiteral("Name"));
    // A name stays as the tables make it.
    QTest::mouseClick(frmMain->btnRandom, Qt::LeftButton);
    QVERIFY(!frmMain->edtName->text().isEmpty());

    QStringList buttons;
    ModalAnswers question({[&](QWidget* box) {
      for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        buttons << button->text();
      }
      tald::testing::PressMessageButton(box, QStringLiteral("Nein"));
    }});
    QTest::mouseClick(frmMain->btnExit, Qt::LeftButton);
    QVERIFY(question.AllAnswered());
    QCOMPARE(question.Seen()[0].title, QStringLiteral("Bestätigen"));
    QCOMPARE(question.Seen()[0].text, QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QVERIFY(frmMain->isVisible());
    EndProgram();
  }

  void everyWindowsAccessKeysAreUnique_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : platform::ShippedLanguages()) {
      QTest::newRow(qPrintable(language)) << language;
    }
  }

  void everyWindowsAccessKeysAreUnique() {
    QFETCH(QString, language);
    QVERIFY(platform::InstallTranslators(language));
    StartProgram();
    QStringList main;
    for (const QPushButton* button : frmMain->findChildren<QPushButton*>()) {
      main << button->text();
    }
    // The name box's menu: Qt's editing commands, then ours.
    QStringList menu;
    {
      const std::unique_ptr<QMenu> standard(frmMain->edtName->createStandardContextMenu());
      for (const QAction* action : standard->actions()) {
        menu << action->text();
      }
    }
    for (const char* ours : {"&Your tables…", "&Keep used names out", "Add to used &names"}) {
      menu << QCoreApplication::translate("tald::TfrmMain", ours);
    }
    QStringList tables;
    {
      TfrmTables form(*frmMain);
      for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        tables << button->text();
      }
      for (const QLabel* label : form.findChildren<QLabel*>()) {
        tables << label->text();
      }
    }
    EndProgram();
    QVERIFY2(SharedKeys(main).isEmpty(), qPrintable(SharedKeys(main).join('\n')));
    QVERIFY2(SharedKeys(menu).isEmpty(), qPrintable(SharedKeys(menu).join('\n')));
    QVERIFY2(SharedKeys(tables).isEmpty(), qPrintable(SharedKeys(tables).join('\n')));
  }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
