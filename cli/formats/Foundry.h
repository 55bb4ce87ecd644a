#pragma once

// Tables as roll tables of Foundry Virtual Tabletop: one RollTable document per table, in the
// form of its version 11, which versions 11, 12 and 13 import (the later ones migrate it as
// they migrate their own exports), with a formula such as 1d1000 and one result per row or
// entry.

#include <span>
#include <string>
#include <string_view>

#include "names/Catalogue.h"

namespace tald::cli {

// The version whose form the documents have, as their _stats.coreVersion says.
inline constexpr std::string_view kFoundryCoreVersion = "11.315";

// A row's text as the HTML Foundry keeps a result's text in: it shows exactly as written, and
// nothing in it is taken for markup, an inline roll, a link or a template.
std::string FoundryText(std::string_view text);

// 16 letters and digits made from the key, the same on every run and machine: documents keep
// their ids from one export to the next.
std::string FoundryId(std::string_view key);

// One RollTable document, a JSON object, and a line break.
void AppendFoundryTable(const Table& table, std::string& out);

// "fvtt-RollTable-NAME-ID.json", as Foundry's own export names the file of a document: NAME
// the table's with each character but a letter, a digit, a blank, "-" and "_" as "_", ID the
// document's id.
std::string FoundryFileName(const Table& table);

// A file for each table in `dir`, made if it is missing; a file of the same name is replaced.
// Throws UsageError, before any file is written, when two tables would share a file, and
// OutputFailed when a file cannot be written.
void WriteFoundryFiles(std::span<const Table* const> tables, const std::string& dir);

}  // namespace tald::cli
