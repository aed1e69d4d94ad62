#include "app/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <vector>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// One line of the file: its text and its own line ending ("\r\n", "\n" or none at the end).
struct Line {
  QByteArray text;
  QByteArray eol;
};

std::vector<Line> ReadLines(const QString& path) {
  std::vector<Line> lines;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return lines;
  const QByteArray all = file.readAll();
  qsizetype at = 0;
  while (at < all.size()) {
    const qsizetype nl = all.indexOf('\n', at);
    if (nl < 0) {
      lines.push_back({all.mid(at), {}});
      break;
    }
    const bool crlf = nl > at && all[nl - 1] == '\r';
    lines.push_back({all.mid(at, nl - at - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
    at = nl + 1;
  }
  return lines;
}

// The line's text as read for matching: without a leading BOM, blanks trimmed.
QString Content(const Line& line) {
  QByteArray text = line.text;
  if (text.startsWith(kBom)) text.remove(0, kBom.size());
  return QString::fromUtf8(text).trimmed();
}

bool IsSection(const QString& content, QString* name) {
  if (!content.startsWith(QLatin1Char('['))) return false;
  const qsizetype close = content.indexOf(QLatin1Char(']'));
  if (close < 0) return false;
  *name = content.mid(1, close - 1).trimmed();
  return true;
}

bool IsKey(const QString& content, const QString& key) {
  if (content.startsWith(QLatin1Char(';'))) return false;
  const qsizetype eq = content.indexOf(QLatin1Char('='));
  return eq >= 0 && content.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Where the current section's lines are: [first, end) after its header; first is -1 when the
// file has no such section. Only the first section of the name counts.
struct Place {
  int header = -1;
  int end = 0;
  int key = -1;
};

Place Find(const std::vector<Line>& lines, const QString& section, const QString& key) {
  Place place;
  for (int i = 0; i < int(lines.size()); ++i) {
    const QString content = Content(lines[i]);
    QString name;
    if (IsSection(content, &name)) {
      if (place.header >= 0) break;
      if (name.compare(section, Qt::CaseInsensitive) == 0) {
        place.header = i;
        place.end = i + 1;
      }
      continue;
    }
    if (place.header < 0) continue;
    if (!content.isEmpty()) place.end = i + 1;  // trailing blank lines stay after new keys
    if (place.key < 0 && IsKey(content, key)) place.key = i;
  }
  return place;
}

QByteArray CommonEol(const std::vector<Line>& lines) {
  for (const Line& line : lines)
    if (!line.eol.isEmpty()) return line.eol;
  return "\n";
}

// The reason for a failed write as a player would put it.
QString Reason(int error) {
  switch (error) {
    case ENOSPC:
      return QStringLiteral("The disk is full.");
#ifdef EDQUOT
    case EDQUOT:
      return QStringLiteral("Your disk quota is used up.");
#endif
#ifdef EFBIG
    case EFBIG:
      return QStringLiteral("The settings file would be larger than this system allows.");
#endif
    case EACCES:
    case EPERM:
      return QStringLiteral("You are not allowed to change the settings file.");
    case EROFS:
      return QStringLiteral("The disk is read-only.");
    default:
      return QStringLiteral("The settings file could not be written.");
  }
}

// Writes the whole file or nothing; on failure *error gets the reason.
bool WriteAll(const QString& path, const std::vector<Line>& lines, QString* error) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    *error = Reason(errno);
    return false;
  }
  for (const Line& line : lines) {
    errno = 0;
    if (file.write(line.text) != line.text.size() || file.write(line.eol) != line.eol.size()) {
      *error = Reason(errno);
      file.cancelWriting();
      return false;
    }
  }
  errno = 0;
  if (!file.flush() || !file.commit()) {
    *error = Reason(errno);
    return false;
  }
  return true;
}

}  // namespace

void IniFile::SetIniFile(const QString& path) { path_ = path; }
void IniFile::SetIniSection(const QString& section) { section_ = section; }
void IniFile::SetIniKey(const QString& key) { key_ = key; }

QString IniFile::GetIniValue() const {
  const std::vector<Line> lines = ReadLines(path_);
  const Place place = Find(lines, section_, key_);
  if (place.key < 0) return {};
  QByteArray text = lines[place.key].text;
  if (place.key == 0 && text.startsWith(kBom)) text.remove(0, kBom.size());
  return QString::fromUtf8(text.mid(text.indexOf('=') + 1));
}

bool IniFile::SetIniValue(const QString& value) {
  if (path_.isEmpty()) {
    lastError_ = QStringLiteral("The settings file could not be written.");
    return false;
  }
  std::vector<Line> lines = ReadLines(path_);
  const Place place = Find(lines, section_, key_);
  const QByteArray eol = CommonEol(lines);
  const QByteArray newValue = value.toUtf8();
  if (place.key >= 0) {
    QByteArray& text = lines[place.key].text;
    text.truncate(text.indexOf('=') + 1);
    text += newValue;
  } else {
    std::vector<Line> added;
    int at = place.end;
    if (place.header < 0) {
      at = int(lines.size());
      added.push_back({'[' + section_.toUtf8() + ']', eol});
    }
    added.push_back({key_.toUtf8() + '=' + newValue, eol});
    if (at > 0 && lines[at - 1].eol.isEmpty()) lines[at - 1].eol = eol;
    lines.insert(lines.begin() + at, added.begin(), added.end());
  }
  lastError_.clear();
  return WriteAll(path_, lines, &lastError_);
}

bool IniFile::SetIniValue(int value) { return SetIniValue(QString::number(value)); }
bool IniFile::SetIniValue(bool value) {
  return SetIniValue(QString::fromLatin1(value ? "-1" : "0"));
}

IniFile& TheIni() {
  static IniFile ini;
  return ini;
}
