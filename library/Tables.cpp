/*
 * Puts a caller's own tables in force through one OwnTables, which reads and checks them. The Add
 * calls hand a source name and a text to its Load inside Changing, which turns a core mistake into
 * the library's Error.
 */
#include "tald/Tables.h"

#include "library/Facade.h"
#include "names/files/OwnTables.h"
#include "names/files/ReadFromDisk.h"

namespace tald::names {

namespace {

// The core keeps one set of tables in force for the process.
bool gInUse = false;

// Runs a change of the set, the core's mistake thrown as the library's.
template <typename Change>
void Changing(Change change) {
  try {
    change();
  } catch (const UsageError& error) {
    throw facade::ErrorOf(error, ErrorCode::Tables);
  }
}

}  // namespace

struct Tables::State {
  OwnTables set;
};

Tables::Tables() {
  // A constructor that throws never runs its destructor, so a refused Tables leaves the living
  // one's flag set.
  if (gInUse) {
    throw Error(ErrorCode::TablesInUse, "your tables: another set of them is in force");
  }
  state_ = std::make_unique<State>();
  // Set last: if State cannot be made, the flag stays clear and a later Tables can still start.
  gInUse = true;
}

Tables::~Tables() { gInUse = false; }

void Tables::AddFile(const std::string& path) {
  // The file is read inside the change, so a UsageError from reading gets the same code as one
  // from loading.
  Changing([&] { state_->set.Load({path, {}}, ReadWholeFile("--tables", path)); });
}

void Tables::AddJson(std::string_view text, const std::string& file) {
  Changing([&] { state_->set.Load({file, {}}, text); });
}

void Tables::AddTableFile(const std::string& table, const std::string& path) {
  Changing([&] { state_->set.Load({path, table}, ReadWholeFile("--table", path)); });
}

void Tables::AddTableText(const std::string& table, std::string_view text,
                          const std::string& file) {
  Changing([&] { state_->set.Load({file, table}, text); });
}

void Tables::Clear() { state_->set.Clear(); }

bool Tables::Empty() const { return state_->set.Empty(); }

std::string Tables::Json() const { return state_->set.Json(); }

}  // namespace tald::names
