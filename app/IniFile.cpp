#include "app/IniFile.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// Larger settings files are refused rather than read: the game would need twice that memory.
constexpr std::int64_t kMaxFileBytes = 256 * 1024 * 1024;

class DiskFileLayer final : public IniFileLayer {
 public:
  FileRead Probe(const QString& path) override { return ProbeFile(path); }
  FileRead Read(const QString& path) override { return ReadRegularFile(path, kMaxFileBytes); }
  int Replace(const QString& path, const QByteArray& bytes, FileStamp* written) override {
    return ReplaceFile(path, bytes, written);
  }
};

// One line of the file: its text is [start, textEnd), its ending ("\r\n", "\n" or none at the
// end of the file) [textEnd, next).
struct Line {
  qsizetype start, textEnd, next;
};

Line LineAt(const QByteArray& bytes, qsizetype at) {
  const char* data = bytes.constData();
  const auto* nl =
      static_cast<const char*>(std::memchr(data + at, '\n', size_t(bytes.size() - at)));
  if (!nl) return {at, bytes.size(), bytes.size()};
  const qsizetype n = nl - data;
  return {at, n > at && data[n - 1] == '\r' ? n - 1 : n, n + 1};
}

// Blanks as a QString trims them, within ASCII.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsAscii(const char* from, const char* to) {
  for (; from < to; ++from)
    if (static_cast<unsigned char>(*from) >= 0x80) return false;
  return true;
}

// What a line is, for finding sections and keys. The text is read as a trimmed QString would
// read it; plain ASCII lines are read straight from the bytes, others through a QString.
struct Kind {
  enum { Blank, Section, Key, Other } what = Other;
  const char* name = nullptr;  // the section's or key's name, trimmed, when ascii
  const char* nameEnd = nullptr;
  bool ascii = true;
  QString wideName;       // the name, when not ascii
  qsizetype equals = -1;  // a key's first "=", as an offset in the file
};

Kind ClassifyWide(const QByteArray& bytes, const Line& line) {
  Kind kind;
  kind.ascii = false;
  QByteArray text = bytes.mid(line.start, line.textEnd - line.start);
  if (text.startsWith(kBom)) text.remove(0, kBom.size());
  const QString content = QString::fromUtf8(text).trimmed();
  if (content.isEmpty()) {
    kind.what = Kind::Blank;
    return kind;
  }
  if (content.startsWith(QLatin1Char('['))) {
    const qsizetype close = content.indexOf(QLatin1Char(']'));
    if (close >= 0) {
      kind.what = Kind::Section;
      kind.wideName = content.mid(1, close - 1).trimmed();
      return kind;
    }
  }
  if (content.startsWith(QLatin1Char(';'))) return kind;
  const qsizetype eq = content.indexOf(QLatin1Char('='));
  if (eq < 0) return kind;
  kind.what = Kind::Key;
  kind.wideName = content.left(eq).trimmed();
  kind.equals = bytes.indexOf('=', line.start);
  return kind;
}

Kind Classify(const QByteArray& bytes, const Line& line) {
  const char* data = bytes.constData();
  const char* p = data + line.start;
  const char* end = data + line.textEnd;
  if (end - p >= 3 && std::memcmp(p, kBom.constData(), 3) == 0) p += 3;
  while (p < end && IsBlank(*p)) ++p;
  Kind kind;
  if (p == end) {
    kind.what = Kind::Blank;
    return kind;
  }
  if (static_cast<unsigned char>(*p) >= 0x80) return ClassifyWide(bytes, line);
  // A name with anything but ASCII is read the slow way, from the whole line, as QString reads
  // it (it drops a BOM at the start of the bytes it decodes, for one).
  auto trimmed = [&](const char* from, const char* to) {
    while (from < to && IsBlank(*from)) ++from;
    while (to > from && IsBlank(to[-1])) --to;
    kind.name = from;
    kind.nameEnd = to;
    return IsAscii(from, to);
  };
  if (*p == '[') {
    if (const auto* close = static_cast<const char*>(std::memchr(p, ']', size_t(end - p)))) {
      kind.what = Kind::Section;
      return trimmed(p + 1, close) ? kind : ClassifyWide(bytes, line);
    }
  }
  if (*p == ';') return kind;
  const auto* eq = static_cast<const char*>(std::memchr(p, '=', size_t(end - p)));
  if (!eq) return kind;
  kind.what = Kind::Key;
  kind.equals = eq - data;
  return trimmed(p, eq) ? kind : ClassifyWide(bytes, line);
}

