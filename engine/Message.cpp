/*
 * Holds the English text of every MessageId in one table indexed by the id's numeric value, and
 * turns a Message into English. The Message builder methods append typed arguments in the order of
 * their places. Render picks the text for a count of one or the general text, then walks it and
 * replaces %n, %Ln and %1..%9 with the count or an argument. A Nested argument is rendered by
 * calling Render again on each message it holds, so one message can carry clauses built from
 * others. WithThousands and OneDecimal write the numbers of Points and Tenths arguments.
 */
#include "engine/Message.h"

#include <charconv>
#include <cmath>

namespace {

// One row of kSources. SourceOf finds a row by its position, not by its id field, so rows must
// stay in the enum's order.
struct Source {
  MessageId id;
  const char* text;           // as the translators see it; with a count, its plural form
  // Render reads this only when the count is exactly 1; where it is null, the text serves every
  // count, 1 included.
  const char* one = nullptr;  // English for a count of one, where it differs
};

using Id = MessageId;

// Every text the libraries give the player. The layouts of the test run's report are its own:
// its tabs and line ends stay in every language.
const Source kSources[] = {
    {Id::None, ""},
    {Id::PressF2, TF_TRANSLATE_NOOP("Messages", "Press \"F2\" to start a game.")},
    {Id::RollTheDice, TF_TRANSLATE_NOOP("Messages", "Roll the dice.")},
    {Id::RollTheDiceUndo, TF_TRANSLATE_NOOP("Messages", "Roll the dice. (Undo)")},
    {Id::Rolling, TF_TRANSLATE_NOOP("Messages", "Rolling...")},
    {Id::SelectDice, TF_TRANSLATE_NOOP("Messages", "Select Dice.")},
    {Id::SelectDiceUndo, TF_TRANSLATE_NOOP("Messages", "Select Dice. (Undo)")},
    {Id::PassTheDiceUndo, TF_TRANSLATE_NOOP("Messages", "Pass The Dice. (Undo)")},
    {Id::SelectOrPass, TF_TRANSLATE_NOOP("Messages", "Select Dice or Pass Dice.")},
    {Id::SelectOrPassUndo, TF_TRANSLATE_NOOP("Messages", "Select Dice or Pass Dice. (Undo)")},
    {Id::AllDiceScore, TF_TRANSLATE_NOOP("Messages", "All dice score - You must roll.")},
    {Id::RollOrPass, TF_TRANSLATE_NOOP("Messages", "Roll or pass the dice.")},
    {Id::RollOrPassUndo, TF_TRANSLATE_NOOP("Messages", "Roll or pass the dice. (Undo)")},
    {Id::SelectOrRoll, TF_TRANSLATE_NOOP("Messages", "Select dice or roll.")},
    {Id::SelectOrRollUndo, TF_TRANSLATE_NOOP("Messages", "Select dice or roll. (Undo)")},
    {Id::RollSelectOrPass, TF_TRANSLATE_NOOP("Messages", "Roll, select, or pass the dice.")},
    {Id::RollSelectOrPassUndo,
     TF_TRANSLATE_NOOP("Messages", "Roll, select, or pass the dice. (Undo)")},
    {Id::Farkle, TF_TRANSLATE_NOOP("Messages", "FARKLE !!!")},
    //: The Farkle's marquee: the text after " - " is written out a letter at a time.
    {Id::FarkleMarquee, TF_TRANSLATE_NOOP("Messages", "FARKLE - Passing the dice")},
    {Id::FarklePassed, TF_TRANSLATE_NOOP("Messages", "FARKLE - Passing the dice.")},
    {Id::GoneOut,
     TF_TRANSLATE_NOOP("Messages",
                       "%1 has gone out.  Everybody else gets one more roll to try and beat %2 "
                       "points.")},
    {Id::DiceUpUnexpected,
     TF_TRANSLATE_NOOP("Messages", "NumDiceUp = %1\r\nThis Shouldn't Happen.")},
    {Id::NoDiceToKeep,
     TF_TRANSLATE_NOOP("Messages", "Msg 519 -- Please contact Tarnwick Software Tech Support.")},
    {Id::TestHowManyGames, TF_TRANSLATE_NOOP("Messages", "How Many Games (10 or 20) ???")},
    {Id::TestNormalSeat, TF_TRANSLATE_NOOP("Messages", "Normal's Position (0-4) ???")},
    {Id::TestGoal, TF_TRANSLATE_NOOP("Messages", "Play to 5000 or 10000 ???")},
    //: %1: a line per player, its name, two tabs and its wins.
    {Id::TestReport,
     TF_TRANSLATE_NOOP("Messages",
                       "Test Run Complete.\r\n\r\nPlayer\t\t# Wins\r\n---------\t\t-----------\r\n"
                       "%1\r\nExiting...")},
    {Id::TestReportRow, "%1:\t\t%2\r\n"},
    //: %1: the dice, as "the 1", "the three 4s", "1, 5, 5" or "every die".
    {Id::HintSetAsideAndRoll, TF_TRANSLATE_N_NOOP("Messages", "Set aside %1 and roll %n dice"),
     "Set aside %1 and roll %n die"},
    //: %1: the dice, as "the 1", "the three 4s", "1, 5, 5" or "every die"; %2: points.
    {Id::HintSetAsideAndBank, TF_TRANSLATE_NOOP("Messages", "Set aside %1 and bank %2")},
    {Id::HintBank, TF_TRANSLATE_NOOP("Messages", "Bank %1")},
    {Id::HintRoll, TF_TRANSLATE_N_NOOP("Messages", "Roll %n dice"), "Roll %n die"},
    {Id::HintNeedAndRoll, TF_TRANSLATE_N_NOOP("Messages", "You need %1 more to win: roll %n dice"),
     "You need %1 more to win: roll %n die"},
    {Id::DiceEvery, TF_TRANSLATE_NOOP("Messages", "every die")},
    {Id::DiceTheOne, TF_TRANSLATE_NOOP("Messages", "the %1")},
    {Id::DiceTheStraight, TF_TRANSLATE_NOOP("Messages", "the straight")},
    {Id::DiceTheThreePairs, TF_TRANSLATE_NOOP("Messages", "the three pairs")},
    {Id::DiceTheThree, TF_TRANSLATE_NOOP("Messages", "the three %1s")},
    {Id::DiceTheFour, TF_TRANSLATE_NOOP("Messages", "the four %1s")},
    {Id::DiceTheFive, TF_TRANSLATE_NOOP("Messages", "the five %1s")},
    {Id::DiceTheSix, TF_TRANSLATE_NOOP("Messages", "the six %1s")},
    //: %1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.
    {Id::CoachMoment, TF_TRANSLATE_NOOP("Messages", "Turn %1: you %2; %3 was worth %4")},
    //: %1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.
    {Id::CoachMomentLastRound,
     TF_TRANSLATE_NOOP("Messages",
                       "Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5")},
    {Id::CoachBankedWithLeft, TF_TRANSLATE_N_NOOP("Messages", "banked %1 with %n dice left"),
     "banked %1 with %n die left"},
    //: %1: the dice, as "a 1 and a 5" or "three 2s".
    {Id::CoachKeptAndBanked, TF_TRANSLATE_NOOP("Messages", "kept %1 and banked %2")},
    {Id::CoachRolledWithTurn, TF_TRANSLATE_N_NOOP("Messages", "rolled %n dice with %1 in the turn"),
     "rolled %n die with %1 in the turn"},
    {Id::CoachKeptAndRolled, TF_TRANSLATE_N_NOOP("Messages", "kept %1 and rolled %n dice"),
     "kept %1 and rolled %n die"},
    {Id::CoachBanking, TF_TRANSLATE_NOOP("Messages", "banking")},
    {Id::CoachRolling, TF_TRANSLATE_NOOP("Messages", "rolling")},
    {Id::CoachBankingPoints, TF_TRANSLATE_NOOP("Messages", "banking %1")},
    {Id::CoachRollingDice, TF_TRANSLATE_N_NOOP("Messages", "rolling %n dice"), "rolling %n die"},
    //: %1: the dice, as "a 1 and a 5"; %2: "banking 350" or "rolling 4 dice".
    {Id::CoachKeepingAnd, TF_TRANSLATE_NOOP("Messages", "keeping %1 and %2")},
    {Id::CoachPointsMore, TF_TRANSLATE_N_NOOP("Messages", "%Ln points more"), "%Ln point more"},
    {Id::CoachLessThanPointMore, TF_TRANSLATE_NOOP("Messages", "less than a point more")},
    //: %1: "31 of 34 choices were the best"; %2: a percentage; %3: the points given away.
    {Id::CoachSummary, TF_TRANSLATE_NOOP("Messages", "%1: %2% of the best play, %3.")},
    {Id::CoachChoicesBest, TF_TRANSLATE_N_NOOP("Messages", "%1 of %n choices were the best"),
     "%1 of %n choice was the best"},
    {Id::CoachSummaryNone,
     TF_TRANSLATE_NOOP("Messages", "No choice to weigh outside the last round.")},
    //: %1: "1 of 2 choices was the best"; %2: a percentage.
    {Id::CoachSummaryLastRound,
     TF_TRANSLATE_NOOP("Messages", "In the last round, %1: a %2 chance to win given up.")},
    {Id::CoachNoPointsGivenAway, TF_TRANSLATE_NOOP("Messages", "no points given away")},
    {Id::CoachLessThanPointGivenAway,
     TF_TRANSLATE_NOOP("Messages", "less than a point given away")},
    {Id::CoachPointsGivenAway, TF_TRANSLATE_N_NOOP("Messages", "%Ln points given away"),
     "%Ln point given away"},
    {Id::CoachPercent, TF_TRANSLATE_NOOP("Messages", "%1%")},
    {Id::CoachThoseDice, TF_TRANSLATE_NOOP("Messages", "those dice")},
    //: %1: a face of a die, 1 to 6.
    {Id::CoachDiceGroup1, TF_TRANSLATE_NOOP("Messages", "a %1")},
    {Id::CoachDiceGroup2, TF_TRANSLATE_NOOP("Messages", "two %1s")},
    {Id::CoachDiceGroup3, TF_TRANSLATE_NOOP("Messages", "three %1s")},
    {Id::CoachDiceGroup4, TF_TRANSLATE_NOOP("Messages", "four %1s")},
    {Id::CoachDiceGroup5, TF_TRANSLATE_NOOP("Messages", "five %1s")},
    {Id::CoachDiceGroup6, TF_TRANSLATE_NOOP("Messages", "six %1s")},
    //: The last two of a list of dice.
    {Id::ListTwo, TF_TRANSLATE_NOOP("Messages", "%1 and %2")},
    //: A list of dice: the first, and the rest.
    {Id::ListMore, TF_TRANSLATE_NOOP("Messages", "%1, %2")},
    //: %1: why, as "the disk is full".
    {Id::NotRecorded, TF_TRANSLATE_NOOP("Messages", "Your games could not be recorded: %1.")},
    //: %1: the record's file; %2: why, as "it is damaged"; %3: where it went.
    {Id::MovedAside,
     TF_TRANSLATE_NOOP("Messages",
                       "The record of your games, %1, could not be read: %2. It was moved aside "
                       "to %3, and a new record of your games was started.")},
    {Id::ReasonDiskFull, TF_TRANSLATE_NOOP("Messages", "the disk is full")},
    {Id::ReasonQuota, TF_TRANSLATE_NOOP("Messages", "your share of the disk is used up")},
    {Id::ReasonNoWriteIn, TF_TRANSLATE_NOOP("Messages", "you are not allowed to write in %1")},
    {Id::ReasonReadOnlyDisk, TF_TRANSLATE_NOOP("Messages", "the disk holding %1 is read-only")},
    {Id::ReasonFileTooLarge,
     TF_TRANSLATE_NOOP("Messages", "the file would be larger than this system allows")},
    {Id::ReasonFileForFolder,
     TF_TRANSLATE_NOOP("Messages", "a file stands where the folder %1 should be")},
    {Id::ReasonBadPath, TF_TRANSLATE_NOOP("Messages", "the path %1 cannot be used")},
    {Id::ReasonDiskError, TF_TRANSLATE_NOOP("Messages", "the disk reported an error")},
    {Id::ReasonSystemError, TF_TRANSLATE_NOOP("Messages", "the system reported error %1 for %2")},
    {Id::ReasonBusy, TF_TRANSLATE_NOOP("Messages", "another program kept %1 busy")},
    {Id::ReasonNoChange, TF_TRANSLATE_NOOP("Messages", "you are not allowed to change %1")},
    {Id::ReasonCannotOpen, TF_TRANSLATE_NOOP("Messages", "%1 could not be opened")},
    {Id::ReasonDamagedFile, TF_TRANSLATE_NOOP("Messages", "%1 is damaged")},
    {Id::ReasonNoMemory, TF_TRANSLATE_NOOP("Messages", "the computer ran out of memory")},
    {Id::ReasonBadTurn,
     TF_TRANSLATE_NOOP("Messages", "the game reported a turn the record cannot hold")},
    {Id::ReasonDatabase, TF_TRANSLATE_NOOP("Messages", "the database reported \"%1\"")},
    {Id::ReasonNoHome, TF_TRANSLATE_NOOP("Messages", "there is no home folder to keep them in")},
    {Id::ReasonOnlyLogFiles, TF_TRANSLATE_NOOP("Messages", "only its log files were there")},
    {Id::ReasonOtherProgram, TF_TRANSLATE_NOOP("Messages", "it is a database of another program")},
    {Id::ReasonTablesMissing, TF_TRANSLATE_NOOP("Messages", "its tables are missing")},
    {Id::ReasonItIsDamaged, TF_TRANSLATE_NOOP("Messages", "it is damaged")},
    {Id::ReasonNotADatabase, TF_TRANSLATE_NOOP("Messages", "it is not a database")},
    {Id::ReasonNewerVersion,
     TF_TRANSLATE_NOOP(
         "Messages", "%1 was written by a newer version of Tarnwick Farkle, and is left as it is")},
    //: %1: the record's file; %2: why it cannot be read; %3: why it could not be moved.
    {Id::ReasonNotMovedAside,
     TF_TRANSLATE_NOOP("Messages", "%1 cannot be read (%2) and could not be moved aside: %3")},
    {Id::ReasonIsFolder,
     TF_TRANSLATE_NOOP("Messages", "%1 is a folder, not a file, and is left as it is")},
    {Id::ReasonNotPlainFile,
     TF_TRANSLATE_NOOP("Messages", "%1 is not a plain file, and is left as it is")},
    {Id::ReasonKeptChanging, TF_TRANSLATE_NOOP("Messages", "%1 kept changing while it was opened")},
    {Id::ReaderIsFolder, TF_TRANSLATE_NOOP("Messages", "%1 is a folder, not a file")},
    {Id::ReaderNotPlainFile, TF_TRANSLATE_NOOP("Messages", "%1 is not a plain file")},
    {Id::ReaderNoRecord, TF_TRANSLATE_NOOP("Messages", "%1 is no record of games")},
    {Id::ReaderNewer,
     TF_TRANSLATE_NOOP("Messages", "%1 was written by a newer version of Tarnwick Farkle")},
    {Id::Paragraphs, "%1\n\n%2"},
    {Id::Plain, "%1"},  // a text of its own: digits, a name
};
// This catches a missing or extra row, but not two rows that are swapped; the order must still
// match the enum.
static_assert(sizeof kSources / sizeof kSources[0] == static_cast<std::size_t>(MessageId::Count),
              "one text for every message id");

// An id at or past Count falls back to row 0, None's text, instead of reading past the table.
const Source& SourceOf(MessageId id) {
  const auto index = static_cast<std::size_t>(id);
  return index < static_cast<std::size_t>(MessageId::Count) ? kSources[index] : kSources[0];
}

// The English for one argument: Number truncates the stored double back to a whole number, Points
// adds commas (1350 gives "1,350"), and Tenths rounds (96.44 gives "96.4"). Nested renders each
// message and joins them with nothing between them. Any separator must be part of the texts
// themselves, as in TestReportRow, which ends in "\r\n".
std::string ArgText(const MessageArg& arg) {
  switch (arg.kind) {
    case MessageArg::Kind::Text:
      return arg.text;
    case MessageArg::Kind::Number:
      return std::to_string(static_cast<std::int64_t>(arg.value));
    case MessageArg::Kind::Points:
      return WithThousands(static_cast<std::int64_t>(arg.value));
    case MessageArg::Kind::Tenths:
      return OneDecimal(arg.value);
    case MessageArg::Kind::Nested: {
      std::string text;
      for (const auto& m : arg.nested) text += Render(*m);
      return text;
    }
  }
  // Reached only by a kind outside the enumerators; it yields empty text.
  return {};
}

}  // namespace

