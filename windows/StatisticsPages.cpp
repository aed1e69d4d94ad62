/*
 * Fills the statistics window's pages from the game record: a list model of recorded games shared
 * by the game choosers, a sortable table of figures per player, two high-score tables, a game's
 * story as a chart beside a table of rounds, and a coach's weighing of a person's choices. Each
 * page is filled by its Show method from what the caller passes in; only CoachPage reads more,
 * fetching past games one by one through its read_ function. StoryPage keeps its chart, table and
 * readout on the same round through CursorAt and the syncing_ flag. CoachPage works out a person's
 * history in short timed steps driven by a zero-interval timer, and caches the figures of finished
 * games between passes.
 */
#include "windows/StatisticsPages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Words.h"
#include "computer/TurnAdvice.h"
#include "stats/Coach.h"
#include "stats/GameStory.h"
#include "windows/Accessibility.h"
#include "windows/LineChart.h"

namespace {

// Each run of HistoryStep stops taking new games once this many milliseconds have passed, then
// returns to the event loop.
constexpr int kHistoryStepMs = 8;  // the coach's history is worked out this long at a time
// The most rows each high-score table lists.
constexpr std::size_t kHighScores = 10;

QString Text(const std::string& text) { return QString::fromStdString(text); }
// A computer style's name as the record keeps it ("Cautious"), in the player's language.
QString StyleShown(const std::string& style) {
  // The style is looked up as the record writes it, in the "Styles" context, so the record keeps
  // one name for it whatever the language shown.
  return QCoreApplication::translate("Styles", style.c_str());
}
QString Number(std::int64_t value) { return LocalPoints(value); }
QString Percent(double share) {
  // share is a fraction: 0.25 is passed on as 25 before the percent sign.
  return QCoreApplication::translate("frmStatistics", "%1%").arg(LocalTenths(share * 100));
}
const QString kNone = QStringLiteral("\u2013");  // an en dash where nothing was counted

// A cell that sorts by its number, not by its words; nothing counted sorts lowest.
class FigureItem : public QTableWidgetItem {
 public:
  // The number goes in Qt::UserRole for sorting, and the text is only shown; figures line up on
  // the right.
  FigureItem(const QString& text, double value) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Compares the stored numbers, so 1,350 sorts above 900 though as text it would sort below.
  // Cells with nothing counted store -1.
  bool operator<(const QTableWidgetItem& other) const override {
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

QTableWidgetItem* Figure(std::int64_t value) {
  return new FigureItem(Number(value), double(value));
}
// A best of nothing counted is no figure at all.
QTableWidgetItem* Best(std::int64_t value, bool counted) {
  return counted ? Figure(value) : new FigureItem(kNone, -1);
}
QTableWidgetItem* Share(const std::optional<double>& share) {
  // An empty share shows the dash and sorts as -1.
  return new FigureItem(share ? Percent(*share) : kNone, share.value_or(-1));
}
QTableWidgetItem* Mean(const std::optional<double>& mean) {
  // The text is rounded to whole points, but the cell sorts by the exact mean.
  return new FigureItem(mean ? LocalPoints(std::llround(*mean)) : kNone, mean.value_or(-1));
}

// A table the keyboard reads row by row and Tab leaves; nothing in it can be changed.
QTableWidget* ReadOnlyTable(QWidget* parent, const QString& name, const QStringList& columns) {
  // Starts with no rows; each page sets the row count when it fills the table.
  auto* table = new QTableWidget(0, int(columns.size()), parent);
  table->setHorizontalHeaderLabels(columns);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Off, so Tab leaves the table for the next control instead of moving between cells.
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setVisible(false);
  // Columns fit their contents, and the last one takes whatever width is left.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setHighlightSections(false);
  table->horizontalHeader()->setStretchLastSection(true);
  // Each row is one line of the table's font plus 8 pixels.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
  Accessibility::Describe(table, name);
  return table;
}

QComboBox* GameChooser(QWidget* parent, QLabel* label, const QString& name) {
  auto* box = new QComboBox(parent);
  // Ten thousand games are listed without measuring each one.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The box is sized for 32 characters, not for its longest entry.
  box->setMinimumContentsLength(32);
  // Uniform item sizes let the list view measure one row for all of them, which keeps a long game
  // list quick to open.
  if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
  Accessibility::Describe(box, name);
  Accessibility::Label(label, box);
  Accessibility::MakeReadable(box);
  return box;
}

// The order is the column order. PlayersPage::Show fills columns 0 to 11 in this order, the sort
// box lists the same texts so that its index is the column, and SortByColumn treats the first two
// as names.
const char* const kColumns[] = {QT_TRANSLATE_NOOP("frmStatistics", "Player"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Played by"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Games"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Wins"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Win share"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Mean final score"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Best game"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Best turn"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Mean banked a turn"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Farkle share"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Hot dice"),
                                QT_TRANSLATE_NOOP("frmStatistics", "Turns")};

}  // namespace

QString LocalTime(const std::string& utc, bool withTime) {
  // The text is read as an ISO date and time with milliseconds. A text that does not parse is
  // shown unchanged rather than blank; a valid time is shown in local time as year-month-day, with
  // hours and minutes when withTime is set.
  const QDateTime time = QDateTime::fromString(Text(utc), Qt::ISODateWithMs);
  if (!time.isValid()) return Text(utc);
  return time.toLocalTime().toString(withTime ? QStringLiteral("yyyy-MM-dd HH:mm")
                                              : QStringLiteral("yyyy-MM-dd"));
}

QString SeatName(const RecordSeat& seat) {
  // An empty name becomes "(no name)"; a computer seat adds its style, as in "Player1 (Cautious)".
  const QString name = seat.name.empty() ? QCoreApplication::translate("frmStatistics", "(no name)")
                                         : Text(seat.name);
  if (!seat.computer) return name;
  return QCoreApplication::translate("frmStatistics", "%1 (%2)").arg(name, StyleShown(seat.style));
}

void GameListModel::Fill(const std::vector<SeatTally>& tallies, std::int64_t inProgress) {
  // The reset calls tell attached views and combo boxes to read every row again.
  beginResetModel();
  games_.clear();
  inProgress_ = inProgress;
  for (const SeatTally& t : tallies) {
    // Tallies of one game must lie next to each other: a new entry starts whenever the game id
    // differs from the last entry's, so a game split apart would be listed twice. A new entry has
    // its id, start and ending, no seats yet and winner -1.
    if (games_.empty() || games_.back().id != t.game)
      games_.push_back({t.game, t.startedUtc, t.ending, {}, -1});
    games_.back().seats.push_back(t.who);
    // The winner is the tally's seat number, and data later uses it as an index into seats, which
    // hold the seats in tally order.
    if (t.won) games_.back().winner = t.seat;
  }
  // Reversed, so the game that comes last in the tallies is row 0.
  std::reverse(games_.begin(), games_.end());
  endResetModel();
}

// A linear search; -1 when no listed game has the id.
int GameListModel::IndexOf(std::int64_t id) const {
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (games_[i].id == id) return int(i);
  }
  return -1;
}

int GameListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has rows.
  return parent.isValid() ? 0 : int(games_.size());
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(games_.size())) return {};
  // The display text doubles as the accessible text, so a screen reader reads each entry as it is
  // shown.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const GameEntry& g = games_[index.row()];
  QStringList names;
  for (const RecordSeat& seat : g.seats) names << SeatName(seat);
  QString state;
  // A won game names its winner only when the winner index falls within the seats; otherwise it
  // takes the unfinished wording. An unfinished game is "in progress" only when its id is the one
  // Fill was given.
  if (g.ending == GameEnding::Won && g.winner >= 0 && g.winner < int(g.seats.size())) {
    state =
        QCoreApplication::translate("frmStatistics", "won by %1").arg(SeatName(g.seats[g.winner]));
  } else if (g.ending == GameEnding::Abandoned) {
    state = QCoreApplication::translate("frmStatistics", "given up");
  } else {
    state = g.id == inProgress_ ? QCoreApplication::translate("frmStatistics", "in progress")
                                : QCoreApplication::translate("frmStatistics", "not finished");
  }
  return QCoreApplication::translate("frmStatistics", "Game %1, %2: %3; %4")
      .arg(Number(g.id), LocalTime(g.startedUtc), names.join(QStringLiteral(", ")), state);
}

