#include "windows/SpokenText.h"

#include <QStringList>
#include <algorithm>
#include <set>

#include "engine/Scoring.h"

namespace Spoken {

namespace {

const char* const kFaces[] = {"one", "two", "three", "four", "five", "six"};

// "a", "a and b", "a, b and c".
QString JoinedWithAnd(const QStringList& items) {
  if (items.size() <= 1) return items.value(0);
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" and ") + items.last();
}

QString FaceList(std::vector<int> faces) {
  std::sort(faces.begin(), faces.end());
  QStringList words;
  for (int face : faces) words << QString::number(face);
  return words.join(QStringLiteral(", "));
}

}  // namespace

QString FaceWord(int face) {
  return face >= 1 && face <= 6 ? QString::fromLatin1(kFaces[face - 1]) : QString();
}

QString Points(std::int64_t points) {
  const QString digits = QString::number(points < 0 ? -points : points);
  QString grouped;
  for (int i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char(',');
    grouped += digits[i];
  }
  return points < 0 ? QLatin1Char('-') + grouped : grouped;
}

QString DieName(bool heldTray, int slot, int face, bool scores) {
  QString name = QStringLiteral("%1 tray, die %2: ")
                     .arg(heldTray ? QStringLiteral("Held") : QStringLiteral("Roll"))
                     .arg(slot + 1);
  if (face < 1 || face > 6) return name + QStringLiteral("empty");
  name += FaceWord(face);
  if (scores && !heldTray) name += QStringLiteral(", scores");
  return name;
}

QString RollSummary(const std::vector<int>& faces, const std::vector<std::string>& tags) {
  QStringList parts;       // what scores, the largest combinations first
  bool singular = false;   // one die or one straight: "scores"
  std::set<char> ofAKind;  // a..f three, g..l four, m..r five, s..x six of faces 1..6
  int singleOnes = 0, singleFives = 0;
  for (const std::string& tag : tags) {
    if (tag == "y") {
      parts << QStringLiteral("a straight");
      singular = true;
    } else if (tag == "z") {
      parts << QStringLiteral("three pairs");
    } else if (IsOfAKindTag(tag)) {
      ofAKind.insert(tag[0]);
    } else if (tag == "1") {
      ++singleOnes;
    } else if (tag == "5") {
      ++singleFives;
    }
  }
  parts.removeDuplicates();  // each die of a straight or three pairs carries the tag
  for (char letter : ofAKind) {
    const int index = letter - 'a';
    parts << QStringLiteral("%1 %2s").arg(FaceWord(3 + index / 6)).arg(index % 6 + 1);
  }
  for (const auto& [face, count] : {std::pair{1, singleOnes}, std::pair{5, singleFives}}) {
    if (count == 0) continue;
    parts << (count == 1 ? QString::number(face) : QStringLiteral("%1s").arg(face));
    singular = count == 1;
  }
  QString said = QStringLiteral("Rolled ") + FaceList(faces) + QStringLiteral("; ");
  if (parts.isEmpty()) return said + QStringLiteral("nothing scores");
  singular = singular && parts.size() == 1;
  return said + JoinedWithAnd(parts) +
         (singular ? QStringLiteral(" scores") : QStringLiteral(" score"));
}

QString HeldSummary(const std::vector<int>& faces) {
  if (faces.empty()) return QStringLiteral("Nothing set aside");
  return QStringLiteral("Set aside: ") + FaceList(faces);
}

QString TurnScore(const QString& shown) {
  bool number = false;
  const qlonglong points = shown.toLongLong(&number);
  return QStringLiteral("Score this Turn: ") + (number ? Points(points) : shown);
}

QString CurrentPlayer(int seat, const QString& name, bool computer) {
  QString said = QStringLiteral("Current Player: ");
  if (seat < 0) return said + QStringLiteral("none");
  said += name.isEmpty() ? QStringLiteral("seat %1, no name").arg(seat + 1) : name;
  if (computer) said += QStringLiteral(", computer player");
  return said;
}

QString PadRow(int seat, const QString& name, std::int64_t score, bool current, bool computer) {
  QString said = name.isEmpty() ? QStringLiteral("Seat %1, no name").arg(seat + 1) : name;
  said += QStringLiteral(", %1 points").arg(Points(score));
  if (computer) said += QStringLiteral(", computer player");
  if (current) said += QStringLiteral(", current player");
  return said;
}

QString Champion(const QString& name) {
  return QStringLiteral("Farkle Champion: ") + (name.isEmpty() ? QStringLiteral("no name") : name);
}

QString Link(const QString& words) { return words + QStringLiteral(", link"); }

}  // namespace Spoken
