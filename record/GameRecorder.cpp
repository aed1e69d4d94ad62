#include "record/GameRecorder.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "record/LiveMarks.h"
#include "record/Reasons.h"
#include "record/Store.h"

struct GameRecorder::Job {
  enum class Kind { Start, Turn, Won, Abandon, AbandonLeft, Find, Flush };
  explicit Job(Kind kind) : kind(kind), utc(UtcNow()) {}
  bool Writes() const { return kind != Kind::Find && kind != Kind::Flush; }

  Kind kind;
  std::string utc;  // when it happened
  RecordSetUp setUp;
  RecordedTurn turn;
  bool wentOut = false;
  int winner = -1;
  std::vector<std::int32_t> scores;
  std::int64_t game = 0;                             // AbandonLeft
  std::promise<std::optional<ResumableGame>> found;  // Find
  std::promise<void> done;                           // Flush
};

namespace {

// What one transaction changed besides its rows: the games it resumed and began (marked live),
// the games it ended (to be marked live no more), the turns it wrote.
struct GroupEffects {
  std::vector<std::int64_t> resumed;
  std::vector<std::int64_t> inserted;
  std::vector<std::int64_t> released;
  std::vector<std::pair<std::int64_t, int>> committed;
};

}  // namespace

struct GameRecorder::Impl {
  Impl(std::string path, RecorderOptions options)
      : path(std::move(path)), options(std::move(options)) {}

  void Run();
  void Process(std::deque<std::unique_ptr<Job>>& batch);
  void WriteGroup(std::deque<std::unique_ptr<Job>>& batch, std::size_t from, std::size_t to);
  void Apply(Job& job, GroupEffects& effects);
  void StartGame(const Job& job, GroupEffects& effects);
  std::optional<ResumableGame> Find();
  void MarkStoppedGames();
  void Settle(std::uint64_t turns);
  void Stop(const Message& message);
  void Say(const Message& message);

  const std::string path;
  const RecorderOptions options;

  std::mutex mutex;
  std::condition_variable wake;     // the writer: jobs, or the end
  std::condition_variable settled;  // the table: turns written or dropped
  std::deque<std::unique_ptr<Job>> jobs;
  bool ending = false;
  std::uint64_t turnsSettled = 0;
  std::vector<Message> messages;
  std::atomic<RecordState> state{RecordState::Opening};
  std::atomic<std::int64_t> inProgress{0};  // `game`, as the disk has it

  // The writer thread's own.
  Database db;
  std::unique_ptr<LiveMarks> live;
  std::int64_t game = 0;  // the game being recorded; 0: none
  int nextTurn = 1;
  std::vector<std::int64_t> toMarkStopped;  // games whose recording stopped, not yet marked
  std::thread thread;
};

void GameRecorder::Impl::Run() {
  OpenedRecord opened = OpenRecord(path, {options.busyTimeoutMs, options.journal});
  db = std::move(opened.db);
  if (db) {
    live = std::make_unique<LiveMarks>(path);
    live->KeepRoom();
  }
  state = db ? RecordState::Recording : RecordState::Off;
  if (!opened.message.Empty()) Say(opened.message);

  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    wake.wait(lock, [&] { return ending || !jobs.empty(); });
    if (jobs.empty()) break;
    std::deque<std::unique_ptr<Job>> batch;
    batch.swap(jobs);
    lock.unlock();
    Process(batch);
    lock.lock();
  }
  lock.unlock();
  MarkStoppedGames();
  db = Database();
  live.reset();  // the games played here are live no more
}

void GameRecorder::Impl::Process(std::deque<std::unique_ptr<Job>>& batch) {
  for (std::size_t i = 0; i < batch.size();) {
    Job& job = *batch[i];
    if (job.kind == Job::Kind::Find) {
      job.found.set_value(Find());
      ++i;
      continue;
    }
    if (job.kind == Job::Kind::Flush) {
      job.done.set_value();
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < batch.size() && batch[end]->Writes()) ++end;
    WriteGroup(batch, i, end);
    i = end;
  }
}