PlayersPage::PlayersPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QCoreApplication::translate("frmStatistics", "S&ort by:"), this);
  sortBy_ = new QComboBox(this);
  QStringList columns;
  // The sort box lists the column titles in column order, so an index in it is a column of the
  // table.
  for (const char* c : kColumns) {
    columns << QCoreApplication::translate("frmStatistics", c);
    sortBy_->addItem(columns.last());
  }
  Accessibility::Describe(sortBy_, QCoreApplication::translate("frmStatistics", "Sort by"));
  Accessibility::Label(label, sortBy_);
  Accessibility::MakeReadable(sortBy_);
  row->addWidget(label);
  row->addWidget(sortBy_);
  row->addStretch();
  layout->addLayout(row);
  table_ = ReadOnlyTable(this, QCoreApplication::translate("frmStatistics", "Players"), columns);
  table_->setObjectName(QStringLiteral("players"));
  sortBy_->setObjectName(QStringLiteral("sortBy"));
  layout->addWidget(table_);
  auto* note =
      new QLabel(QCoreApplication::translate(
                     "frmStatistics",
                     "Games, wins and scores count the finished games; the turn figures count "
                     "every turn on record. Each computer style is one player, whatever its "
                     "seats were called."),
                 this);
  note->setWordWrap(true);
  layout->addWidget(note);

  // Choosing in the box sorts by that column in its usual direction.
  connect(sortBy_, &QComboBox::currentIndexChanged, this,
          [this](int column) { SortByColumn(column); });
  // A click on a header sorts the table itself, and the box only follows it. The box's signals are
  // blocked so that following does not call SortByColumn, which would override the direction the
  // header chose.
  connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder) {
            const QSignalBlocker quiet(sortBy_);
            sortBy_->setCurrentIndex(column);
          });
  // Sorting is switched on before the first choice. Moving from index 0 to 2 emits
  // currentIndexChanged, so the table opens sorted by games played, most first.
  table_->setSortingEnabled(true);
  sortBy_->setCurrentIndex(2);
}

