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

namespace {
QString Named(int seat, const QString& name) {
  return name.isEmpty() ? QStringLiteral("Seat %1").arg(seat + 1) : name;
}
QString InOrder(const std::vector<int>& faces) {
  QStringList words;
  for (int face : faces) words << QString::number(face);
  return words.join(QStringLiteral(", "));
}
}  // namespace

QString Rolled(const QString& summary, const QString& computer, bool again) {
  if (computer.isEmpty()) return summary;
  QString rest = summary;
  if (rest.startsWith(QStringLiteral("Rolled "))) rest = rest.mid(7);
  return computer + (again ? QStringLiteral(" rolls on: ") : QStringLiteral(" rolled ")) + rest;
}

QString SetAside(const std::vector<int>& faces, std::int64_t turn, const QString& computer) {
  const QString who =
      computer.isEmpty() ? QStringLiteral("Set") : computer + QStringLiteral(" set");
  return QStringLiteral("%1 aside %2. %3")
      .arg(who, FaceList(faces), TurnScore(QString::number(turn)));
}

QString TakenBack(const std::vector<int>& faces, std::int64_t turn) {
  return QStringLiteral("Taken back %1. %2").arg(FaceList(faces), TurnScore(QString::number(turn)));
}

QString Banked(int seat, const QString& name, std::int64_t points, std::int64_t score) {
  return QStringLiteral("%1 banks %2 points: %3 in all")
      .arg(Named(seat, name), Points(points), Points(score));
}

QString ComputerTurn(const QString& name, int rolls, const std::vector<int>& setAside, bool farkled,
                     std::int64_t banked, std::int64_t score) {
  QString said = name + (rolls == 1 ? QStringLiteral(" rolled once")
                                    : QStringLiteral(" rolled %1 times").arg(rolls));
  if (!setAside.empty()) said += QStringLiteral(", set aside ") + InOrder(setAside);
  if (farkled) return said + QStringLiteral(", and farkled: no points");
  return said +
         QStringLiteral(" and banked %1 points: %2 in all").arg(Points(banked), Points(score));
}

QString GoneOut(int seat, const QString& name, std::int64_t score) {
  return QStringLiteral(
             "%1 has gone out with %2 points. Last Roll: everybody else gets one more "
             "turn")
      .arg(Named(seat, name), Points(score));
}

QString FinalScores(const QString& winner, const std::vector<FinalScore>& scores) {
  QStringList rows;
  for (std::size_t i = 0; i < scores.size(); ++i)
    rows << QStringLiteral("%1, %2 points")
                .arg(Named(int(i), scores[i].name), Points(scores[i].score));
  return Champion(winner) + QStringLiteral(". Final scores: ") + rows.join(QStringLiteral("; "));
}

QString RefusedRoll(const TurnFacts& f) {
  const QString no = QStringLiteral("No roll: ");
  if (!f.game) return no + QStringLiteral("no game. Press F2 to start a game");
  if (!f.computer.isEmpty()) return no + QStringLiteral("it is %1's turn").arg(f.computer);
  if (f.anyInPlay && f.everyInPlayScores && f.setAsideThisRoll)
    return no + QStringLiteral("every die left scores, set them all aside first");
  if (f.anyInPlay && f.everyInPlayScores)
    return no + QStringLiteral("every die scores, set them all aside first");
  return no + QStringLiteral("set aside at least one scoring die first");
}

QString RefusedPass(const TurnFacts& f) {
  const QString no = QStringLiteral("No pass: ");
  if (!f.game) return no + QStringLiteral("no game. Press F2 to start a game");
  if (!f.computer.isEmpty()) return no + QStringLiteral("it is %1's turn").arg(f.computer);
  if (!f.heldAny && !f.anyInPlay) return no + QStringLiteral("nothing to bank yet, roll the dice");
  if (!f.anyInPlay)
    return no + QStringLiteral("all six dice are set aside, you must roll them again");
  if (!f.mayBank)
    return no + QStringLiteral(
                    "you need 500 points in this turn to bank your first points, and "
                    "this turn has %1")
                    .arg(Points(f.turn));
  if (f.everyInPlayScores && f.setAsideThisRoll)
    return no + QStringLiteral("every die left scores, set them all aside first");
  if (f.everyInPlayScores) return no + QStringLiteral("every die scores, set them all aside first");
  return no + QStringLiteral("set aside at least one scoring die first");
}

}  // namespace Spoken
