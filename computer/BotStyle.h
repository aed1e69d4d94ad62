// What sets the three weighing styles apart, and the decisions the drivers take from Actions.
// Kept apart from the driver loop so that the rules can be checked one state at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// PlayerStyle codes. The styles a seat can have, with their names, are listed in
// computer/StartBotTurn.cpp (SeatStyleAt).
enum : int { kNormal = 1, kCautious = 2, kFearless = 3, kSimple = 4, kRandom = 5 };
// The five styles of the game's first list, Normal to Random.
constexpr int kStyleCount = 5;
// The code the Optimal player's seat carries in the tournament (Bot_Optimal): a code of its own,
// which the game's dispatch and the New Game dialog do not know.
constexpr int kOptimalPlayer = 6;
// Expert, which plays for the game (Expert.h): the sixth style of the New Game dialog's list.
constexpr int kExpert = 7;

// The style's name as the New Game dialog lists it ("Normal", ...); "?" for a code of no style.
const char* StyleName(int code);

struct BotStyle {
  int code;          // the PlayerStyle code: 1 Normal, 2 Cautious, 3 Fearless
  int takeAllLimit;  // keep every scorer (and select more) while this many dice or fewer are up
  // Bank at "rp" when TurnScore is at least bankAt[dice up], for 1..5 dice up (entry 0 unused).
  std::array<std::int32_t, 6> bankAt;
};

// The style of a PlayerStyle code 1..3; nullptr for any other code.
const BotStyle* BotStyleFor(int code);

// The weighing styles' dice choice keeps every scorer, whatever the dice up, when the roll holds
// one of these: any combination but three 2s (three to six of a kind, a straight, three pairs).
bool IsStrongCombination(std::string_view tag);

// Simple banks at "rp" once the turn holds more than this.
constexpr std::int32_t kSimpleBanksAbove = 350;

// What one pass of a driver's loop does.
enum class BotMove { Nothing, Roll, Pass, Choose };

// The banking rule at "rp". Stores the dice up in BotDiceUp (outside the last round). A count
// outside 1..5 can only come from a person's clicks on the computer's dice: it is reported
// ("NumDiceUp = n ...") and the turn is banked, which "rp" allows.
BotMove DecideAtRollOrPass(const BotStyle& style);

// The selection rule at "rs" and "rsp". Stores the dice up in BotDiceUp.
BotMove DecideAtRollOrSelect(const BotStyle& style);

// Simple's move at Actions: every scorer at "s", "rs", "sp" and "rsp"; at "rp" a bank once the
// turn holds more than 350 points, else a roll; nothing at an unknown Actions.
BotMove DecideSimple(std::string_view actions);

// One dice choice in the given style. Returns false when the game it ran in is gone: replaced
// during one of its yields or pauses, or ended by its "Msg 519" report.
bool ChooseDice(const BotStyle& style);