// Names from A, figures from the highest.
void PlayersPage::SortByColumn(int column) {
  // Columns 0 and 1 hold words and sort A to Z; every other column is a figure and sorts highest
  // first, so for column 4 the best win share comes first.
  table_->sortItems(column, column < 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void PlayersPage::Show(const std::vector<PlayerFigures>& players) {
  // The current sort is read before refilling and applied again afterwards, so the table keeps the
  // order the player chose.
  const int column = table_->horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
  // With sorting on, each setItem could move rows while they are being filled, putting cells of
  // one player in another's row.
  table_->setSortingEnabled(false);
  table_->setRowCount(int(players.size()));
  for (int r = 0; r < int(players.size()); ++r) {
    const PlayerFigures& p = players[r];
    // For a computer the name is its style, translated. An empty name shows "(no name)" for a
    // person and a computer alike.
    const QString name = p.name.empty() ? QCoreApplication::translate("frmStatistics", "(no name)")
                         : p.computer   ? StyleShown(p.name)
                                        : Text(p.name);
    table_->setItem(r, 0, new QTableWidgetItem(name));
    table_->setItem(r, 1,
                    new QTableWidgetItem(
                        p.computer ? QCoreApplication::translate("frmStatistics", "the computer")
                                   : QCoreApplication::translate("frmStatistics", "a person")));
    table_->setItem(r, 2, Figure(p.games));
    table_->setItem(r, 3, Figure(p.wins));
    table_->setItem(r, 4, Share(p.WinShare()));
    table_->setItem(r, 5, Mean(p.MeanFinal()));
    // A best game counts only once a game has been counted, and a best turn only once a turn has
    // been played; otherwise the cell shows the dash.
    table_->setItem(r, 6, Best(p.bestGame, p.games > 0));
    table_->setItem(r, 7, Best(p.bestTurn, p.turns > 0));
    table_->setItem(r, 8, Mean(p.MeanBanked()));
    table_->setItem(r, 9, Share(p.FarkleShare()));
    table_->setItem(r, 10, Figure(p.hotDice));
    table_->setItem(r, 11, Figure(p.turns));
  }
  table_->setSortingEnabled(true);
  table_->sortItems(column, order);
}

HighScoresPage::HighScoresPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  // Builds one column per goal, side by side with equal stretch. Each has a title, a note for when
  // there are no games and a table; Show makes only one of the note and the table visible.
  for (std::int32_t goal : {5000, 10000}) {
    const QString to = Number(goal);
    auto* column = new QVBoxLayout;
    auto* title =
        new QLabel(QStringLiteral("<b>%1</b>")
                       .arg(QCoreApplication::translate("frmStatistics", "Goal %1").arg(to)),
                   this);
    auto* none = new QLabel(
        QCoreApplication::translate("frmStatistics", "No game to %1 finished yet.").arg(to), this);
    none->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* table = ReadOnlyTable(
        this, QCoreApplication::translate("frmStatistics", "High scores to %1").arg(to),
        {QCoreApplication::translate("frmStatistics", "Rank"),
         QCoreApplication::translate("frmStatistics", "Score"),
         QCoreApplication::translate("frmStatistics", "Name"),
         QCoreApplication::translate("frmStatistics", "Date"),
         QCoreApplication::translate("frmStatistics",
                                     QT_TRANSLATE_NOOP("frmStatistics", "Player"))});
    table->setObjectName(QStringLiteral("highScores%1").arg(goal));
    // The bold title is the table's buddy.
    title->setBuddy(table);
    column->addWidget(title);
    column->addWidget(none, 1);
    column->addWidget(table, 1);
    layout->addLayout(column, 1);
    goals_.push_back({goal, none, table});
  }
}

// nullptr for any goal other than the two built.
QTableWidget* HighScoresPage::Table(std::int32_t goal) const {
  for (const Goal& g : goals_) {
    if (g.goal == goal) return g.table;
  }
  return nullptr;
}

void HighScoresPage::Show(const std::vector<SeatTally>& tallies) {
  for (const Goal& g : goals_) {
    // Up to kHighScores rows per goal; setRowCount drops any rows left over from an earlier,
    // longer list.
    const std::vector<HighScore> scores = HighScores(tallies, g.goal, kHighScores);
    g.table->setRowCount(int(scores.size()));
    for (int r = 0; r < int(scores.size()); ++r) {
      const HighScore& s = scores[r];
      // The rank is a figure item like the score, so it lines up on the right.
      g.table->setItem(r, 0, Figure(r + 1));
      g.table->setItem(r, 1, Figure(s.score));
      g.table->setItem(r, 2,
                       new QTableWidgetItem(s.name.empty() ? QCoreApplication::translate(
                                                                 "frmStatistics", "(no name)")
                                                           : Text(s.name)));
      g.table->setItem(r, 3, new QTableWidgetItem(LocalTime(s.endedUtc, false)));
      g.table->setItem(r, 4,
                       new QTableWidgetItem(
                           s.computer ? QCoreApplication::translate("frmStatistics", "computer, %1")
                                            .arg(StyleShown(s.style))
                                      : QCoreApplication::translate("frmStatistics", "person")));
    }
    g.none->setVisible(scores.empty());
    g.table->setVisible(!scores.empty());
  }
}

StoryPage::StoryPage(QAbstractItemModel* games, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QCoreApplication::translate("frmStatistics", "&Game:"), this);
  chooser_ = GameChooser(this, label, QCoreApplication::translate("frmStatistics", "Game"));
  // The chooser shows the shared game list model; the page reads no game itself and waits for
  // Show.
  chooser_->setModel(games);
  chooser_->setObjectName(QStringLiteral("storyGame"));
  row->addWidget(label);
  row->addWidget(chooser_, 1);
  layout->addLayout(row);

  auto* split = new QSplitter(Qt::Horizontal, this);
  chart_ = new LineChart(split);
  chart_->setObjectName(QStringLiteral("storyChart"));
  chart_->SetAxes(QCoreApplication::translate("frmStatistics", "Round"),
                  QCoreApplication::translate("frmStatistics", "Banked points"));
  chart_->SetHollowMeaning(QCoreApplication::translate("frmStatistics", "hollow: a Farkle"));
  Accessibility::Describe(
      chart_,
      QCoreApplication::translate("frmStatistics", "Chart of the banked scores after each round"),
      QCoreApplication::translate("frmStatistics", "The arrow keys move along the rounds"));
  rounds_ = ReadOnlyTable(
      split, QCoreApplication::translate("frmStatistics", "Scores after each round"), {});
  rounds_->setObjectName(QStringLiteral("rounds"));
  // The round labels go in the vertical header, which ReadOnlyTable hides.
  rounds_->verticalHeader()->setVisible(true);
  rounds_->setSelectionBehavior(QAbstractItemView::SelectRows);
  split->addWidget(chart_);
  split->addWidget(rounds_);
  // Stretch factors of 3 to 2 keep the split as the width changes, and setSizes below gives that
  // split at the start.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({300, 200});  // the chart three fifths, at any width
  split->setChildrenCollapsible(false);
  layout->addWidget(split, 1);
  readout_ = new QLabel(this);
  readout_->setObjectName(QStringLiteral("storyReadout"));
  readout_->setWordWrap(true);
  // Plain text, so names from the record are never read as markup.
  readout_->setTextFormat(Qt::PlainText);
  readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Accessibility::MakeLive(readout_, QAccessible::StaticText);
  layout->addWidget(readout_);

  // The cursor's words are spoken only when the chart has the focus; the readout label is updated
  // either way.
  connect(chart_, &LineChart::CursorMoved, this,
          [this](int x) { CursorAt(x, chart_->hasFocus()); });
  // row is -1 when the table loses its current cell, as when it is emptied; the chart then stays
  // where it is.
  connect(rounds_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) CursorAt(row, false);
  });
}