// Each builder appends one argument, so the order of the calls sets which place it fills. For
// example, Message(Id::HintSetAsideAndBank).Nested(dice).Points(350) fills %1 with the dice and %2
// with "350". The kind stays at its default, Text.
Message& Message::Text(std::string text) {
  MessageArg arg;
  arg.text = std::move(text);
  args.push_back(std::move(arg));
  return *this;
}

// The whole number is stored as a double, which holds it exactly up to 2^53 in magnitude.
Message& Message::Number(std::int64_t value) {
  MessageArg arg;
  arg.kind = MessageArg::Kind::Number;
  arg.value = static_cast<double>(value);
  args.push_back(std::move(arg));
  return *this;
}

// Reuses Number and then retags the argument it just appended; this relies on Number pushing
// exactly one argument.
Message& Message::Points(std::int64_t value) {
  Number(value);
  args.back().kind = MessageArg::Kind::Points;
  return *this;
}

// The value is stored unrounded; OneDecimal rounds it only when the message is rendered.
Message& Message::Tenths(double value) {
  MessageArg arg;
  arg.kind = MessageArg::Kind::Tenths;
  arg.value = value;
  args.push_back(std::move(arg));
  return *this;
}

// A single message as one Nested argument, taking one place.
Message& Message::Nested(const Message& message) { return Lines({message}); }

