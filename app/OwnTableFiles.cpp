#include "app/OwnTableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#endif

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

// The most files of tables the settings bring back, whatever count the file claims: far more
// than a campaign keeps, and few enough that a start never waits on them.
constexpr int kMostKeptFiles = 1000;
// Our settings are a few paths; a file far larger is none of ours, and is not read at each start.
constexpr qint64 kMostSettingsBytes = qint64{4} << 20;

bool NoSettingsFormatReads(QIODevice& /*device*/, QSettings::SettingsMap& /*map*/) { return false; }
bool NoSettingsFormatWrites(QIODevice& /*device*/, const QSettings::SettingsMap& /*map*/) {
  return false;
}

// In the platform's usual place for a program's settings: ~/.config on Linux, the user's
// application data on Windows. An INI file on every platform, so that a test can put it in a
// folder of its own (QSettings::setPath) wherever it runs. QSettings reads its file as soon as
// it is made, and would wait for ever on a pipe put in its place: the place is asked of a
// format of no file that is ever there (it takes the INI files' folder), and the file looked
// at before QSettings opens it.
QString SettingsPath() {
  static const QSettings::Format probe = QSettings::registerFormat(
      QStringLiteral("tald-settings-place"), NoSettingsFormatReads, NoSettingsFormatWrites);
  const QSettings place(probe, QSettings::UserScope, QStringLiteral("TALD"),
                        QStringLiteral("TALD Name Generator"));
  const QFileInfo file(place.fileName());
  return file.path() + '/' + file.completeBaseName() + QStringLiteral(".ini");
}

// The window's words for the user's files, in the user's language, with `path` for its %1; the
// path stays as it is.
std::string Said(const char* text, const QString& path = QString()) {
  QString said = QCoreApplication::translate("tald::OwnTableFiles", text);
  if (said.contains(QStringLiteral("%1"))) {
    said = said.arg(path);
  }
  return Utf8(said);
}

// Why the settings file cannot be used, in words, or empty when it can (or is not there yet).
std::string SettingsProblem(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists() && !file.isSymLink()) {
    return {};
  }
  if (file.isDir()) {
    return Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                  "The settings file %1 is a folder; your tables and used names "
                                  "are not kept for the next run until it is taken away."),
                QDir::toNativeSeparators(path));
  }
  if (!file.isFile()) {
    return Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                  "The settings file %1 is not a regular file (a pipe or a "
                                  "device); your tables and used names are not kept for the next "
                                  "run until it is taken away."),
                QDir::toNativeSeparators(path));
  }
  if (file.size() > kMostSettingsBytes) {
    return Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                  "The settings file %1 is larger than 4 MiB, far larger than the "
                                  "program ever writes it; your tables and used names are not kept "
                                  "for the next run until it is taken away."),
                QDir::toNativeSeparators(path));
  }
  return {};
}

}  // namespace

KeptSettings LoadSettings(std::string& problem) {
  const QString path = SettingsPath();
  problem = SettingsProblem(path);
  KeptSettings kept;
  if (!problem.empty()) {
    return kept;
  }
  QSettings settings(path, QSettings::IniFormat);
  const int count = std::min(settings.beginReadArray(QStringLiteral("tables")), kMostKeptFiles);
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
  if (settings.status() == QSettings::FormatError) {
    problem = Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                     "The settings file %1 is not in the form the program writes, "
                                     "and what it could not read is left out."),
                   QDir::toNativeSeparators(path));
  }
  return kept;
}

std::string SaveSettings(const KeptSettings& kept) {
  const QString path = SettingsPath();
  if (std::string problem = SettingsProblem(path); !problem.empty()) {
    return problem;
  }
  QSettings settings(path, QSettings::IniFormat);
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
  if (settings.status() != QSettings::NoError) {
    return Said(
        QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                          "The settings could not be written to %1 (it or its folder may "
                          "not be written, or the disk is full): your tables and used names "
                          "stay in force until the program closes, but are not kept for "
                          "the next run."),
        QDir::toNativeSeparators(path));
  }
  return {};
}

