// The two small interfaces through which the rules reach the windows (Table) and time and the
// outside world (Host). The Qt table, the recording fakes of the tests and the headless
// tournament each provide their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Message.h"

enum class Button { Roll, Pass };

class GameObserver;
class RandomSource;

// Where the die generators draw their numbers.
struct DiceDraws {
  // The generator behind the host's Random(), when the host draws from one of ours: the die
  // generators then draw from it directly, the very same numbers without a call through the host
  // for each. Null: every number comes from Random().
  RandomSource* generator = nullptr;
  // Each face from one draw instead of the game's many (the simulator's --fast-dice): just as
  // uniform, but not the same faces for the same numbers.
  bool oncePerFace = false;
};

class Table {
 public:
  virtual ~Table() = default;

  // Die pictures: index 0..5 is the roll tray, 10..15 the held tray. face 1..6 draws that face in
  // the current colour set (an empty slot when the set has no such bitmap); 0 clears the slot.
  virtual void SetDie(int index, int face) = 0;
  // Whether the picture holds a die (set by SetDie, whatever the colour set could draw).
  virtual bool ShowsDie(int index) const = 0;
  virtual void ShowMarker(int slot, bool visible) = 0;  // scoring marker above roll slot 0..5
  virtual void ShowDivider(int leftTwips) = 0;          // shown and repainted at once
  virtual void HideDivider() = 0;

  virtual void SetEnabled(Button button, bool enabled) = 0;
  virtual bool IsEnabled(Button button) const = 0;

  // A message in the player's words: the table's language; English where it has none.
  virtual std::string Words(const ::Message& message) const { return Render(message); }

  virtual void ShowStatus(std::string_view text) = 0;  // repainted at once
  void ShowStatus(const ::Message& message) { ShowStatus(Words(message)); }
  // A step of an animation of the status line (the Farkle's flashes and its marquee): shown as
  // ShowStatus shows a text, but no message of its own for a screen reader to read out.
  virtual void ShowStatusStep(std::string_view text) { ShowStatus(text); }
  // The thrown dice are at rest and tagged: what the roll gave can be told to the player.
  virtual void RollShown() {}
  virtual void SetTurnScoreText(const std::string& text) = 0;  // lblTurnScore, repainted at once
  virtual void SetPlayerText(const std::string& text) = 0;     // lblPlayer
  // The last round: status line moved up and "(Last Roll)" shown; false puts both back.
  virtual void SetLastRound(bool lastRound) = 0;
  virtual void SetBusy(bool busy) = 0;  // the hourglass pointer
  virtual void FocusTable() = 0;

  // The score pad's rows (seat 0..7).
  virtual void PadSetScore(int seat, std::int32_t score) = 0;
  virtual void PadSetCurrent(int seat, bool current) = 0;    // red and bold, or navy and regular
  virtual void PadSetComputer(int seat, bool computer) = 0;  // italics for a computer seat
  virtual void PadRepaint() = 0;
  virtual void PadShowAndPlace() = 0;  // shown beside the table

  // Modal boxes. An empty title shows the program's title.
  virtual void Message(const std::string& text, const std::string& title = {}) = 0;
  void Message(const ::Message& message) { Message(Words(message)); }
  // An input box; nothing when the player cancels.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& answer,
                                           const std::string& title = {}) = 0;
  virtual void ShowWinner() = 0;         // the winner window, modal; reads GameState.Winner
  virtual void HideNewGameDialog() = 0;  // a test game hides the dialog it was started from
};

class Host {
 public:
  virtual ~Host() = default;

  virtual void Pause(int ms) = 0;  // blocks; no input is handled meanwhile
  virtual void Yield() = 0;        // lets pending input and painting through
  // Runs work after the handler now running (and every handler it is nested in) has returned.
  virtual void Post(std::function<void()> work) = 0;
  virtual double Random() = 0;                         // uniform in [0, 1)
  virtual DiceDraws Dice() { return {}; }              // asked once for each face drawn
  virtual bool PlayWave(const std::string& path) = 0;  // starts a sound, never waits for it
  virtual void Beep() = 0;
  virtual void EndProgram() = 0;  // closes every window; handlers on the stack unwind
};

// The table and host the rules talk to. Until bound they are silent stand-ins that do nothing
// (the headless tournament binds only a host).
Table& TheTable();
Host& TheHost();
void BindTable(Table* table);
void BindHost(Host* host);

// Who hears the game as it is played, to keep its record (engine/GameObserver.h): null until one
// is bound, and always null in the hidden test mode, whose games are never recorded.
GameObserver* TheObserver();
void BindObserver(GameObserver* observer);

// What the engine calls back into the computer players and the test mode; set by the layer that
// provides them. Unset hooks do nothing.
struct EngineHooks {
  std::function<void()> StartBotTurn;
  std::function<void()> RunTestMode;
  // A PlayerStyle code's name as the record keeps it ("Normal" .. "Random").
  std::function<std::string(int style)> StyleName;
  // The last round has begun (a seat went out; CurrentPlayer is that seat still) or a game
  // resumed in it starts (CurrentPlayer plays first): the computer may work ahead on it.
  std::function<void()> LastRoundBegins;
};
EngineHooks& Hooks();