void StoryPage::CursorAt(int round, bool spoken) {
  // Moving the chart's cursor and the table's row emit CursorMoved and currentCellChanged, both of
  // which call back here. The flag makes those calls return at once, so each move is handled only
  // once. FillRounds sets the same flag while it refills the table.
  if (syncing_) return;
  syncing_ = true;
  chart_->SetCursor(round);
  // The table beside follows. Its current row moves only while it has the focus: a table view
  // tells assistive technology that it has the focus whenever its current cell changes.
  if (round < rounds_->rowCount()) {
    // A round without a row leaves the table as it is.
    const QModelIndex row = rounds_->model()->index(round, 0);
    if (rounds_->hasFocus()) {
      rounds_->setCurrentIndex(row);
    } else {
      rounds_->selectionModel()->select(
          row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    rounds_->scrollTo(row);
  }
  // The words come from the readout the chart was given in Show, so the chart, the label and the
  // speech all say the same thing.
  const QString words = chart_->Readout();
  Accessibility::Announce(readout_, words);
  readout_->setText(words);
  if (spoken) Accessibility::Say(chart_, words);
  syncing_ = false;
}

void StoryPage::Show(const RecordedGame* game) {
  // With no game, the chart, its level line, the table and the readout are all emptied.
  if (!game) {
    chart_->SetSeries({});
    chart_->SetLevel(std::nullopt);
    rounds_->setRowCount(0);
    rounds_->setColumnCount(0);
    readout_->clear();
    return;
  }
  const GameStory story = StoryOf(*game);
  QVector<ChartSeries> series;
  QStringList names;
  for (const SeatStory& seat : story.seats) {
    ChartSeries s;
    s.name = SeatName(seat.who);
    names << s.name;
    // Each point is the seat's banked total after round r, round 0 being the start; a Farkle marks
    // the point, which the chart's legend calls hollow.
    for (int r = 0; r < int(seat.rounds.size()); ++r)
      s.points.push_back({r, double(seat.rounds[r].banked), seat.rounds[r].farkle});
    series.push_back(s);
  }
  // The readout holds copies of the story and the names, so it stays valid after this call
  // returns.
  chart_->SetReadout([story, names](int round) { return RoundWords(story, names, round); });
  chart_->SetSeries(series);
  chart_->SetLevel(double(story.goal),
                   QCoreApplication::translate("frmStatistics", "Goal %1").arg(Number(story.goal)));
  FillRounds(story, names);
  // The cursor starts on the last round, so the page opens on the end of the game.
  CursorAt(story.Rounds(), false);
}

QString StoryPage::RoundWords(const GameStory& story, const QStringList& names, int round) {
  // "Round 3: Ann 1,350; Bo 900, a Farkle; Cy 650, no turn".
  QStringList parts;
  for (int s = 0; s < int(story.seats.size()); ++s) {
    const std::vector<StoryPoint>& played = story.seats[s].rounds;
    // A seat with no entry for the round is told with its last score and "no turn". For round 5
    // and a seat with rounds 0 to 3, at is 3, its score after round 3.
    const int at = std::min(round, int(played.size()) - 1);
    // A player's score at the round, and why it did not move: "Bo 900, a Farkle".
    const char* words = at < round ? QT_TRANSLATE_NOOP("frmStatistics", "%1 %2, no turn")
                        : at == round && played[at].farkle
                            ? QT_TRANSLATE_NOOP("frmStatistics", "%1 %2, a Farkle")
                            : QT_TRANSLATE_NOOP("frmStatistics", "%1 %2");
    parts << QCoreApplication::translate("frmStatistics", words)
                 .arg(names[s], Number(played[at].banked));
  }
  // Round 0 is the scores before anyone played, told as "Start".
  const QString when = round == 0
                           ? QCoreApplication::translate("frmStatistics", "Start")
                           : QCoreApplication::translate("frmStatistics", "Round %1").arg(round);
  return when + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

void StoryPage::FillRounds(const GameStory& story, const QStringList& names) {
  const int rounds = story.Rounds();
  // Keeps the currentCellChanged signals fired while rows change from moving the chart during the
  // refill.
  syncing_ = true;
  // clearContents removes the old cells, so rounds a seat did not play stay blank instead of
  // keeping the last game's figures.
  rounds_->clearContents();
  rounds_->setColumnCount(int(names.size()));
  rounds_->setHorizontalHeaderLabels(names);
  // One row more than there are rounds, because row 0 is the start.
  rounds_->setRowCount(rounds + 1);
  for (int r = 0; r <= rounds; ++r) {
    rounds_->setVerticalHeaderItem(
        r, new QTableWidgetItem(
               r == 0 ? QCoreApplication::translate("frmStatistics", "Start")
                      : QCoreApplication::translate("frmStatistics", "Round %1").arg(r)));
    for (int s = 0; s < int(story.seats.size()); ++s) {
      const std::vector<StoryPoint>& played = story.seats[s].rounds;
      // A round the seat did not reach leaves its cell empty.
      if (r >= int(played.size())) continue;
      const QString cell = played[r].farkle
                               ? QCoreApplication::translate("frmStatistics", "%1 (Farkle)")
                                     .arg(Number(played[r].banked))
                               : Number(played[r].banked);
      auto* item = new QTableWidgetItem(cell);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rounds_->setItem(r, s, item);
    }
  }
  syncing_ = false;
}

CoachPage::CoachPage(QAbstractItemModel* games, ReadGame read, QWidget* parent)
    : QWidget(parent), read_(std::move(read)) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* gameLabel = new QLabel(QCoreApplication::translate("frmStatistics", "&Game:"), this);
  chooser_ = GameChooser(this, gameLabel, QCoreApplication::translate("frmStatistics", "Game"));
  chooser_->setModel(games);
  chooser_->setObjectName(QStringLiteral("coachGame"));
  auto* personLabel = new QLabel(QCoreApplication::translate("frmStatistics", "Pe&rson:"), this);
  person_ = new QComboBox(this);
  person_->setObjectName(QStringLiteral("coachPerson"));
  Accessibility::Describe(person_, QCoreApplication::translate("frmStatistics", "Person"));
  Accessibility::Label(personLabel, person_);
  Accessibility::MakeReadable(person_);
  row->addWidget(gameLabel);
  row->addWidget(chooser_, 1);
  row->addWidget(personLabel);
  row->addWidget(person_);
  layout->addLayout(row);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("coachSummary"));
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The summary takes the focus, so keyboard users can reach it and select its text.
  summary_->setFocusPolicy(Qt::StrongFocus);
  Accessibility::MakeLive(summary_, QAccessible::StaticText);
  layout->addWidget(summary_);

  auto* momentsLabel =
      new QLabel(QCoreApplication::translate("frmStatistics", "Costliest &moments:"), this);
  moments_ = new QListWidget(this);
  moments_->setObjectName(QStringLiteral("coachMoments"));
  moments_->setWordWrap(true);
  moments_->setTabKeyNavigation(false);
  Accessibility::Describe(moments_,
                          QCoreApplication::translate("frmStatistics", "Costliest moments"));
  Accessibility::Label(momentsLabel, moments_);
  // At most seven lines of text tall; the history chart below takes the rest of the height.
  moments_->setMaximumHeight(moments_->fontMetrics().height() * 7);
  layout->addWidget(momentsLabel);
  layout->addWidget(moments_);

  historyTitle_ = new QLabel(this);
  history_ = new LineChart(this);
  history_->setObjectName(QStringLiteral("coachHistory"));
  history_->SetCompact(true);
  history_->SetAxes(QCoreApplication::translate("frmStatistics", "Game"), {});
  history_->SetValueText(
      [](double v) { return QString::number(std::lround(v)) + QLatin1Char('%'); });
  historyTitle_->setTextFormat(Qt::PlainText);
  layout->addWidget(historyTitle_);
  layout->addWidget(history_, 1);

  step_ = new QTimer(this);
  // With no interval, the timer fires whenever the event loop is idle, and each timeout runs one
  // bounded HistoryStep.
  step_->setInterval(0);
  connect(step_, &QTimer::timeout, this, [this] { HistoryStep(); });
  connect(person_, &QComboBox::currentIndexChanged, this, [this] { ShowPerson(); });
  connect(history_, &LineChart::CursorMoved, this, [this] {
    // Cursor moves are spoken only while the history chart has the focus.
    if (history_->hasFocus()) Accessibility::Say(history_, history_->Readout());
  });
}

void CoachPage::Show(const RecordedGame* game, const std::vector<SeatTally>& tallies) {
  // Only a pointer to the tallies is kept. StartHistory reads them on each later change of person,
  // so the tallies must outlive those calls.
  tallies_ = &tallies;
  if (game) {
    // The game is copied, so the page keeps it after the caller's game is gone.
    game_ = *game;
  } else {
    game_.reset();
  }
  // The chosen person is kept by name when the new game has a seat of that name; otherwise the
  // first person is chosen.
  const QString before = person_->currentText();
  // Signals stay blocked while the box is refilled, so ShowPerson runs once below rather than on
  // each change.
  const QSignalBlocker quiet(person_);
  person_->clear();
  if (game_) {
    for (int s = 0; s < int(game_->seats.size()); ++s) {
      // Only people's seats are listed, each with its seat index as data.
      if (!game_->seats[s].seat.computer) person_->addItem(SeatName(game_->seats[s].seat), s);
    }
  }
  const int keep = person_->findText(before);
  person_->setCurrentIndex(keep >= 0 ? keep : 0);
  ShowPerson();
}

void CoachPage::ShowPerson() {
  moments_->clear();
  // With no game the summary is left empty; with only computers it says why there is nothing.
  // Either way the history is hidden and its steps stop.
  if (!game_ || person_->count() == 0) {
    const QString none =
        game_ ? QCoreApplication::translate("frmStatistics",
                                            "Only the computer played in this game: the coach "
                                            "weighs the choices of a person.")
              : QString();
    summary_->setText(none);
    Accessibility::Announce(summary_, none);
    historyTitle_->hide();
    history_->hide();
    step_->stop();
    return;
  }
  const int seat = person_->currentData().toInt();
  const CoachReport report = CoachSeat(*game_, seat);
  QStringList lines;
  for (const Message& line : SummaryWords(report)) lines << Words(line);
  // Shown one line per row, but announced as a single run joined with spaces.
  summary_->setText(lines.join(QLatin1Char('\n')));
  Accessibility::Announce(summary_, lines.join(QLatin1Char(' ')));
  // Up to three moments from each call to Costliest, those from the call with false first.
  std::vector<CoachMoment> costly = report.Costliest(3, false);
  for (const CoachMoment& m : report.Costliest(3, true)) costly.push_back(m);
  for (const CoachMoment& m : costly) moments_->addItem(Words(MomentWords(m)));
  // With no costly moment, the list tells whether there were no choices at all or every choice
  // matched the best.
  if (costly.empty())
    moments_->addItem(
        report.moments.empty()
            ? QCoreApplication::translate("frmStatistics", "No choice to weigh yet.")
            : QCoreApplication::translate("frmStatistics", "Every choice was the best."));
  StartHistory(game_->seats[seat].seat.name);
}

// The timer runs only while history games remain to weigh and the page is shown.
bool CoachPage::Busy() const { return step_->isActive(); }

// Runs the remaining steps at once, without returning to the event loop, so the chart is complete
// when this returns.
void CoachPage::Finish() {
  while (historyNext_ < historyGames_.size()) HistoryStep();
}

void CoachPage::StartHistory(const std::string& name) {
  historyName_ = name;
  historyGames_.clear();
  // One entry per game in which a person seat had this name, computer seats excluded; as in
  // GameListModel::Fill, a game's tallies must lie together to be counted once.
  for (const SeatTally& t : *tallies_) {
    if (t.who.computer || t.who.name != name) continue;
    if (historyGames_.empty() || historyGames_.back().first != t.game)
      historyGames_.emplace_back(t.game, t.startedUtc);
  }
  // Starts again at the first game; HistoryStep reuses the cached figures of finished games, so a
  // person chosen again is quick.
  historyNext_ = 0;
  const QString who =
      name.empty() ? QCoreApplication::translate("frmStatistics", "(no name)") : Text(name);
  historyTitle_->setText(
      QCoreApplication::translate("frmStatistics",
                                  "%1's play over the games: the share of the best play")
          .arg(who));
  historyTitle_->show();
  history_->show();
  Accessibility::Describe(
      history_,
      QCoreApplication::translate("frmStatistics", "Chart of %1's play over the games").arg(who));
  // Nothing has been stepped through yet, so this draws an empty line, and the last person's line
  // is gone at once.
  DrawHistory();
  // Steps start only while the page is shown; otherwise showEvent starts them.
  if (isVisible()) step_->start();
}

void CoachPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Resumes a pass that hideEvent stopped partway through.
  if (historyNext_ < historyGames_.size()) step_->start();
}

void CoachPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // No weighing while the page is hidden; historyNext_ keeps the place for later.
  step_->stop();
}

void CoachPage::HistoryStep() {
  QElapsedTimer clock;
  clock.start();
  // Weighs games until the list ends or kHistoryStepMs has passed. The time is checked before each
  // game, so one slow game can run past it.
  while (historyNext_ < historyGames_.size() && clock.elapsed() < kHistoryStepMs) {
    // historyNext_ moves on even for a cached or unreadable game, so each game is visited once per
    // pass.
    const std::int64_t id = historyGames_[historyNext_++].first;
    const auto key = std::make_pair(historyName_, id);
    // A finished game already weighed for this name is not read again.
    if (figures_.count(key)) continue;
    const std::optional<RecordedGame> game = read_(id);
    // A game that read_ cannot return gets no figure and no point on the chart.
    if (!game) continue;
    double chosen = 0, best = 0;
    // Every person seat under the name counts, so a name sitting in two seats adds the points of
    // both.
    for (int s = 0; s < int(game->seats.size()); ++s) {
      const RecordSeat& seat = game->seats[s].seat;
      if (seat.computer || seat.name != historyName_) continue;
      const CoachReport report = CoachSeat(*game, s);
      chosen += report.chosenPoints;
      best += report.bestPoints;
    }
    std::optional<double> figure;
    // The share of the best play: 450 chosen of 600 best gives 0.75, drawn as 75%. A game with no
    // best points gets no figure.
    if (best > 0) figure = chosen / best;
    // A game still being played is weighed again each time.
    if (game->ending != GameEnding::Open)
      figures_[key] = figure;
    else
      openFigures_[id] = figure;
  }
  // Redraws after every step, so the line grows as games are weighed.
  DrawHistory();
  if (historyNext_ >= historyGames_.size()) step_->stop();
}

