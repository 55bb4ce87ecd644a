#include <csignal>
#include <cstdio>

#include "cli/App.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that stops early (`| head -1`) then shows up as EPIPE on write, which ends the
  // run quietly, instead of a signal that kills it.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  tald::cli::FileOutput out(stdout);
  tald::cli::FileOutput err(stderr);
  return tald::cli::RunTaldNames(argc, argv, out, err);
}