// Jobs that arrived together are written in one transaction: a writer that fell behind catches
// up with one commit.
void GameRecorder::Impl::WriteGroup(std::deque<std::unique_ptr<Job>>& batch, std::size_t from,
                                    std::size_t to) {
  std::uint64_t turns = 0;
  for (std::size_t i = from; i < to; ++i) turns += batch[i]->kind == Job::Kind::Turn;
  if (state != RecordState::Recording) {
    Settle(turns);
    MarkStoppedGames();
    return;
  }
  GroupEffects effects;
  const std::int64_t gameBefore = game;
  try {
    Transaction transaction(db);
    for (std::size_t i = from; i < to; ++i) Apply(*batch[i], effects);
    transaction.Commit();
  } catch (const SqlFailure& failure) {
    // What is on the disk is now older than the games played here: the one being written and
    // one being resumed. They stay marked live while this copy runs, and are marked stopped as
    // soon as the file takes it.
    // A game begun here was never written; its id may go to another copy's next game.
    effects.committed.clear();
    effects.released.clear();
    for (std::int64_t id : effects.inserted) live->Release(id);
    if (gameBefore) toMarkStopped.push_back(gameBefore);
    toMarkStopped.insert(toMarkStopped.end(), effects.resumed.begin(), effects.resumed.end());
    effects.inserted.clear();
    effects.resumed.clear();
    game = 0;
    Stop(NotRecordedText(SqlReason(failure, path)));
    if (failure.Primary() == SQLITE_FULL || failure.systemError == ENOSPC ||
        failure.systemError == EDQUOT)
      live->GiveRoomBack();
  }
  for (std::int64_t id : effects.released) live->Release(id);
  inProgress = game;
  Settle(turns);
  if (options.onCommitted) {
    for (const auto& [id, number] : effects.committed) options.onCommitted(id, number);
  }
  if (options.onGameChanged) {
    for (const auto* games : {&effects.released, &effects.resumed, &effects.inserted}) {
      for (std::int64_t id : *games) options.onGameChanged(id);
    }
  }
  MarkStoppedGames();
}

void GameRecorder::Impl::Apply(Job& job, GroupEffects& effects) {
  switch (job.kind) {
    case Job::Kind::Start:
      StartGame(job, effects);
      break;
    case Job::Kind::Turn:
      if (!game) break;
      job.turn.number = nextTurn++;
      InsertTurn(db, game, job.turn, job.wentOut);
      effects.committed.emplace_back(game, job.turn.number);

      break;
    case Job::Kind::Won:
    case Job::Kind::Abandon:
      if (!game) break;
      if (job.kind == Job::Kind::Won) {
        MarkWon(db, game, job.winner, job.scores, job.utc);
      } else {
        MarkAbandoned(db, game, job.utc);
      }
      effects.released.push_back(game);
      game = 0;
      break;
    case Job::Kind::AbandonLeft:
      for (std::int64_t left : OpenGamesUpTo(db, job.game)) {
        if (left != game && !live->HeldElsewhere(left)) MarkAbandoned(db, left, job.utc);
      }
      break;
    case Job::Kind::Find:
    case Job::Kind::Flush:
      break;
  }
}

// A game of this copy still running is abandoned. A resumed game goes on in its own rows, unless
// another copy resumed it first or it can no longer be resumed: then it is recorded as a new
// game that begins where that one was left. The live mark is taken before the new game is
// committed, so that no other copy ever sees it open and unmarked.
void GameRecorder::Impl::StartGame(const Job& job, GroupEffects& effects) {
  if (game) {
    MarkAbandoned(db, game, job.utc);
    effects.released.push_back(game);
    game = 0;
  }
  const std::int64_t resumed = job.setUp.continues;
  if (resumed > 0 && ResumePoint(db, resumed) && live->Hold(resumed)) {
    game = resumed;
    nextTurn = NextTurnNumber(db, game);
    effects.resumed.push_back(game);
  } else {
    game = InsertGame(db, job.setUp, job.utc);
    nextTurn = 1;
    live->Hold(game);
    effects.inserted.push_back(game);
  }
}

std::optional<ResumableGame> GameRecorder::Impl::Find() {
  if (state != RecordState::Recording || !live->Usable()) return std::nullopt;
  try {
    for (std::int64_t open : OpenGames(db)) {
      if (open == game || live->HeldElsewhere(open)) continue;
      if (auto resumable = ResumePoint(db, open)) return resumable;
    }
  } catch (const SqlFailure&) {
    // Not knowing, nothing is offered; the record itself goes on.
  }
  return std::nullopt;
}

// Tried after the failure and again at every later write and at the end: a file that was busy,
// or a disk that was full, may take the one small mark later.
void GameRecorder::Impl::MarkStoppedGames() {
  if (toMarkStopped.empty() || !db) return;
  try {
    Transaction transaction(db);
    for (std::int64_t id : toMarkStopped) MarkStopped(db, id, UtcNow());
    transaction.Commit();
    toMarkStopped.clear();
  } catch (const SqlFailure&) {
  }
}

