// What choosing and loading the windows' translators costs at start, beside what the program's
// start costs in all (bench/startup.sh): for English, the source language, it reads the
// locale's languages and loads nothing; for German, the program's catalogue from the
// resources and Qt's from disk.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>

#include "platform/Translations.h"

namespace {

void BM_EnglishLocale(benchmark::State& state) {
  for (auto _ : state) {
    const QString language = tald::platform::ChooseLanguage(QLocale::system().uiLanguages());
    benchmark::DoNotOptimize(language);
    tald::platform::InstallTranslators(language);
  }
}
BENCHMARK(BM_EnglishLocale);

void BM_GermanCatalogues(benchmark::State& state) {
  for (auto _ : state) {
    tald::platform::InstallTranslators(QStringLiteral("de"));
  }
  tald::platform::InstallTranslators({});
}
BENCHMARK(BM_GermanCatalogues);

}  // namespace

int main(int argc, char** argv) {
  qputenv("LANGUAGE", "en");
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
