// What the rules, the computer players, the record and the coach tell the player: a message id
// with its arguments, never composed English. The windows word a message in the player's language
// (context "Messages"); Render words it in English for the simulator, the fakes and headless
// tests. Every text is a whole sentence or clause with %1-style places and %n for a count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Marks an English text for the translators' tools; it stays the text itself.
#define TF_TRANSLATE_NOOP(context, text) text
// The same for a text with a count (%n) that has plural forms.
#define TF_TRANSLATE_N_NOOP(context, text) text

enum class MessageId : std::uint16_t {
  None,
  // The status line.
  PressF2,
  RollTheDice,
  RollTheDiceUndo,
  Rolling,
  SelectDice,
  SelectDiceUndo,
  PassTheDiceUndo,
  SelectOrPass,
  SelectOrPassUndo,
  AllDiceScore,
  RollOrPass,
  RollOrPassUndo,
  SelectOrRoll,
  SelectOrRollUndo,
  RollSelectOrPass,
  RollSelectOrPassUndo,
  Farkle,
  FarkleMarquee,
  FarklePassed,
  // Boxes of the game.
  GoneOut,
  DiceUpUnexpected,
  NoDiceToKeep,
  // The test mode.
  TestHowManyGames,
  TestNormalSeat,
  TestGoal,
  TestReport,
  TestReportRow,
  // The hints.
  HintSetAsideAndRoll,
  HintSetAsideAndBank,
  HintBank,
  HintRoll,
  HintNeedAndRoll,
  DiceEvery,
  DiceTheOne,
  DiceTheStraight,
  DiceTheThreePairs,
  DiceTheThree,
  DiceTheFour,
  DiceTheFive,
  DiceTheSix,
  // The coach.
  CoachMoment,
  CoachMomentLastRound,
  CoachBankedWithLeft,
  CoachKeptAndBanked,
  CoachRolledWithTurn,
  CoachKeptAndRolled,
  CoachBanking,
  CoachRolling,
  CoachBankingPoints,
  CoachRollingDice,
  CoachKeepingAnd,
  CoachPointsMore,
  CoachLessThanPointMore,
  CoachSummary,
  CoachChoicesBest,
  CoachSummaryNone,
  CoachSummaryLastRound,
  CoachNoPointsGivenAway,
  CoachLessThanPointGivenAway,
  CoachPointsGivenAway,
  CoachPercent,
  CoachThoseDice,
  CoachDiceGroup1,
  CoachDiceGroup2,
  CoachDiceGroup3,
  CoachDiceGroup4,
  CoachDiceGroup5,
  CoachDiceGroup6,
  ListTwo,
  ListMore,
  // The record of games.
  NotRecorded,
  MovedAside,
  ReasonDiskFull,
  ReasonQuota,
  ReasonNoWriteIn,
  ReasonReadOnlyDisk,
  ReasonFileTooLarge,
  ReasonFileForFolder,
  ReasonBadPath,
  ReasonDiskError,
  ReasonSystemError,
  ReasonBusy,
  ReasonNoChange,
  ReasonCannotOpen,
  ReasonDamagedFile,
  ReasonNoMemory,
  ReasonBadTurn,
  ReasonDatabase,
  ReasonNoHome,
  ReasonOnlyLogFiles,
  ReasonOtherProgram,
  ReasonTablesMissing,
  ReasonItIsDamaged,
  ReasonNotADatabase,
  ReasonNewerVersion,
  ReasonNotMovedAside,
  ReasonIsFolder,
  ReasonNotPlainFile,
  ReasonKeptChanging,
  ReaderIsFolder,
  ReaderNotPlainFile,
  ReaderNoRecord,
  ReaderNewer,
  Paragraphs,
  Plain,
  Count
};

struct Message;

// One argument of a message. Numbers stay numbers, so that the windows write them as the
// player's locale does (1,350 or 1.350).
struct MessageArg {
  enum class Kind : std::uint8_t { Text, Number, Points, Tenths, Nested };
  Kind kind = Kind::Text;
  std::string text;
  double value = 0;
  // Kind::Nested: messages worded in turn and written one after the other.
  std::vector<std::shared_ptr<const Message>> nested;
};

struct Message {
  MessageId id = MessageId::None;
  std::vector<MessageArg> args;  // %1, %2, ...
  int count = -1;                // %n; -1: the text has no count

  Message() = default;
  Message(MessageId messageId) : id(messageId) {}  // NOLINT: a bare id is a whole message

  bool Empty() const { return id == MessageId::None; }
  // Arguments in the order of their places.
  Message& Text(std::string text);
  Message& Number(std::int64_t value);  // as it stands: 7, 5000
  Message& Points(std::int64_t value);  // with thousands marked: 1,350
  Message& Tenths(double value);        // one decimal: 96.4
  Message& Nested(const Message& message);
  Message& Lines(const std::vector<Message>& messages);  // worded one after the other
  Message& Count(int n);
};

// The English text of an id as the translators see it (the plural form for a count), and its
// form for a count of one where English says it otherwise; null when it has none.
const char* MessageSource(MessageId id);
const char* MessageSourceOne(MessageId id);

// The message in English, exactly as the game has always said it.
std::string Render(const Message& message);

// A whole number with a comma between each three digits: 12,350.
std::string WithThousands(std::int64_t value);
// A number rounded to one decimal, with a point: 96.4.
std::string OneDecimal(double value);
