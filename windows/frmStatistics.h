// The statistics window (Game -> Statistics...): the players' figures, the high scores, a game's
// story and the coach, read from the record of games, and the record exported as CSV. It does not
// block the table: there is one for the run, beside the table and the score pad, and it follows the
// record while it is open. It reads the record on a read-only connection of its own.
//
// What the program connects (the record's notifications come on the recorder's thread: post them
// to the table's thread first):
//   - SetStatisticsSource: the record's file and which of its games this run is recording
//     (GameRecorder::GameInProgress);
//   - StatisticsRecordChanged(game): a turn of the game is on the disk (onCommitted), or its
//     beginning or end (onGameChanged).
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "record/RecordReader.h"

class CoachPage;
class GameListModel;
class HighScoresPage;
class LineChart;
class PlayersPage;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class StoryPage;

struct StatisticsSource {
  QString path;  // the record's file; "" for the player's own (RecordPath())
  // The id of the game this run is recording, 0 for none; nothing known when unset.
  std::function<std::int64_t()> gameInProgress;
};

class frmStatistics : public QWidget {
  Q_OBJECT
 public:
  explicit frmStatistics(StatisticsSource source);
  ~frmStatistics() override;
  // Reads from this source from now on.
  void SetSource(StatisticsSource source);

  // The record changed: a turn of the game is on the disk, or its beginning or its end. What
  // shows it is read again once for a burst of changes, kRefreshMs after the first.
  void RecordChanged(std::int64_t game);
  static constexpr int kRefreshMs = 200;
  // Reads again now what RecordChanged asked for (tests).
  void RefreshNow();
  // Reads the whole record again, keeping the game chosen.
  void Reload();

  // The game the story and the coach show, by its place in the list (0: the newest).
  void ChooseGame(int index);
  std::int64_t ChosenGame() const;
  // Writes games.csv, turns.csv and players.csv into the folder, each whole or not at all;
  // "" when all went well, else why not in plain words.
  QString ExportTo(const QString& folder);

  // The message shown instead of the pages ("No games recorded yet."); "" while they show.
  QString Message() const;
  QTabWidget* Tabs() const { return tabs_; }
  PlayersPage* Players() const { return players_; }
  HighScoresPage* HighScores() const { return highScores_; }
  StoryPage* Story() const { return story_; }
  CoachPage* Coach() const { return coach_; }
  QPushButton* ExportButton() const { return export_; }

 protected:
  // Esc closes the window; F1 opens the help at its page.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowMessage(const QString& text);
  void ShowChosen();
  void ReadTallies();
  void Export();
  std::int64_t InProgress() const;

  StatisticsSource source_;
  std::unique_ptr<RecordReader> reader_;
  std::vector<SeatTally> tallies_;
  bool talliesStale_ = false;          // the figures and high scores wait to be read again
  bool chosenStale_ = false;           // the chosen game's story and coach wait to be read again
  std::vector<std::int64_t> changed_;  // games RecordChanged told of, not read yet
  QTimer* refresh_ = nullptr;

  GameListModel* games_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QLabel* message_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  PlayersPage* players_ = nullptr;
  HighScoresPage* highScores_ = nullptr;
  StoryPage* story_ = nullptr;
  CoachPage* coach_ = nullptr;
  QPushButton* export_ = nullptr;
  std::int64_t chosen_ = 0;
  bool followNewest_ = true;  // the newest game stays chosen as new ones begin
};

// Game -> Statistics...: opens the window of the run beside the table and the score pad, or
// raises it. Returns at once.
void ShowStatistics();
// The window while it is open; null otherwise.
frmStatistics* TheStatistics();
// Where the window reads (see the top of this file); the player's record and no game known to be
// in progress until set.
void SetStatisticsSource(StatisticsSource source);
// Tells the open window, if any, of a change of the record.
void StatisticsRecordChanged(std::int64_t game);
