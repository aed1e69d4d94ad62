#include <string>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "computer/Expert.h"
#include "computer/LastRound.h"
#include "computer/TestMode.h"
#include "computer/TurnAdvice.h"
#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/Seams.h"

namespace {

// Every style a seat can play in, in the order the New Game dialog lists them.
constexpr SeatStyle kSeatStyles[] = {
    // The names the record keeps; the windows show them translated in the context "Styles".
    {kNormal, TF_TRANSLATE_NOOP("Styles", "Normal"), Bot_Normal},
    {kCautious, TF_TRANSLATE_NOOP("Styles", "Cautious"), Bot_Cautious},
    {kFearless, TF_TRANSLATE_NOOP("Styles", "Fearless"), Bot_Fearless},
    {kSimple, TF_TRANSLATE_NOOP("Styles", "Simple"), Bot_Simple},
    {kRandom, TF_TRANSLATE_NOOP("Styles", "Random"), nullptr},
    {kExpert, TF_TRANSLATE_NOOP("Styles", "Expert"), Bot_Expert},
};

}  // namespace

const SeatStyle* SeatStyleAt(int index) {
  constexpr int count = sizeof(kSeatStyles) / sizeof(kSeatStyles[0]);
  return index >= 0 && index < count ? &kSeatStyles[index] : nullptr;
}

const SeatStyle* SeatStyleFor(int code) {
  for (const SeatStyle& style : kSeatStyles) {
    if (style.code == code) return &style;
  }
  return nullptr;
}

const SeatStyle* SeatStyleNamed(std::string_view name) {
  for (const SeatStyle& style : kSeatStyles) {
    if (name == style.name) return &style;
  }
  return nullptr;
}

const char* StyleName(int code) {
  const SeatStyle* style = SeatStyleFor(code);
  return style ? style->name : "?";
}

int DriverForStyle(int style) {
  if (style != kRandom) {
    const SeatStyle* seat = SeatStyleFor(style);
    return seat && seat->play ? style : 0;
  }
  // The Random style draws one of the four drivers for every turn; the seat keeps code 5.
  const double r = TheHost().Random();
  if (!(r >= 0.0 && r < 1.0)) return 0;
  return static_cast<int>(r * 4) + 1;
}

void RunDriver(int driver) {
  const SeatStyle* style = SeatStyleFor(driver);
  if (style && style->play) style->play();
}

void StartBotTurn() {
  const int seat = GameState.CurrentPlayer;
  if (seat >= kSeatSlots) return;
  const int style = GameState.PlayerStyle[seat];
  const int driver = DriverForStyle(style);
  if (style == kRandom && driver) {
    if (GameObserver* record = TheObserver()) record->StyleDrawn(StyleName(driver));
  }
  RunDriver(driver);
}

namespace {

// The first seat of the last round that weighs its turn works it out ahead, while the turns
// before it take their time: an Expert, or a person, whose Hint weighs the turn as the Optimal
// player does; the other styles never ask. The seats before it have not played yet, and the score
// they leave to beat can only be higher: the rows of the seats after it serve all the same.
void PrepareTheLastRound() {
  TableScores table = TableNow();
  if (table.out < 0) return;
  const int seats = static_cast<int>(table.scores.size());
  // Just gone out, the seat still holds the dice: the seat after it plays first.
  if (table.seat == table.out) table.seat = (table.seat + 1) % seats;
  for (; table.seat != table.out; table.seat = (table.seat + 1) % seats) {
    const int style = GameState.PlayerStyle[table.seat];
    if (!GameState.PlayerIsComputer[table.seat] || style == kExpert || style == kOptimalPlayer)
      return PrepareLastTurn(table);
  }
}

}  // namespace

void InstallComputerPlayers() {
  Hooks().StartBotTurn = [] { StartBotTurn(); };
  Hooks().LastRoundBegins = [] { PrepareTheLastRound(); };
  Hooks().RunTestMode = [] { RunTestMode(); };
  Hooks().StyleName = [](int style) { return std::string(StyleName(style)); };
}
