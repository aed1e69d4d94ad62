// The table window: the two trays of dice, Roll Dice and Pass Dice, the status line, the current
// player and the turn's points over the background picture, and the menus. The rules draw on it
// through its TableAdapter (AsTable); its keys go through TableKeys.
#pragma once

#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>

#include "engine/GameState.h"
#include "engine/Seams.h"

class DiePicture;
class PlayerRecord;
class QAction;
class Table;
class TableAdapter;
class TableArea;
class TableKeys;
class frmNewGame;
class frmScorePad;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // The Table the rules draw on: this window's controls.
  Table& AsTable();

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
  // The last round: the status line moved up and "(Last Roll)" shown; false puts both back.
  void ShowLastRound(bool lastRound);
  // The winner window, modal; returns when it closes. A wish to play again is acted on once
  // every handler has returned.
  void ShowWinner();
  // The New Game dialog, when it is shown, is hidden and kept with its entries, as after OK.
  void HideNewGameDialog();

  // The player's record of games, from now on (null: none): the game it offers can be resumed.
  void UseRecord(PlayerRecord* record);

  // The commands of the menus, buttons and keys.
  void NewGameCommand();
  // The game left unfinished in an earlier run, offered by the record, taken up at the start of
  // the turn that was being played; after the quit question when a game is running.
  void ResumeGameCommand();
  void ExitCommand();
  // Esc: the program ends at once, without a question.
  void LeaveAtOnce();
  // The Help menu: the help at its contents, and the about box (modal; returns when it closes).
  void mnuGoHelp_Click();
  void mnuAbout_Click();
  void cmdOptions_Click();  // the options dialog, modal
  void cmdSkins_Click();    // the scenery dialog, modal
  // The hint (Game menu, H): during a person's turn, the best move on the status line and a mark
  // on the dice it would set aside, until the player's next move. Otherwise nothing.
  void HintCommand();
  void ClearHint();
  // R or P pressed while its button is disabled: a screen reader says why.
  void RefusedKey(Button button);

  frmScorePad* ScorePad();
  QAction* ResumeGameItem() const { return mnuResumeGame_; }
  frmNewGame* NewGameDialog() const;
  DiePicture* Die(int index) const;  // 0..5 the roll tray, 10..15 the held tray; else null
  QLabel* StatusLabel() const { return lblStatus_; }
  QLabel* TurnScoreLabel() const { return lblTurnScore_; }
  QLabel* PlayerLabel() const { return lblPlayer_; }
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
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  // The two trays with their dice, the divider and the scoring marks.
  void BuildTrays();
  void ConnectDie(DiePicture* die);
  // An arrow key on a die moves the focus along its tray (round at the ends) or to the other tray.
  void MoveDieFocus(int index, int key);
  void BuildButtons();
  void BuildLabels();
  // Tab goes Roll Dice, Pass Dice, the roll tray's dice, the held tray's, Options, Scenery, Exit.
  void OrderTabs();
  void BuildMenus();
  // Load: the first status, the marker and divider bitmaps, both game buttons off.
  void Form_Load();
  void Form_Resize();
  void CheckPlayAgain();
  bool AskQuit();
  // Resume Game is enabled while the record offers a game and none is running.
  void RefreshResumeGame();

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
  QAction* mnuResumeGame_ = nullptr;
  QPointer<PlayerRecord> record_;
  QPointer<frmNewGame> newGame_;
  QPointer<frmScorePad> scorePad_;
  std::unique_ptr<TableAdapter> table_;
  std::unique_ptr<TableKeys> keys_;
  bool ending_ = false;
};

// The main window of this run, or null before start-up has made it.
frmMain* MainWindow();

// A person's clicks on the dice and the dice keys act only in a person's own turn: a computer's
// dice are its own, and the computer sets them aside through the rules, not through the table.
bool APersonPlays();
