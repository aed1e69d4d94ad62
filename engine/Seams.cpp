/*
 * Holds the process-wide table, host and observer that the rules talk to. Until something is
 * bound, and whenever null is bound, a table and host that do nothing stand in. That table still
 * remembers die faces and both buttons' enabled state, so ShowsDie and IsEnabled answer
 * consistently, and that host runs posted work at once. The observer is withheld while
 * GameState.TestMode is set.
 */
#include "engine/Seams.h"

#include "engine/GameState.h"

namespace {

class NullTable final : public Table {
 public:
  void SetDie(int index, int face) override {
    if (index >= 0 && index < 16) faces_[index] = face;
  }
  bool ShowsDie(int index) const override { return index >= 0 && index < 16 && faces_[index] != 0; }
  void ShowMarker(int, bool) override {}
  void ShowDivider(int) override {}
  void HideDivider() override {}
  // Slot 1 holds Pass and slot 0 Roll.
  void SetEnabled(Button b, bool on) override { enabled_[b == Button::Pass] = on; }
  bool IsEnabled(Button b) const override { return enabled_[b == Button::Pass]; }
  void ShowStatus(std::string_view) override {}
  void SetTurnScoreText(const std::string&) override {}
  void SetPlayerText(const std::string&) override {}
  void SetLastRound(bool) override {}
  void SetBusy(bool) override {}
  void FocusTable() override {}
  void PadSetScore(int, std::int32_t) override {}
  void PadSetCurrent(int, bool) override {}
  void PadSetComputer(int, bool) override {}
  void PadRepaint() override {}
  void PadShowAndPlace() override {}
  void Message(const std::string&, const std::string&) override {}
  std::optional<std::string> Input(const std::string&, const std::string& answer,
                                   const std::string&) override {
    // Answers with the offered default, as a player who accepts it.
    return answer;
  }
  void ShowWinner() override {}
  void HideNewGameDialog() override {}

 private:
  int faces_[16] = {};
  bool enabled_[2] = {};
};

class NullHost final : public Host {
 public:
  void Pause(int) override {}
  void Yield() override {}
  // Runs the work at once, inside the caller, rather than after the handlers on the stack return.
  void Post(std::function<void()> work) override { work(); }
  double Random() override { return 0.0; }
  bool PlayWave(const std::string&) override { return false; }
  void Beep() override {}
  void EndProgram() override {}
};

NullTable nullTable;
NullHost nullHost;
Table* boundTable = &nullTable;
Host* boundHost = &nullHost;
GameObserver* boundObserver = nullptr;
EngineHooks hooks;

}  // namespace

Table& TheTable() { return *boundTable; }
Host& TheHost() { return *boundHost; }
void BindTable(Table* table) { boundTable = table ? table : &nullTable; }
void BindHost(Host* host) { boundHost = host ? host : &nullHost; }
GameObserver* TheObserver() { return GameState.TestMode ? nullptr : boundObserver; }
void BindObserver(GameObserver* observer) { boundObserver = observer; }
EngineHooks& Hooks() { return hooks; }