// A name as the caller gave it, ready for comparing with the file's names.
struct Wanted {
  QString name;
  QByteArray lowerAscii;  // empty unless the name is plain ASCII
  bool ascii;
  explicit Wanted(const QString& n) : name(n), ascii(true) {
    for (QChar c : n)
      if (c.unicode() >= 0x80) ascii = false;
    if (ascii) lowerAscii = n.toLatin1().toLower();
  }
};

bool Matches(const Kind& kind, const Wanted& wanted) {
  if (kind.ascii && wanted.ascii) {
    const qsizetype n = kind.nameEnd - kind.name;
    if (n != wanted.lowerAscii.size()) return false;
    for (qsizetype i = 0; i < n; ++i) {
      char c = kind.name[i];
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
      if (c != wanted.lowerAscii[i]) return false;
    }
    return true;
  }
  const QString name =
      kind.ascii ? QString::fromLatin1(kind.name, kind.nameEnd - kind.name) : kind.wideName;
  return name.compare(wanted.name, Qt::CaseInsensitive) == 0;
}

QByteArray CommonEol(const QByteArray& bytes) {
  const qsizetype nl = bytes.indexOf('\n');
  if (nl < 0) return "\n";
  return nl > 0 && bytes[nl - 1] == '\r' ? "\r\n" : "\n";
}

// A line ending that keeps a text's own last "\r": after it, a bare "\n" would make the two a
// CRLF ending and take the "\r" away from the text.
QByteArray EndingAfter(const QByteArray& text, const QByteArray& eol) {
  return text.endsWith('\r') ? QByteArray("\r\n") : eol;
}

QString WriteReason(int error) {
  switch (error) {
    case ENOSPC:
      return QCoreApplication::translate("IniFile", "The disk is full.");
#ifdef EDQUOT
    case EDQUOT:
      return QCoreApplication::translate("IniFile", "Your disk quota is used up.");
#endif
    case EFBIG:
      return QCoreApplication::translate(
          "IniFile", "The settings file would be larger than this system allows.");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate(
          "IniFile", "You are not allowed to change the settings file or its folder.");
    case EROFS:
      return QCoreApplication::translate("IniFile", "The disk is read-only.");
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("IniFile", "The folder of the settings file is missing.");
    case EIO:
      return QCoreApplication::translate("IniFile", "The disk reported an error.");
    default:
      return QCoreApplication::translate("IniFile", "The settings file could not be written (%1).")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString ReadReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("IniFile",
                                         "You are not allowed to read the settings file.");
    case EISDIR:
    case EINVAL:
      return QCoreApplication::translate("IniFile", "The settings file is not a plain file.");
    case EFBIG:
      return QCoreApplication::translate("IniFile", "The settings file is too large.");
    case EIO:
      return QCoreApplication::translate("IniFile", "The disk reported an error.");
    default:
      return QCoreApplication::translate("IniFile", "The settings file could not be read (%1).")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

// Section and key names the file can hold as they are; values without line breaks.
bool Storable(const QString& name, QChar forbidden) {
  return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('\n')) &&
         !name.contains(QLatin1Char('\r')) && !name.contains(forbidden);
}

}  // namespace

IniFileLayer& DiskFiles() {
  static DiskFileLayer disk;
  return disk;
}

void IniFile::SetIniFile(const QString& path) {
  path_ = path;
  known_ = false;
  file_ = {};
  refused_ = false;
  refusedError_ = 0;
  places_.clear();
}
void IniFile::SetIniSection(const QString& section) { section_ = section; }
void IniFile::SetIniKey(const QString& key) { key_ = key; }

// Brings the kept file up to date with the disk: read again only when its stamp changed.
bool IniFile::Refresh() const {
  if (refused_ || path_.isEmpty()) return false;
  FileRead now = files_->Probe(path_);
  if (now.state == FileState::Regular && known_ && file_.state == FileState::Regular &&
      now.stamp == file_.stamp)
    return true;
  if (now.state == FileState::Regular) now = files_->Read(path_);
  if (now.state == FileState::Unreadable) {
    refused_ = true;
    refusedError_ = now.error;
    file_ = {};
    known_ = false;
    places_.clear();
    return false;
  }
  if (now.state == FileState::Missing) now.bytes.clear();
  file_ = std::move(now);
  known_ = true;
  places_.clear();
  return true;
}

