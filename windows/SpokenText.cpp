/*
 * Builds the sentences a screen reader speaks for the dice, the trays, the turn's points, the
 * score pad, the game's events and the refusals of R and P. Each is a plain function of its
 * arguments, and no state is kept between calls. Every sentence goes through
 * QCoreApplication::translate in the "SpokenText" context, so each variant (person or computer,
 * one or many, named or not) is a whole translatable text rather than pieces joined in code. Roll
 * summaries pass through WhatScores, which turns scoring tags into phrases; JoinedWithAnd and
 * FaceList then build the lists. Points of any kind go through Points.
 */
#include "windows/SpokenText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <set>

#include "app/Words.h"
#include "engine/Scoring.h"

namespace Spoken {

namespace {

// Shorthand for the fixed texts marked with QT_TRANSLATE_NOOP, which only records them for
// translation; the lookup itself happens here, when the words are spoken.
QString T(const char* text) { return QCoreApplication::translate("SpokenText", text); }

// Indexed by face - 1; FaceWord keeps the index within 0..5.
const char* const kFaces[] = {
    QT_TRANSLATE_NOOP("SpokenText", "one"),   QT_TRANSLATE_NOOP("SpokenText", "two"),
    QT_TRANSLATE_NOOP("SpokenText", "three"), QT_TRANSLATE_NOOP("SpokenText", "four"),
    QT_TRANSLATE_NOOP("SpokenText", "five"),  QT_TRANSLATE_NOOP("SpokenText", "six")};

// "a", "a and b", "a, b and c".
QString JoinedWithAnd(const QStringList& items) {
  // An empty list gives an empty string, since QStringList::value returns a default value past the
  // end.
  if (items.size() <= 1) return items.value(0);
  // Builds from the back: the last two items take "and", then each earlier one is put in front
  // with a comma. For a, b, c this gives "b and c", then "a, b and c". Each join is its own
  // translatable text, so a language can change the comma or the "and".
  QString joined = QCoreApplication::translate("SpokenText", "%1 and %2")
                       .arg(items[items.size() - 2], items.last());
  for (qsizetype i = items.size() - 3; i >= 0; --i)
    joined = QCoreApplication::translate("SpokenText", "%1, %2").arg(items[i], joined);
  return joined;
}

// Takes the faces by value, so the sort leaves the caller's vector in its order; faces are read
// out as digits in ascending order.
QString FaceList(std::vector<int> faces) {
  std::sort(faces.begin(), faces.end());
  QStringList words;
  for (int face : faces) words << QString::number(face);
  return words.join(QStringLiteral(", "));
}

}  // namespace

// Faces outside 1..6 give an empty string rather than reading past kFaces.
QString FaceWord(int face) { return face >= 1 && face <= 6 ? T(kFaces[face - 1]) : QString(); }

QString Points(std::int64_t points) { return LocalPoints(points); }

// A face outside 1..6 stands for an empty slot. Slot is zero-based and is spoken from 1. The held
// tray never says "scores", whatever the flag.
QString DieName(bool heldTray, int slot, int face, bool scores) {
  if (face < 1 || face > 6) {
    return (heldTray ? QCoreApplication::translate("SpokenText", "Held tray, die %1: empty")
                     : QCoreApplication::translate("SpokenText", "Roll tray, die %1: empty"))
        .arg(slot + 1);
  }
  if (heldTray)
    return QCoreApplication::translate("SpokenText", "Held tray, die %1: %2")
        .arg(slot + 1)
        .arg(FaceWord(face));
  return (scores ? QCoreApplication::translate("SpokenText", "Roll tray, die %1: %2, scores")
                 : QCoreApplication::translate("SpokenText", "Roll tray, die %1: %2"))
      .arg(slot + 1)
      .arg(FaceWord(face));
}

namespace {

// What a roll's tags score, in words, the largest combinations first; `singular` when that is one
// die or one straight ("scores").
QStringList WhatScores(const std::vector<std::string>& tags, bool& singular) {
  QStringList parts;
  // Starts false, so a roll with no singular phrase takes the plural verb.
  singular = false;
  std::set<char> ofAKind;  // a..f three, g..l four, m..r five, s..x six of faces 1..6
  int singleOnes = 0, singleFives = 0;
  for (const std::string& tag : tags) {
    if (tag == "y") {
      parts << T(QT_TRANSLATE_NOOP("SpokenText", "a straight"));
      singular = true;
    } else if (tag == "z") {
      parts << T(QT_TRANSLATE_NOOP("SpokenText", "three pairs"));
    } else if (IsOfAKindTag(tag)) {
      // Only the tag's first letter is kept. The set drops the repeats carried by each die of one
      // group, and it orders the groups by letter.
      ofAKind.insert(tag[0]);
    } else if (tag == "1") {
      ++singleOnes;
    } else if (tag == "5") {
      ++singleFives;
    }
  }
  parts.removeDuplicates();  // each die of a straight or three pairs carries the tag
  static const char* const kOfAKind[] = {
      QT_TRANSLATE_NOOP("SpokenText", "three %1s"), QT_TRANSLATE_NOOP("SpokenText", "four %1s"),
      QT_TRANSLATE_NOOP("SpokenText", "five %1s"), QT_TRANSLATE_NOOP("SpokenText", "six %1s")};
  // The letter holds both the size and the face: index / 6 picks three to six, and index % 6 + 1
  // is the face. For 'h', index 7 gives "four %1s" with face 2, which reads "four 2s".
  for (char letter : ofAKind) {
    const int index = letter - 'a';
    parts << T(kOfAKind[index / 6]).arg(index % 6 + 1);
  }
  // Ones come before fives. One die is named by its face ("1"), two or more by the plural ("5s").
  // Each non-zero count overwrites singular, so when both are present the fives decide it.
  for (const auto& [face, count] : {std::pair{1, singleOnes}, std::pair{5, singleFives}}) {
    if (count == 0) continue;
    //: Two or more single dice of a face: "1s", "5s".
    parts << (count == 1 ? QString::number(face)
                         : QCoreApplication::translate("SpokenText", "%1s").arg(face));
    singular = count == 1;
  }
  // The verb is singular only when one phrase stands alone. Tags 1, 5, 5 give "1" and "5s", which
  // take the plural; a lone "1" or a lone "a straight" takes "scores". Three pairs and any
  // of-a-kind always take the plural.
  singular = singular && parts.size() == 1;
  return parts;
}

}  // namespace

// Three openings are chosen by who rolled and, for a computer, whether it has rolled before in the
// turn; each has a nothing, one-thing and many-things ending. again is read only when computer is
// non-empty.
QString RollSummary(const std::vector<int>& faces, const std::vector<std::string>& tags,
                    const QString& computer, bool again) {
  bool singular = false;
  const QStringList parts = WhatScores(tags, singular);
  const QString rolled = FaceList(faces);
  const QString what = JoinedWithAnd(parts);
  if (computer.isEmpty()) {
    if (parts.isEmpty())
      return QCoreApplication::translate("SpokenText", "Rolled %1; nothing scores").arg(rolled);
    return (singular ? QCoreApplication::translate("SpokenText", "Rolled %1; %2 scores")
                     : QCoreApplication::translate("SpokenText", "Rolled %1; %2 score"))
        .arg(rolled, what);
  }
  if (again) {
    if (parts.isEmpty())
      return QCoreApplication::translate("SpokenText", "%1 rolls on: %2; nothing scores")
          .arg(computer, rolled);
    return (singular ? QCoreApplication::translate("SpokenText", "%1 rolls on: %2; %3 scores")
                     : QCoreApplication::translate("SpokenText", "%1 rolls on: %2; %3 score"))
        .arg(computer, rolled, what);
  }
  if (parts.isEmpty())
    return QCoreApplication::translate("SpokenText", "%1 rolled %2; nothing scores")
        .arg(computer, rolled);
  return (singular ? QCoreApplication::translate("SpokenText", "%1 rolled %2; %3 scores")
                   : QCoreApplication::translate("SpokenText", "%1 rolled %2; %3 score"))
      .arg(computer, rolled, what);
}

QString HeldSummary(const std::vector<int>& faces) {
  if (faces.empty()) return T(QT_TRANSLATE_NOOP("SpokenText", "Nothing set aside"));
  return QCoreApplication::translate("SpokenText", "Set aside: %1").arg(FaceList(faces));
}

QString TurnScore(const QString& shown) {
  bool number = false;
  // Any text that does not parse as a whole number, the empty string included, is spoken as it
  // stands; a number is spoken through Points.
  const qlonglong points = shown.toLongLong(&number);
  return QCoreApplication::translate("SpokenText", "Score this Turn: %1")
      .arg(number ? Points(points) : shown);
}

QString CurrentPlayer(int seat, const QString& name, bool computer) {
  // Seats are zero-based; any negative seat means no one is to play.
  if (seat < 0) return T(QT_TRANSLATE_NOOP("SpokenText", "Current Player: none"));
  if (name.isEmpty()) {
    return (computer
                ? QCoreApplication::translate("SpokenText",
                                              "Current Player: seat %1, no name, computer player")
                : QCoreApplication::translate("SpokenText", "Current Player: seat %1, no name"))
        .arg(seat + 1);
  }
  return (computer
              ? QCoreApplication::translate("SpokenText", "Current Player: %1, computer player")
              : QCoreApplication::translate("SpokenText", "Current Player: %1"))
      .arg(name);
}

QString PadRow(int seat, const QString& name, std::int64_t score, bool current, bool computer) {
  const QString who =
      name.isEmpty() ? QCoreApplication::translate("SpokenText", "Seat %1, no name").arg(seat + 1)
                     : name;
  QString said;
  if (computer && current)
    said =
        QCoreApplication::translate("SpokenText", "%1, %2 points, computer player, current player");
  else if (computer)
    said = QCoreApplication::translate("SpokenText", "%1, %2 points, computer player");
  else if (current)
    said = QCoreApplication::translate("SpokenText", "%1, %2 points, current player");
  else
    said = QCoreApplication::translate("SpokenText", "%1, %2 points");
  // Both values go to one arg call, which fills %1 and %2 in a single pass, so a name that holds
  // "%2" is not filled again with the points.
  return said.arg(who, Points(score));
}

QString Champion(const QString& name) {
  if (name.isEmpty()) return T(QT_TRANSLATE_NOOP("SpokenText", "Farkle Champion: no name"));
  return QCoreApplication::translate("SpokenText", "Farkle Champion: %1").arg(name);
}

QString Link(const QString& words) {
  return QCoreApplication::translate("SpokenText", "%1, link").arg(words);
}

namespace {
QString Named(int seat, const QString& name) {
  // An empty name is told by its one-based seat number, without PadRow's "no name".
  return name.isEmpty() ? QCoreApplication::translate("SpokenText", "Seat %1").arg(seat + 1) : name;
}
// Unlike FaceList, keeps the order given, so ComputerTurn tells the dice in the order they went
// aside.
QString InOrder(const std::vector<int>& faces) {
  QStringList words;
  for (int face : faces) words << QString::number(face);
  return words.join(QStringLiteral(", "));
}
}  // namespace

QString SetAside(const std::vector<int>& faces, std::int64_t turn, const QString& computer) {
  // The turn's points are passed to TurnScore as digits, so they are spoken in the same "Score
  // this Turn" words as the turn box; the faces are sorted by FaceList.
  const QString score = TurnScore(QString::number(turn));
  if (computer.isEmpty())
    return QCoreApplication::translate("SpokenText", "Set aside %1. %2")
        .arg(FaceList(faces), score);
  return QCoreApplication::translate("SpokenText", "%1 set aside %2. %3")
      .arg(computer, FaceList(faces), score);
}

QString TakenBack(const std::vector<int>& faces, std::int64_t turn) {
  return QCoreApplication::translate("SpokenText", "Taken back %1. %2")
      .arg(FaceList(faces), TurnScore(QString::number(turn)));
}

QString Banked(int seat, const QString& name, std::int64_t points, std::int64_t score) {
  return QCoreApplication::translate("SpokenText", "%1 banks %2 points: %3 in all")
      .arg(Named(seat, name), Points(points), Points(score));
}

QString ComputerTurn(const QString& name, int rolls, const std::vector<int>& setAside, bool farkled,
                     std::int64_t banked, std::int64_t score) {
  // Counted is given the text with %n, the text for a single roll and the count of rolls; the name
  // and other figures are filled in afterwards. The four cases are farkled or banked, each with or
  // without dice set aside.
  if (farkled && setAside.empty())
    return Counted("SpokenText",
                   QT_TRANSLATE_N_NOOP("SpokenText", "%1 rolled %n times, and farkled: no points"),
                   "%1 rolled once, and farkled: no points", rolls)
        .arg(name);
  if (farkled)
    return Counted("SpokenText",
                   QT_TRANSLATE_N_NOOP("SpokenText",
                                       "%1 rolled %n times, set aside %2, and farkled: no points"),
                   "%1 rolled once, set aside %2, and farkled: no points", rolls)
        .arg(name, InOrder(setAside));
  if (setAside.empty())
    return Counted("SpokenText",
                   QT_TRANSLATE_N_NOOP("SpokenText",
                                       "%1 rolled %n times and banked %2 points: %3 in all"),
                   "%1 rolled once and banked %2 points: %3 in all", rolls)
        .arg(name, Points(banked), Points(score));
  return Counted(
             "SpokenText",
             QT_TRANSLATE_N_NOOP(
                 "SpokenText", "%1 rolled %n times, set aside %2 and banked %3 points: %4 in all"),
             "%1 rolled once, set aside %2 and banked %3 points: %4 in all", rolls)
      .arg(name, InOrder(setAside), Points(banked), Points(score));
}

QString GoneOut(int seat, const QString& name, std::int64_t score) {
  return QCoreApplication::translate(
             "SpokenText",
             "%1 has gone out with %2 points. Last Roll: everybody else gets one more turn")
      .arg(Named(seat, name), Points(score));
}

QString FinalScores(const QString& winner, const std::vector<FinalScore>& scores) {
  QStringList rows;
  // Each row's seat number is its position in scores, so empty names are spoken as "Seat 1", "Seat
  // 2" in that order.
  for (std::size_t i = 0; i < scores.size(); ++i)
    rows << QCoreApplication::translate("SpokenText", "%1, %2 points")
                .arg(Named(int(i), scores[i].name), Points(scores[i].score));
  //: %1: "Farkle Champion: <name>"; %2: the scores, "<name>, <points> points", split by "; ".
  return QCoreApplication::translate("SpokenText", "%1. Final scores: %2")
      .arg(Champion(winner), rows.join(QStringLiteral("; ")));
}

QString RefusedRoll(const TurnFacts& f) {
  // The checks run in order, and the first that holds gives the reason: no game, then a computer's
  // turn, then dice left in play that all score. Any other case asks for one scoring die.
  // setAsideThisRoll only picks the wording, "every die left", once some die of the roll has gone
  // aside.
  if (!f.game)
    return T(QT_TRANSLATE_NOOP("SpokenText", "No roll: no game. Press F2 to start a game"));
  if (!f.computer.isEmpty())
    return QCoreApplication::translate("SpokenText", "No roll: it is %1's turn").arg(f.computer);
  if (f.anyInPlay && f.everyInPlayScores && f.setAsideThisRoll)
    return T(QT_TRANSLATE_NOOP("SpokenText",
                               "No roll: every die left scores, set them all aside first"));
  if (f.anyInPlay && f.everyInPlayScores)
    return T(
        QT_TRANSLATE_NOOP("SpokenText", "No roll: every die scores, set them all aside first"));
  return T(QT_TRANSLATE_NOOP("SpokenText", "No roll: set aside at least one scoring die first"));
}

QString RefusedPass(const TurnFacts& f) {
  // Same order as RefusedRoll, with more checks in between. Nothing in either tray means nothing
  // to bank yet. An empty roll tray with dice held means all six are aside. A bank not allowed is
  // told with the turn's points. Only after these come the scoring dice.
  if (!f.game)
    return T(QT_TRANSLATE_NOOP("SpokenText", "No pass: no game. Press F2 to start a game"));
  if (!f.computer.isEmpty())
    return QCoreApplication::translate("SpokenText", "No pass: it is %1's turn").arg(f.computer);
  if (!f.heldAny && !f.anyInPlay)
    return T(QT_TRANSLATE_NOOP("SpokenText", "No pass: nothing to bank yet, roll the dice"));
  if (!f.anyInPlay)
    return T(QT_TRANSLATE_NOOP("SpokenText",
                               "No pass: all six dice are set aside, you must roll them again"));
  if (!f.mayBank)
    return QCoreApplication::translate("SpokenText",
                                       "No pass: you need 500 points in this turn to bank your "
                                       "first points, and this turn has %1")
        .arg(Points(f.turn));
  if (f.everyInPlayScores && f.setAsideThisRoll)
    return T(QT_TRANSLATE_NOOP("SpokenText",
                               "No pass: every die left scores, set them all aside first"));
  if (f.everyInPlayScores)
    return T(
        QT_TRANSLATE_NOOP("SpokenText", "No pass: every die scores, set them all aside first"));
  return T(QT_TRANSLATE_NOOP("SpokenText", "No pass: set aside at least one scoring die first"));
}

}  // namespace Spoken
