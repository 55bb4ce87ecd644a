// Prints names as tald-names prints them, through the installed library alone:
//   consumer [--tables FILE] [--race R] [--gender G] [--region X] [--seed S] [-n N]
//            [--format F] [--plain]
// --plain makes the text by the library's fast loop instead of its names with their rolls.
#include <tald/Names.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
  tald::names::Options options;
  std::optional<std::string> tablesFile;
  std::uint64_t seed = 0;
  std::size_t count = 1;
  std::string format = "text";
  bool plain = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--tables") {
      tablesFile = value();
    } else if (arg == "--race") {
      options.race = value();
    } else if (arg == "--gender") {
      options.gender = value();
    } else if (arg == "--region") {
      options.region = value();
    } else if (arg == "--seed") {
      seed = std::stoull(value());
    } else if (arg == "-n") {
      count = std::stoull(value());
    } else if (arg == "--format") {
      format = value();
    } else if (arg == "--plain") {
      plain = true;
    } else {
      std::cerr << "consumer: unknown argument " << arg << '\n';
      return 2;
    }
  }
  try {
    std::optional<tald::names::Tables> tables;
    if (tablesFile) {
      tables.emplace().AddFile(*tablesFile);
    }
    const tald::names::Selection selection(options);
    tald::names::Generator generator(seed);
    if (plain) {
      std::string name;
      for (std::size_t i = 0; i < count; ++i) {
        generator.NextText(selection, name);
        std::cout << name << '\n';
      }
    } else {
      std::cout << tald::names::Write(format, generator.Names(selection, count));
    }
  } catch (const tald::names::Error& error) {
    std::cerr << "consumer: " << error.what() << '\n';
    return 2;
  }
  return EXIT_SUCCESS;
}