IniFile::Place IniFile::Lookup() const {
  const QPair<QString, QString> id(section_.toCaseFolded(), key_.toCaseFolded());
  const auto kept = places_.constFind(id);
  if (kept != places_.constEnd()) return *kept;

  const QByteArray& bytes = file_.bytes;
  const Wanted section(section_), key(key_);
  Place place;
  for (qsizetype at = 0; at < bytes.size();) {
    const Line line = LineAt(bytes, at);
    at = line.next;
    const Kind kind = Classify(bytes, line);
    if (kind.what == Kind::Section) {
      if (place.header >= 0) break;  // only the first section of the name counts
      if (Matches(kind, section)) {
        place.header = line.start;
        place.insertAt = line.next;
      }
      continue;
    }
    if (place.header < 0) continue;
    if (kind.what != Kind::Blank) place.insertAt = line.next;  // blank lines stay at the end
    if (kind.what == Kind::Key && Matches(kind, key)) {
      place.key = line.start;
      place.equals = kind.equals;
      place.textEnd = line.textEnd;
      place.next = line.next;
      break;
    }
  }
  places_.insert(id, place);
  return place;
}

QString IniFile::GetIniValue() const {
  if (!Refresh() || file_.state != FileState::Regular) return {};
  const Place place = Lookup();
  if (place.key < 0) return {};
  return QString::fromUtf8(file_.bytes.constData() + place.equals + 1,
                           place.textEnd - place.equals - 1);
}

bool IniFile::SetIniValue(const QString& value) {
  lastError_.clear();
  if (!Storable(section_, QLatin1Char(']')) || !Storable(key_, QLatin1Char('=')) ||
      key_.startsWith(QLatin1Char(';')) || key_.startsWith(QLatin1Char('['))) {
    lastError_ = QCoreApplication::translate(
        "IniFile", "The game tried to store a setting under a name it cannot have.");
    return false;
  }
  if (value.contains(QLatin1Char('\n'))) {
    lastError_ = QCoreApplication::translate(
        "IniFile", "The text to be saved holds a line break, which the settings file cannot hold.");
    return false;
  }
  if (path_.isEmpty()) {
    lastError_ = QCoreApplication::translate("IniFile", "No settings file was named.");
    return false;
  }
  if (!Refresh()) {
    lastError_ = UnreadableReason() +
                 QCoreApplication::translate(
                     "IniFile", " The game leaves it as it is, so as not to lose what it holds.");
    return false;
  }

  const QByteArray& old = file_.bytes;
  const QByteArray eol = CommonEol(old);
  const QByteArray text = value.toUtf8();
  const Place place = Lookup();
  QByteArray bytes;
  bytes.reserve(old.size() + key_.size() + section_.size() + text.size() + 16);
  if (place.key >= 0) {
    bytes.append(old.constData(), place.equals + 1);
    bytes += text;
    QByteArray ending = old.mid(place.textEnd, place.next - place.textEnd);
    if (ending == "\n") ending = EndingAfter(text, ending);
    bytes += ending;
    bytes.append(old.constData() + place.next, old.size() - place.next);
  } else {
    const qsizetype at = place.header >= 0 ? place.insertAt : old.size();
    bytes.append(old.constData(), at);
    // Only the file's last line can lack its ending.
    if (at == old.size() && !old.isEmpty() && !old.endsWith('\n')) bytes += EndingAfter(old, eol);
    if (place.header < 0) bytes += '[' + section_.toUtf8() + ']' + eol;
    bytes += key_.toUtf8() + '=' + text + EndingAfter(text, eol);
    bytes.append(old.constData() + at, old.size() - at);
  }

  FileStamp written;
  if (const int failure = files_->Replace(path_, bytes, &written)) {
    lastError_ = WriteReason(failure);
    return false;
  }
  file_.state = FileState::Regular;
  file_.error = 0;
  file_.stamp = written;
  file_.bytes = std::move(bytes);
  known_ = true;
  places_.clear();
  return true;
}

bool IniFile::SetIniValue(int value) { return SetIniValue(QString::number(value)); }
bool IniFile::SetIniValue(bool value) {
  return SetIniValue(QString::fromLatin1(value ? "-1" : "0"));
}

QString IniFile::UnreadableReason() const {
  return refused_ ? ReadReason(refusedError_) : QString();
}

int IniFile::RemoveLeftovers() const { return path_.isEmpty() ? 0 : RemoveLeftoverSiblings(path_); }

IniFile& TheIni() {
  static IniFile ini;
  return ini;
}
