// Fuzzing the INI control and the number reading. Each input is a settings file and a short
// script of reads, writes (some of which the disk refuses) and changes made by another copy of
// the game. After every step:
//   - a read gives what a plain line-by-line reading of the file gives, and gives it again;
//   - a write either is refused (a line break, a name the file cannot hold, a full disk) and
//     leaves the file as it was, or lands: the value reads back, every other line of the file is
//     unchanged (at most the last line gains its line ending) and every other key keeps its value;
//   - the file is read from disk at most once per change;
//   - the number reading agrees with the C library on the number at the start of a value.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "engine/NumberText.h"

namespace {

[[noreturn]] void Fail(const char* what, const QByteArray& file = {}) {
  std::fprintf(stderr, "property broken: %s\nfile: %s\n", what,
               file.toPercentEncoding().constData());
  std::abort();
}
void Check(bool holds, const char* what, const QByteArray& file = {}) {
  if (!holds) Fail(what, file);
}

// The settings file in memory; every change gets a new stamp, as a rename does on disk.
class MemoryFiles final : public IniFileLayer {
 public:
  FileRead Probe(const QString&) override {
    FileRead probe;
    probe.state = content ? FileState::Regular : FileState::Missing;
    probe.error = content ? 0 : ENOENT;
    if (content) probe.stamp = stamp;
    return probe;
  }
  FileRead Read(const QString& path) override {
    ++reads;
    FileRead read = Probe(path);
    if (content) read.bytes = *content;
    return read;
  }
  int Replace(const QString&, const QByteArray& bytes, FileStamp* written) override {
    if (refuseNext) {
      const int error = refuseNext;
      refuseNext = 0;
      return error;
    }
    Change(bytes);
    if (written) *written = stamp;
    return 0;
  }
  void Change(const QByteArray& bytes) {
    content = bytes;
    ++stamp.inode;
    stamp.size = bytes.size();
  }
  std::optional<QByteArray> content;
  FileStamp stamp;
  int reads = 0;
  int refuseNext = 0;
};

// The plain reading the control must agree with: line by line, through QString.
struct Line {
  QByteArray text, eol;
};
std::vector<Line> Lines(const QByteArray& all) {
  std::vector<Line> lines;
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
QString Content(const QByteArray& line) {
  QByteArray text = line;
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  return QString::fromUtf8(text).trimmed();
}
bool SectionName(const QString& content, QString* name) {
  if (!content.startsWith(QLatin1Char('['))) return false;
  const qsizetype close = content.indexOf(QLatin1Char(']'));
  if (close < 0) return false;
  *name = content.mid(1, close - 1).trimmed();
  return true;
}
bool KeyName(const QString& content, QString* name) {
  if (content.startsWith(QLatin1Char(';'))) return false;
  const qsizetype eq = content.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  *name = content.left(eq).trimmed();
  return true;
}
std::optional<QString> PlainRead(const QByteArray& file, const QString& section,
                                 const QString& key) {
  bool inside = false;
  for (const Line& line : Lines(file)) {
    const QString content = Content(line.text);
    QString name;
    if (SectionName(content, &name)) {
      if (inside) return std::nullopt;
      inside = name.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (inside && KeyName(content, &name) && name.compare(key, Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(line.text.mid(line.text.indexOf('=') + 1));
  }
  return std::nullopt;
}
// Every (section, key) the file names, for checking that a write leaves the others alone.
std::vector<std::pair<QString, QString>> Names(const QByteArray& file) {
  std::vector<std::pair<QString, QString>> names;
  QString section;
  for (const Line& line : Lines(file)) {
    const QString content = Content(line.text);
    QString name;
    if (SectionName(content, &name))
      section = name;
    else if (KeyName(content, &name))
      names.push_back({section, name});
  }
  return names;
}
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The other lines of a written file: the old ones, with one line changed or a run inserted.
void CheckOtherLines(const QByteArray& before, const QByteArray& after, bool keyExisted) {
  const std::vector<Line> o = Lines(before), n = Lines(after);
  if (keyExisted) {
    Check(n.size() == o.size(), "a write to a key changed the number of lines", before);
    int changed = 0;
    for (size_t i = 0; i < o.size(); ++i)
      if (o[i].text != n[i].text || o[i].eol != n[i].eol) ++changed;
    Check(changed <= 1, "a write to a key changed other lines", before);
    return;
  }
  Check(n.size() > o.size() && n.size() <= o.size() + 2, "a new key added too many lines", before);
  const size_t added = n.size() - o.size();
  size_t at = 0;
  while (at < o.size() && o[at].text == n[at].text &&
         (o[at].eol == n[at].eol || o[at].eol.isEmpty()))
    ++at;
  for (size_t i = at; i < o.size(); ++i)
    Check(o[i].text == n[i + added].text && o[i].eol == n[i + added].eol,
          "a new key changed the lines after it", before);
  for (size_t i = 0; i < at; ++i)
    Check(o[i].eol == n[i].eol || (o[i].eol.isEmpty() && i + 1 == o.size()),
          "a new key changed a line ending other than the last", before);
}

// The number at the start of a text, as the C library reads it.
double CLibraryNumber(const QString& text) {
  static const std::regex number(R"(^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  const std::string s = text.toStdString();
  std::smatch match;
  if (!std::regex_search(s, match, number)) return 0;
  std::string digits = match.str(0);
  return std::strtod(digits.c_str(), nullptr);
}

void CheckNumber(const QString& text) {
  const double value = LeadingNumber(text.toStdString());
  const double expected = CLibraryNumber(text);
  // Values too small for a double's full precision may be flushed to zero by either reader.
  if (!(std::fabs(expected) < 1e-290 && std::fabs(value) < 1e-290))
    Check(value == expected || (std::isnan(value) && std::isnan(expected)),
          "the leading number differs from the C library's", text.toUtf8());
  Check(LeadingNumber((text + QLatin1Char('x')).toStdString()) == value || std::isnan(value),
        "a letter after the text changed its number", text.toUtf8());
  for (const auto& [low, high] : {std::pair<long, long>{-32768, 32767}, {0, 255}}) {
    const std::optional<long> field = RoundIntoField(value, low, high);
    if (!field) {
      Check(!(std::nearbyint(value) >= low && std::nearbyint(value) <= high),
            "a number that fits was refused", text.toUtf8());
      continue;
    }
    Check(*field >= low && *field <= high, "a number outside its field", text.toUtf8());
    const double off = double(*field) - value;
    Check(std::fabs(off) <= 0.5, "a number rounded too far", text.toUtf8());
    if (std::fabs(off) == 0.5) Check(*field % 2 == 0, "a half not rounded to even", text.toUtf8());
  }
}

QString Name(FuzzedDataProvider& in, const std::vector<const char*>& usual) {
  if (in.ConsumeBool())
    return QString::fromUtf8(usual[in.ConsumeIntegralInRange<size_t>(0, usual.size() - 1)]);
  return QString::fromUtf8(in.ConsumeRandomLengthString(12));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  MemoryFiles files;
  if (in.ConsumeBool()) files.Change(QByteArray::fromStdString(in.ConsumeRandomLengthString(2000)));
  IniFile ini(files);
  ini.SetIniFile(QStringLiteral("/settings/BriskFarkle.ini"));
  int changes = files.content ? 1 : 0;

  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    const QString section = Name(in, {"Info", "info", "INFO", "Other", ""});
    const QString key =
        Name(in, {"DieColor", "Scenery", "scenery", "PlayToScore", "SortDice", "A", "a b"});
    ini.SetIniSection(section);
    ini.SetIniKey(key);
    const QByteArray before = files.content.value_or(QByteArray());
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0: {  // read, twice
        const QString value = ini.GetIniValue();
        Check(ini.GetIniValue() == value, "two reads differ", before);
        Check(value == PlainRead(before, section, key).value_or(QString()),
              "a read differs from the plain reading", before);
        CheckNumber(value);
        break;
      }
      case 1:
      case 2: {  // write; sometimes the disk refuses
        const QString value = QString::fromUtf8(in.ConsumeRandomLengthString(40));
        const bool refused = in.ConsumeIntegralInRange(0, 7) == 0;
        if (refused) files.refuseNext = ENOSPC;
        const bool existed = files.content.has_value();
        const bool keyExisted = PlainRead(before, section, key).has_value();
        const bool ok = ini.SetIniValue(value);
        files.refuseNext = 0;
        const QByteArray after = files.content.value_or(QByteArray());
        if (!ok) {
          Check(after == before && files.content.has_value() == existed,
                "a refused write changed the file", before);
          Check(!ini.LastError().isEmpty(), "a refused write gave no reason", before);
          Check(refused || value.contains(QLatin1Char('\n')) || section.isEmpty() ||
                    key.isEmpty() || section != section.trimmed() || key != key.trimmed() ||
                    section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) ||
                    key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('[')) ||
                    section.contains(QLatin1Char('\r')) || key.contains(QLatin1Char('\r')) ||
                    section.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\n')),
                "a write was refused without cause", before);
          break;
        }
        ++changes;
        Check(ini.LastError().isEmpty(), "a write that landed left a reason", before);
        Check(ini.GetIniValue() == value, "a written value did not read back", before);
        Check(PlainRead(after, section, key) == value, "the file does not hold the value", after);
        CheckOtherLines(before, after, keyExisted);
        for (const auto& [s, k] : Names(before)) {
          if (Same(s, section) && Same(k, key)) continue;
          Check(PlainRead(before, s, k) == PlainRead(after, s, k), "another key changed", before);
        }
        break;
      }
      case 3: {  // another copy of the game writes the file
        QByteArray other = before;
        other += in.ConsumeRandomLengthString(60);
        files.Change(other);
        ++changes;
        Check(ini.GetIniValue() == PlainRead(other, section, key).value_or(QString()),
              "a change by another copy was not seen", other);
        break;
      }
    }
    Check(files.reads <= changes, "the file was read more than once for one change", before);
  }
  return 0;
}
