#pragma once

// Your own tables: tables in place of the program's and races of your own, from a file in the
// form `tald-names tables --format json` writes (what --tables reads) or one table from a file
// of one entry a line (what --table NAME=FILE reads), or from the same text in memory. Each is
// read and checked by the reader of tald-names, with its messages.
//
// The tables are in force for every Generator of the process while the Tables object lives, and
// the program's own come back when it ends: one Tables lives at a time.

#include <memory>
#include <string>
#include <string_view>

namespace tald::names {

class Tables {
 public:
  // None of your own yet. Throws Error (TablesInUse) while another Tables lives.
  Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
  ~Tables();

  // Each call is checked whole before anything changes: a mistake throws Error (Tables) with
  // tald-names's message, and what was in force stays. A table or race of a name already in
  // force takes the place of the one before.

  // As --tables FILE.
  void AddFile(const std::string& path);
  // The text of such a file; `file` names it in messages, as a path would.
  void AddJson(std::string_view text, const std::string& file = "tables.json");
  // As --table NAME=FILE: one table's entries, one a line, in place of the table `table`.
  void AddTableFile(const std::string& table, const std::string& path);
  void AddTableText(const std::string& table, std::string_view text,
                    const std::string& file = "table.txt");

  // The program's own tables back, and no race of yours.
  void Clear();
  bool Empty() const;

  // Everything in force of yours as one file, which --tables and AddJson read.
  std::string Json() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tald::names
