#pragma once

// The files of tables a game master has put in force in the desktop program, and the file of
// the names their campaign has used: read by the same reader as tald-names and the page
// (names/files/), kept as one OwnTables, and remembered between runs in the program's settings.

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace tald {

class OwnTables;

// A file in force: a file of tables (JSON, as tald-names --tables reads it), or one table's
// text, an entry a line, in place of `table` (as --table NAME=FILE reads it).
struct TableFile {
  QString path;   // as the platform spells it
  QString table;  // empty for a file of tables

  bool operator==(const TableFile&) const = default;
};

class OwnTableFiles {
 public:
  OwnTableFiles();
  OwnTableFiles(const OwnTableFiles&) = delete;
  OwnTableFiles& operator=(const OwnTableFiles&) = delete;
  ~OwnTableFiles();

  // Reads the file and puts it in force after those in force already, its tables and races in
  // place of any of the same names. A mistake throws the UsageError whose message is the line
  // tald-names gives for it, and what was in force stays.
  void Add(const TableFile& file);
  // Takes the file out and puts the others in force again as they were read. Where they do not
  // stand without it (a list for a table only its races had), it stays, and the mistake is
  // thrown.
  void Remove(std::size_t index);
  // Reads each file again, as at start: one that is gone or no longer reads is left out, and
  // the messages of those left out come back, the others stay in force.
  std::vector<std::string> Restore(const std::vector<TableFile>& files);

  const std::vector<TableFile>& Files() const { return files_; }
  bool Empty() const { return files_.empty(); }

 private:
  struct Read;
  // Puts one file in force on top of what is; the set keeps what it had when it is refused.
  void Load(const Read& read);
  // Puts `reads` in force in place of what is, or throws with nothing in force.
  void LoadAll(const std::vector<Read>& reads);

  std::vector<TableFile> files_;
  std::vector<Read> reads_;
  std::unique_ptr<OwnTables> set_;
};

// The settings of the program: where they are kept and what they hold.
struct KeptSettings {
  std::vector<TableFile> files;
  QString usedNames;         // the file of used names, empty for none
  bool keepUsedOut = false;  // roll again a name that is in it
};
// What the settings file holds; `problem` says in words why it could not be read (a pipe in
// its place, a file far too large), empty when it could.
KeptSettings LoadSettings(std::string& problem);
// A message when they could not be kept, empty when they were.
std::string SaveSettings(const KeptSettings& settings);

// The names of the used-names file, as tald-names --exclude reads it, appended to: `name` on a
// line of its own, in the platform's line ends, at the end whatever the platform, whole or not
// at all. A name that would not read back as itself (a line break, a control character) is
// refused. A message in words (the disk is full, …), empty when it went well.
std::string AppendUsedName(const QString& path, const QString& name);

}  // namespace tald
