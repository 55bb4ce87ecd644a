#include "app/OwnTableFiles.h"

#include <QFile>
#include <QSettings>

#include "names/files/OwnTables.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"

namespace tald {

struct OwnTableFiles::Read {
  TableFile file;
  std::string text;
};

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

OwnTableFiles::OwnTableFiles() : set_(std::make_unique<OwnTables>()) {}
OwnTableFiles::~OwnTableFiles() = default;

namespace {

OwnFile OwnFileOf(const TableFile& file) { return {Utf8(file.path), Utf8(file.table)}; }

// The file's text, refused as tald-names refuses it for the same option.
std::string ReadText(const TableFile& file) {
  return ReadWholeFile(std::string(OptionOf(OwnFileOf(file))), Utf8(file.path));
}

}  // namespace

void OwnTableFiles::Load(const Read& read) { set_->Load(OwnFileOf(read.file), read.text); }

void OwnTableFiles::LoadAll(const std::vector<Read>& reads) {
  set_->Clear();
  for (const Read& read : reads) {
    Load(read);
  }
}

void OwnTableFiles::Add(const TableFile& file) {
  std::vector<Read> reads = reads_;
  reads.push_back({file, ReadText(file)});
  // The set checks each change whole and keeps what it had when one is refused, so the file
  // goes in on top of what is in force.
  Load(reads.back());
  reads_ = std::move(reads);
  files_.push_back(file);
}

void OwnTableFiles::Remove(std::size_t index) {
  if (index >= reads_.size()) {
    return;
  }
  std::vector<Read> reads = reads_;
  reads.erase(reads.begin() + static_cast<std::ptrdiff_t>(index));
  try {
    LoadAll(reads);
  } catch (const UsageError&) {
    LoadAll(reads_);
    throw;
  }
  reads_ = std::move(reads);
  files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::string> OwnTableFiles::Restore(const std::vector<TableFile>& files) {
  std::vector<std::string> messages;
  for (const TableFile& file : files) {
    try {
      Add(file);
    } catch (const UsageError& error) {
      messages.push_back(error.Message());
    }
  }
  return messages;
}

namespace {

// In the platform's usual place for a program's settings: ~/.config on Linux, the user's
// application data on Windows. An INI file on every platform, so that a test can put it in a
// folder of its own (QSettings::setPath) wherever it runs.
QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TALD"),
                   QStringLiteral("TALD Name Generator"));
}

}  // namespace

KeptSettings LoadSettings() {
  QSettings settings = Settings();
  KeptSettings kept;
  const int count = settings.beginReadArray(QStringLiteral("tables"));
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    TableFile file{settings.value(QStringLiteral("path")).toString(),
                   settings.value(QStringLiteral("table")).toString()};
    if (!file.path.isEmpty()) {
      kept.files.push_back(file);
    }
  }
  settings.endArray();
  kept.usedNames = settings.value(QStringLiteral("usedNames/file")).toString();
  kept.keepUsedOut = settings.value(QStringLiteral("usedNames/keepOut"), false).toBool();
  return kept;
}

void SaveSettings(const KeptSettings& kept) {
  QSettings settings = Settings();
  settings.remove(QStringLiteral("tables"));
  settings.beginWriteArray(QStringLiteral("tables"), static_cast<int>(kept.files.size()));
  for (std::size_t i = 0; i < kept.files.size(); ++i) {
    settings.setArrayIndex(static_cast<int>(i));
    settings.setValue(QStringLiteral("path"), kept.files[i].path);
    settings.setValue(QStringLiteral("table"), kept.files[i].table);
  }
  settings.endArray();
  settings.setValue(QStringLiteral("usedNames/file"), kept.usedNames);
  settings.setValue(QStringLiteral("usedNames/keepOut"), kept.keepUsedOut);
  settings.sync();
}

std::string AppendUsedName(const QString& path, const QString& name) {
#ifdef _WIN32
  const QByteArray lineEnd = "\r\n";  // as tald-names writes its names there, and Notepad
#else
  const QByteArray lineEnd = "\n";
#endif
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
    return "Add to used names: " + Utf8(path) + ": " + Utf8(file.errorString());
  }
  QByteArray line;
  // A last line without its line end would run into the name.
  if (file.size() > 0 && file.seek(file.size() - 1) && file.peek(1) != "\n") {
    line += lineEnd;
  }
  line += name.toUtf8() + lineEnd;
  if (file.write(line) != line.size() || !file.flush()) {
    return "Add to used names: " + Utf8(path) + ": " + Utf8(file.errorString());
  }
  return {};
}

}  // namespace tald
