// The table: the two trays of dice, Roll Dice and Pass Dice, the status line, the current player
// and the turn's points over the background picture; the menus and the keyboard. It is the Table
// the rules draw on.
#pragma once

#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <set>

#include "engine/GameState.h"
#include "engine/Seams.h"
#include "windows/KeyMap.h"

class DiePicture;
class frmNewGame;
class frmScorePad;
class TableArea;

class frmMain : public QMainWindow, public Table {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // Table
  void SetDie(int index, int face) override;
  bool ShowsDie(int index) const override;
  void ShowMarker(int slot, bool visible) override;
  void ShowDivider(int leftTwips) override;
  void HideDivider() override;
  void SetEnabled(Button button, bool enabled) override;
  bool IsEnabled(Button button) const override;
  void ShowStatus(std::string_view text) override;
  void ShowStatusStep(std::string_view text) override;
  void RollShown() override;
  void SetTurnScoreText(const std::string& text) override;
  void SetPlayerText(const std::string& text) override;
  void SetLastRound(bool lastRound) override;
  void SetBusy(bool busy) override;
  void FocusTable() override;
  void PadSetScore(int seat, std::int32_t score) override;
  void PadSetCurrent(int seat, bool current) override;
  void PadSetComputer(int seat, bool computer) override;
  void PadRepaint() override;
  void PadShowAndPlace() override;
  void Message(const std::string& text, const std::string& title) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& answer,
                                   const std::string& title) override;
  void ShowWinner() override;
  void HideNewGameDialog() override;

  // The background picture, stretched behind everything; false (and the background left as it
  // was) when the file cannot be shown.
  bool SetBackground(const QString& path);
  void ShowBackground(const QImage& picture);
  void ClearBackground();
  // The size in device pixels that the background picture is stretched to.
  QSize BackgroundPixelSize() const;
  void SetTableLabelColor(const QColor& color);
  // The back colour of both trays and of their twelve die boxes.
  void SetTrayColor(const QColor& color);

  // The commands of the menus, buttons and keys.
  void NewGameCommand();
  void ExitCommand();
  // The Help menu: the help at its contents, and the about box (modal; returns when it closes).
  void mnuGoHelp_Click();
  void mnuAbout_Click();
  void cmdOptions_Click();  // the options dialog, modal
  void cmdSkins_Click();    // the scenery dialog, modal
  // The hint (Game menu, H): during a person's turn, the best move on the status line and a mark
  // on the dice it would set aside, until the player's next move. Otherwise nothing.
  void HintCommand();

  frmScorePad* ScorePad();
  frmNewGame* NewGameDialog() const;
  DiePicture* Die(int index) const;
  QLabel* StatusLabel() const { return lblStatus_; }
  QPushButton* RollButton() const { return cmdRoll_; }
  QPushButton* PassButton() const { return cmdPassDice_; }
  QPushButton* OptionsButton() const { return cmdOptions_; }
  QPushButton* SceneryButton() const { return cmdSkins_; }
  QWidget* Marker(int slot) const { return markers_[slot]; }
  QWidget* Tray(int number) const { return number == 1 ? picTray1_ : picTray2_; }
  QLabel* Divider() const { return pctDivider_; }
  const QPixmap& Background() const;
  QList<QLabel*> TableLabels() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // Load: the first status, the marker and divider bitmaps, both game buttons off.
  void Form_Load();
  void Form_KeyUp(const KeyAction& action);
  void Form_Resize();
  void CheckPlayAgain();
  bool AskQuit();
  void ClearHint();
  // What a screen reader is told of the dice: every die picture's name, the held tray's summary.
  void RefreshDiceNames();
  void RefreshDieName(int index);

  TableArea* area_ = nullptr;
  QWidget* picTray1_ = nullptr;
  QWidget* picTray2_ = nullptr;
  std::array<DiePicture*, kDice> rollDice_{};
  std::array<DiePicture*, kDice> heldDice_{};
  std::array<QLabel*, kDice> markers_{};
  QLabel* pctDivider_ = nullptr;
  QPushButton* cmdRoll_ = nullptr;
  QPushButton* cmdPassDice_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblLastRoll_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* lblPlayer_ = nullptr;
  QLabel* lblTurnScoreLabel_ = nullptr;
  QLabel* lblTurnScore_ = nullptr;
  QPushButton* cmdOptions_ = nullptr;
  QPushButton* cmdSkins_ = nullptr;
  QPushButton* cmdExit_ = nullptr;
  QPointer<frmNewGame> newGame_;
  QPointer<frmScorePad> scorePad_;
  bool ending_ = false;
  // Keys of the key map (KeyAction::key) whose press the table received and whose release is
  // still due.
  std::set<int> pressedHere_;
  // The roll tray's dice lie as their tags tell (not tumbling, not on their way back): only then
  // is a die said to score.
  bool diceAtRest_ = true;
};

// The main window of this run, or null before start-up has made it.
frmMain* MainWindow();