void GameRecorder::Impl::Settle(std::uint64_t turns) {
  if (turns == 0) return;
  {
    std::lock_guard<std::mutex> lock(mutex);
    turnsSettled += turns;
  }
  settled.notify_all();
}

void GameRecorder::Impl::Stop(const Message& message) {
  state = RecordState::Off;
  Say(message);
}

void GameRecorder::Impl::Say(const Message& message) {
  {
    std::lock_guard<std::mutex> lock(mutex);
    messages.push_back(message);
  }
  if (options.onMessage) options.onMessage();
}

GameRecorder::GameRecorder(std::string path, RecorderOptions options)
    : impl_(std::make_unique<Impl>(std::move(path), std::move(options))) {
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

GameRecorder::~GameRecorder() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->ending = true;
  }
  impl_->wake.notify_one();
  impl_->thread.join();
}

bool GameRecorder::Send(std::unique_ptr<Job> job) {
  if (impl_->state == RecordState::Off && job->Writes()) return false;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->jobs.push_back(std::move(job));
  }
  impl_->wake.notify_one();
  return true;
}

void GameRecorder::GameStarted(const RecordSetUp& setUp) {
  auto job = std::make_unique<Job>(Job::Kind::Start);
  job->setUp = setUp;
  inGame_ = true;
  draft_ = {};
  Send(std::move(job));
}

void GameRecorder::StyleDrawn(const std::string& style) {
  if (inGame_) draft_.drawnStyle = style;
}

void GameRecorder::Rolled(const std::vector<int>& faces) {
  if (!inGame_) return;
  if (draft_.rolls.empty()) {
    // The last turn should be on the disk before this one goes on; it almost always is.
    std::unique_lock<std::mutex> lock(impl_->mutex);
    impl_->settled.wait_for(lock, std::chrono::milliseconds(impl_->options.commitWaitMs),
                            [&] { return impl_->turnsSettled >= turnsSent_; });
  }
  draft_.rolls.push_back({faces, {}});
}

void GameRecorder::SetAside(const std::vector<int>& faces) {
  if (!inGame_ || draft_.rolls.empty()) return;
  auto& kept = draft_.rolls.back().kept;
  kept.insert(kept.end(), faces.begin(), faces.end());
}

void GameRecorder::TakenBack() {
  if (!inGame_ || draft_.rolls.empty()) return;
  draft_.rolls.back().kept.clear();
}

void GameRecorder::TurnEnded(const TurnEnd& end) {
  if (!inGame_) return;
  auto job = std::make_unique<Job>(Job::Kind::Turn);
  job->turn = std::move(draft_);
  job->turn.seat = end.seat;
  job->turn.farkle = end.farkle;
  job->turn.points = end.points;
  job->turn.banked = end.banked;
  job->wentOut = end.wentOut;
  draft_ = {};
  if (Send(std::move(job))) ++turnsSent_;
}

void GameRecorder::GameWon(int winner, const std::vector<std::int32_t>& scores) {
  if (!inGame_) return;
  auto job = std::make_unique<Job>(Job::Kind::Won);
  job->winner = winner;
  job->scores = scores;
  inGame_ = false;
  Send(std::move(job));
}

void GameRecorder::GameAbandoned() {
  if (!inGame_) return;
  inGame_ = false;
  Send(std::make_unique<Job>(Job::Kind::Abandon));
}

RecordState GameRecorder::State() const { return impl_->state.load(); }

std::int64_t GameRecorder::GameInProgress() const { return impl_->inProgress.load(); }

std::vector<Message> GameRecorder::TakeMessages() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return std::exchange(impl_->messages, {});
}

std::future<std::optional<ResumableGame>> GameRecorder::FindResumable() {
  auto job = std::make_unique<Job>(Job::Kind::Find);
  auto found = job->found.get_future();
  Send(std::move(job));
  return found;
}

void GameRecorder::Abandon(std::int64_t game) {
  auto job = std::make_unique<Job>(Job::Kind::AbandonLeft);
  job->game = game;
  Send(std::move(job));
}

void GameRecorder::Flush() {
  auto job = std::make_unique<Job>(Job::Kind::Flush);
  std::future<void> done = job->done.get_future();
  Send(std::move(job));
  done.wait();
}