namespace {

#ifdef _WIN32
using Offset = __int64;
int OpenToAppend(const QString& path) {
  return ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()),
                  _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
}
Offset SeekTo(int fd, Offset at, int whence) { return ::_lseeki64(fd, at, whence); }
bool Sync(int fd) { return ::_commit(fd) == 0; }
bool CutTo(int fd, Offset size) { return ::_chsize_s(fd, size) == 0; }
#else
using Offset = off_t;
int OpenToAppend(const QString& path) {
  return ::open(QFile::encodeName(path).constData(),
                O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}
Offset SeekTo(int fd, Offset at, int whence) { return ::lseek(fd, at, whence); }
bool Sync(int fd) { return ::fsync(fd) == 0; }
bool CutTo(int fd, Offset size) { return ::ftruncate(fd, size) == 0; }
#endif

// Reads `size` bytes at `at`; short at the end of the file.
QByteArray ReadAt(int fd, Offset at, int size) {
  QByteArray bytes(size, '\0');
  int got = 0;
  if (SeekTo(fd, at, SEEK_SET) == at) {
    while (got < size) {
      const auto read = ::read(fd, bytes.data() + got, static_cast<unsigned>(size - got));
      if (read <= 0) {
        break;
      }
      got += static_cast<int>(read);
    }
  }
  bytes.truncate(got);
  return bytes;
}

// What went wrong, in words, and what to do.
std::string Why(int error) {
  switch (error) {
    case ENOSPC:
      return Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                    "the disk is full; make room on it and add the name again"));
#ifdef EDQUOT
    case EDQUOT:
      return Said(
          QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                            "your share of the disk is used up; make room and add the name again"));
#endif
    case EFBIG:
      return Said(QT_TRANSLATE_NOOP(
          "tald::OwnTableFiles",
          "the file is as large as it may grow here; start a new file of used names"));
    case EACCES:
    case EPERM:
      return Said(QT_TRANSLATE_NOOP(
          "tald::OwnTableFiles",
          "the file may not be written; choose one you may write in Your tables"));
    case EROFS:
      return Said(QT_TRANSLATE_NOOP(
          "tald::OwnTableFiles", "the disk is read-only; choose a file on another in Your tables"));
    case ENOENT:
      return Said(QT_TRANSLATE_NOOP(
          "tald::OwnTableFiles", "its folder is not there; choose the file again in Your tables"));
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::string AppendUsedName(const QString& path, const QString& name) {
#ifdef _WIN32
  const QByteArray lineEnd = "\r\n";  // as tald-names writes its names there, and Notepad
#else
  const QByteArray lineEnd = "\n";
#endif
  const std::string where =
      Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles", "Add to used names: %1: "), path);
  const QByteArray utf8 = name.toUtf8();
  if (!ReadsBackAsName(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
    return Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                  "Add to used names: the name holds a line break or a control "
                                  "character (pasted with it, perhaps), which a file of names "
                                  "cannot keep; take it out of the name box and add the name "
                                  "again."));
  }
  // A pipe or a device in its place would take the name and keep nothing, or wait.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    return where + Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles",
                                          "is not a regular file (a folder, a pipe or a device); "
                                          "choose a file in Your tables"));
  }
  const int fd = OpenToAppend(path);
  if (fd < 0) {
    return where + Why(errno);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  const Offset size = SeekTo(fd, 0, SEEK_END);
  if (size < 0) {
    return where + Why(errno);
  }
  // A last line without its line end (as Notepad leaves it) would run into the name; a file of
  // a byte order mark alone is empty. Both are read with a seek of their own: the name is
  // appended at the end whatever the seek, as O_APPEND writes every time.
  const QByteArray tail = ReadAt(fd, std::max<Offset>(0, size - 3), 3);
  QByteArray line;
  if (size > 0 && !tail.endsWith('\n') && !tail.endsWith('\r') &&
      !(size == 3 && tail == "\xEF\xBB\xBF")) {
    line += lineEnd;
  }
  line += utf8 + lineEnd;
  // Written whole or not at all: a write cut short (the disk full half-way) is taken back, so
  // that no half name is ever left to be read as a name.
  qsizetype written = 0;
  int error = 0;
  while (written < line.size()) {
    const auto wrote =
        ::write(fd, line.constData() + written, static_cast<unsigned>(line.size() - written));
    if (wrote < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = errno;
      break;
    }
    written += wrote;
  }
  // Where the name ends: with O_APPEND each write lands at the end and leaves the offset after
  // it, wherever other programs' names went meanwhile.
  const Offset after = SeekTo(fd, 0, SEEK_CUR);
  if (error == 0 && !Sync(fd)) {
    error = errno;
  }
  const auto length = static_cast<Offset>(line.size());
  if (error == 0 &&
      (after < length || ReadAt(fd, after - length, static_cast<int>(line.size())) != line)) {
    error = EIO;
  }
  if (error != 0) {
    if (written > 0 && after >= static_cast<Offset>(written)) {
      CutTo(fd, after - static_cast<Offset>(written));
      Sync(fd);
    }
    return where + Why(error) +
           Said(QT_TRANSLATE_NOOP("tald::OwnTableFiles", " (the file is as it was)"));
  }
  return {};
}

}  // namespace tald
