// The pages of the statistics window: the players' figures, the high scores, a game's story and
// the coach. Each page shows what the window read from the record; none reads it itself.
#pragma once

#include <QAbstractListModel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "record/RecordReader.h"
#include "stats/PlayerFigures.h"

struct GameStory;
class LineChart;
class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QTimer;

// The games of the record, newest first, as the choosers list them: "Game 12, 2024-05-01 14:30:
// Ann, Computer 2; won by Ann".
struct GameEntry {
  std::int64_t id = 0;
  std::string startedUtc;
  GameEnding ending = GameEnding::Open;
  std::vector<RecordSeat> seats;
  int winner = -1;
};

class GameListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // The games of the tallies; the game this run is recording (0: none) is "in progress".
  void Fill(const std::vector<SeatTally>& tallies, std::int64_t inProgress);
  const std::vector<GameEntry>& Games() const { return games_; }
  int IndexOf(std::int64_t id) const;  // -1 when not listed
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<GameEntry> games_;
  std::int64_t inProgress_ = 0;
};

// A time of the record ("2024-05-01T12:30:45.123Z") in the player's time: "2024-05-01 14:30".
QString LocalTime(const std::string& utc, bool withTime = true);
// A seat as the pages name it: a person by name, a computer by name and style.
QString SeatName(const RecordSeat& seat);

class PlayersPage : public QWidget {
 public:
  explicit PlayersPage(QWidget* parent);
  void Show(const std::vector<PlayerFigures>& players);
  QTableWidget* Table() const { return table_; }
  QComboBox* SortBy() const { return sortBy_; }

 private:
  void SortByColumn(int column);
  QTableWidget* table_ = nullptr;
  QComboBox* sortBy_ = nullptr;
};

class HighScoresPage : public QWidget {
 public:
  explicit HighScoresPage(QWidget* parent);
  void Show(const std::vector<SeatTally>& tallies);
  // The table of the goal 5000 or 10000.
  QTableWidget* Table(std::int32_t goal) const;

 private:
  struct Goal {
    std::int32_t goal;
    QLabel* none;
    QTableWidget* table;
  };
  std::vector<Goal> goals_;
};

class StoryPage : public QWidget {
 public:
  StoryPage(QAbstractItemModel* games, QWidget* parent);
  // The game's story; nothing for none.
  void Show(const RecordedGame* game);
  QComboBox* Chooser() const { return chooser_; }
  LineChart* Chart() const { return chart_; }
  QTableWidget* Rounds() const { return rounds_; }
  QLabel* Readout() const { return readout_; }

 private:
  void CursorAt(int round, bool spoken);
  // What the chart shows at a round, in words: each seat's points then, a Farkle, or no turn.
  static QString RoundWords(const GameStory& story, const QStringList& names, int round);
  // The table beside the chart: a row for each round, a column for each seat.
  void FillRounds(const GameStory& story, const QStringList& names);
  QComboBox* chooser_ = nullptr;
  LineChart* chart_ = nullptr;
  QTableWidget* rounds_ = nullptr;
  QLabel* readout_ = nullptr;
  bool syncing_ = false;
};

// The coach's page. The history of a person's figure is worked out a few games at a time while
// the window is idle, and kept for the finished games.
class CoachPage : public QWidget {
 public:
  using ReadGame = std::function<std::optional<RecordedGame>(std::int64_t id)>;
  CoachPage(QAbstractItemModel* games, ReadGame read, QWidget* parent);
  // The game's person seats, weighed, and the history of the chosen person's play over the games
  // of the tallies (which must outlive the page, or the next Show).
  void Show(const RecordedGame* game, const std::vector<SeatTally>& tallies);
  QComboBox* Chooser() const { return chooser_; }
  QComboBox* Person() const { return person_; }
  QLabel* Summary() const { return summary_; }
  QListWidget* Moments() const { return moments_; }
  LineChart* History() const { return history_; }
  // Whether the history is still being worked out.
  bool Busy() const;
  // Works the whole history out now (tests, the benchmark).
  void Finish();

 protected:
  // The history is worked out while the page shows.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowPerson();
  void StartHistory(const std::string& name);
  void HistoryStep();
  void DrawHistory();

  ReadGame read_;
  QComboBox* chooser_ = nullptr;
  QComboBox* person_ = nullptr;
  QLabel* summary_ = nullptr;
  QListWidget* moments_ = nullptr;
  QLabel* historyTitle_ = nullptr;
  LineChart* history_ = nullptr;
  QTimer* step_ = nullptr;

  std::optional<RecordedGame> game_;
  const std::vector<SeatTally>* tallies_ = nullptr;
  std::string historyName_;
  std::vector<std::pair<std::int64_t, std::string>> historyGames_;  // id, start; oldest first
  std::size_t historyNext_ = 0;
  // The figure of each finished game for a name, once worked out; nothing: no choice weighed.
  std::map<std::pair<std::string, std::int64_t>, std::optional<double>> figures_;
  std::map<std::int64_t, std::optional<double>> openFigures_;  // of the games still open
};