// Each message is copied into its own shared_ptr, so the argument does not depend on the caller's
// vector. An empty vector still takes a place, and that place renders as empty text.
Message& Message::Lines(const std::vector<Message>& messages) {
  MessageArg arg;
  arg.kind = MessageArg::Kind::Nested;
  for (const Message& m : messages) arg.nested.push_back(std::make_shared<const Message>(m));
  args.push_back(std::move(arg));
  return *this;
}

// A later call replaces the count. A negative count leaves %n and %Ln in the text as they stand.
Message& Message::Count(int n) {
  count = n;
  return *this;
}

// The general text, which is the plural form for ids with a count; it is never null for an id in
// the table.
const char* MessageSource(MessageId id) { return SourceOf(id).text; }

const char* MessageSourceOne(MessageId id) { return SourceOf(id).one; }

// The text is picked by the count. HintRoll with a count of 1 uses one and gives "Roll 1 die";
// with 4, or with 0, it uses text and gives "Roll 4 dice" or "Roll 0 dice".
std::string Render(const Message& message) {
  const Source& source = SourceOf(message.id);
  const std::string_view text = message.count == 1 && source.one ? source.one : source.text;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A '%' that is the last character has nothing after it to name a place, so it is copied as it
    // stands; CoachPercent's "%1%" with 96.4 gives "96.4%".
    if (c != '%' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const char next = text[i + 1];
    // With no count set (-1), this branch is skipped and the '%' is copied; the 'n' follows on the
    // next pass, so "%n" stays literal.
    if (next == 'n' && message.count >= 0) {
      out += std::to_string(message.count);
      ++i;
    } else if (next == 'L' && i + 2 < text.size() && text[i + 2] == 'n' && message.count >= 0) {
      out += WithThousands(message.count);
      i += 2;
    } else if (next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < message.args.size()) {
      out += ArgText(message.args[static_cast<std::size_t>(next - '1')]);
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Commas are inserted from the right. "1234567" (size 7) gets one at 4, giving "1234,567", then
// one at 1, giving "1,234,567". The sign is set aside first, so -123456 gives "-123,456" and not
// "-,123,456".
std::string WithThousands(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return negative ? "-" + digits : digits;
}

// Rounds to tenths with std::round, halves away from zero, so 0.25 becomes 2.5 tenths, then 3,
// then "0.3". to_chars then writes the number with exactly one decimal and a point whatever the
// locale, so 2 gives "2.0".
std::string OneDecimal(double value) {
  char text[32];
  const double tenths = std::round(value * 10) / 10;
  const auto done = std::to_chars(text, text + sizeof text, tenths, std::chars_format::fixed, 1);
  return std::string(text, done.ptr);
}
