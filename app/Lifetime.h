#pragma once

// The program's start and end around its message loop, for the entry and for tests that run
// the program in-process.

namespace tald {

// Creates the three windows, the main one first so that it is the main window and fills the
// name lists, and shows the main window.
void StartProgram();

// What follows the message loop: frees the windows (the main one may have freed itself when
// it closed), then the parent records and the name lists. The selection goes back to its start
// values too, so a program started again in the same process begins as a new run does.
void EndProgram();

}  // namespace tald