void CoachPage::DrawHistory() {
  ChartSeries series;
  series.name = historyName_.empty() ? QCoreApplication::translate("frmStatistics", "(no name)")
                                     : Text(historyName_);
  // Starts at 100, so a chart with no points, or with only perfect games, gets a range of 90 to
  // 100; a worst game of 73.4% gives 70 to 100.
  double lowest = 100;
  // Only games reached so far are drawn. x is the game's one-based number among the person's
  // games, so a game without a figure leaves a gap rather than shifting the rest.
  for (std::size_t i = 0; i < historyNext_ && i < historyGames_.size(); ++i) {
    const std::int64_t id = historyGames_[i].first;
    std::optional<double> figure;
    // Finished games are found by name and id, and open games by id alone.
    if (const auto f = figures_.find({historyName_, id}); f != figures_.end()) {
      figure = f->second;
    } else if (const auto o = openFigures_.find(id); o != openFigures_.end()) {
      figure = o->second;
    }
    if (!figure) continue;
    series.points.push_back({int(i) + 1, *figure * 100, false});
    lowest = std::min(lowest, *figure * 100);
  }
  // The side runs up to 100% and spans ten points at least, for a player who always played best.
  history_->SetLowest(std::min(90.0, std::floor(lowest / 10) * 10));
  history_->SetHighest(100);
  // Copies, so the readout stays valid while StartHistory and later steps change the members.
  const auto games = historyGames_;
  const QString name = series.name;
  const QVector<ChartPoint> points = series.points;
  history_->SetReadout([games, name, points](int x) {
    for (const ChartPoint& p : points) {
      if (p.x != x) continue;
      // The date comes from games at x - 1, as x is one-based.
      return QCoreApplication::translate("frmStatistics", "%1's game %2, %3: %4% of the best play")
          .arg(name)
          .arg(x)
          .arg(LocalTime(games[x - 1].second, false), LocalTenths(p.y));
    }
    // An x with no point, such as a game with no best points, is told as having no choice weighed.
    return QCoreApplication::translate("frmStatistics", "%1's game %2: no choice weighed")
        .arg(name)
        .arg(x);
  });
  history_->SetSeries({series});
  // The cursor goes to the last game only when the chart has no cursor yet, so steps that add
  // points do not move a cursor the user placed.
  if (!points.isEmpty() && !history_->Cursor()) history_->SetCursor(points.back().x);
}
