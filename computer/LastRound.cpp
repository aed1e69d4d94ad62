#include "computer/LastRound.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/GameState.h"

namespace {

// Chances below this are left out where the text of LastRound.h says so.
constexpr double kNegligible = 1e-10;
// L is 1 where the sum of every seat's chance to gather enough to pass x is below this.
constexpr double kNobodyPasses = 1e-16;

// The chance that a seat with `banked` points ends above x by any play at all: gathers the line.
double Passes(std::int32_t banked, std::int32_t x) {
  return TurnSolver::Get().ReachByRolling(x - banked + kPointStep, kDice);
}

std::int32_t TopFor(const std::vector<std::int32_t>& banked, std::int32_t from) {
  std::int32_t x = from;
  for (;;) {
    double anyone = 0;
    for (std::int32_t b : banked) anyone += Passes(b, x);
    if (anyone < kNobodyPasses) return x;
    x += kPointStep;
  }
}

// Seat j's turn above every line from `from` up: its banks worth L after it of its total.
SolvedTurn AboveTheLine(std::int32_t banked, std::int32_t from, const NoneAbove& after) {
  TurnEnds ends;
  for (std::int32_t t = 0; banked + t < after.Top(); t += kPointStep) {
    const std::int32_t total = banked + t;
    ends.bank.push_back(total >= from ? after.At(total) : kNoBank);
  }
  ends.beyond = 1;
  return SolvedTurn(std::move(ends), true);
}

// Calls each(i) for every i below count, on this thread and one more where the machine has two
// cores: each is a turn of its own, and the work of the last ones is the longest.
void EachOnTwoThreads(std::size_t count, const std::function<void(std::size_t)>& each) {
  const auto share = [&](std::size_t start) {
    for (std::size_t i = start; i < count; i += 2) each(i);
  };
  if (count < 8 || std::thread::hardware_concurrency() < 2) {
    for (std::size_t i = 0; i < count; ++i) each(i);
    return;
  }
  std::thread helper(share, 1);
  share(0);
  helper.join();
}

// What is kept between the turns of a last round: the rows of seats still to play (a handful
// serve a whole game, the oldest go first), and the turn last asked for (its moves ask for it
// again and again).
struct Known {
  std::mutex rowsMutex;
  std::map<std::vector<std::int32_t>, std::shared_ptr<const NoneAbove>> rows;
  std::mutex turnMutex;
  std::tuple<std::int32_t, std::int32_t, std::vector<std::int32_t>> turnKey;
  std::shared_ptr<const SolvedTurn> turn;
};

Known& TheKnown() {
  static Known known;
  return known;
}

// The thread that works out a last turn ahead: one at a time, the newest asked for.
class Preparer {
 public:
  ~Preparer() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void Ask(TableScores table) {
    const std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = std::move(table);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
  }

  std::optional<PreparedTurn> Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !wanted_ && !busy_; });
    return std::exchange(done_, std::nullopt);
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || wanted_; });
      if (stop_) return;
      PreparedTurn prepared{*std::exchange(wanted_, std::nullopt), nullptr};
      busy_ = true;
      lock.unlock();
      prepared.turn = LastTurnAt(prepared.table);
      lock.lock();
      busy_ = false;
      done_ = std::move(prepared);
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<TableScores> wanted_;
  std::optional<PreparedTurn> done_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

Preparer& ThePreparer() {
  // What the thread uses is made first, so that at the program's end it is still there while
  // the thread finishes.
  TurnSolver::Get();
  TheKnown();
  static Preparer preparer;
  return preparer;
}

}  // namespace

std::vector<std::int32_t> StillToPlay(const TableScores& table) {
  const int seats = static_cast<int>(table.scores.size());
  std::vector<std::int32_t> later;
  for (int k = 1; k < seats; ++k) {
    const int seat = (table.seat + k) % seats;
    if (seat == table.out) break;
    later.push_back(table.scores[seat]);
  }
  return later;
}

std::int32_t BestSoFar(const TableScores& table) {
  const int seats = static_cast<int>(table.scores.size());
  if (table.out < 0 || table.out >= seats) return 0;
  std::int32_t best = 0;
  for (int seat = table.out; seat != table.seat; seat = (seat + 1) % seats)
    best = std::max(best, table.scores[seat]);
  return best;
}

NoneAbove::NoneAbove(const std::vector<std::int32_t>& banked, std::int32_t from)
    : from_(from / kPointStep * kPointStep), top_(std::max(TopFor(banked, from_), from_)) {
  chance_.assign((top_ - from_) / kPointStep, 1.0);
  if (banked.empty()) return;
  const std::int32_t first = banked.front();
  const std::vector<std::int32_t> rest(banked.begin() + 1, banked.end());
  const std::shared_ptr<const NoneAbove> after = NoneAboveFor(rest, from_);
  const auto x = [this](std::size_t i) {
    return from_ + static_cast<std::int32_t>(i) * kPointStep;
  };
  // The seat's chance of passing each x: its own turn for that x while it matters, then the chance
  // of gathering the line, once that and what the seats after it play for are both small.
  std::size_t exact = 0;
  while (!rest.empty() && exact < chance_.size() &&
         Passes(first, x(exact)) * (1 - after->At(x(exact) + kPointStep)) >= kNegligible)
    ++exact;
  std::vector<double> passes(chance_.size());
  for (std::size_t i = exact; i < chance_.size(); ++i) passes[i] = Passes(first, x(i));
  if (exact > 0) {
    const SolvedTurn above = AboveTheLine(first, from_, *after);
    EachOnTwoThreads(exact, [&](std::size_t i) {
      passes[i] = 1 - above.StartUnder(x(i) - first + kPointStep).second;
    });
  }
  for (std::size_t i = 0; i < chance_.size(); ++i) chance_[i] = (1 - passes[i]) * after->At(x(i));
}

double NoneAbove::At(std::int32_t x) const {
  if (x >= top_) return 1.0;
  const std::int32_t i = (std::max(x, from_) - from_) / kPointStep;
  return chance_[i];
}

std::shared_ptr<const NoneAbove> NoneAboveFor(const std::vector<std::int32_t>& banked,
                                              std::int32_t from) {
  Known& known = TheKnown();
  {
    const std::lock_guard<std::mutex> lock(known.rowsMutex);
    const auto found = known.rows.find(banked);
    if (found != known.rows.end() && found->second->From() <= from) return found->second;
  }
  auto made = std::make_shared<const NoneAbove>(banked, from);
  const std::lock_guard<std::mutex> lock(known.rowsMutex);
  if (known.rows.size() >= 64) known.rows.clear();
  known.rows[banked] = made;
  return made;
}

std::shared_ptr<const SolvedTurn> LastTurn(std::int32_t banked, std::int32_t best,
                                           const std::vector<std::int32_t>& later) {
  // Out of reach (below 1e-20): nothing to play for, every move worth 0.
  if (TurnSolver::Get().ReachByRolling(best - banked + kPointStep, kDice) == 0)
    return std::make_shared<const SolvedTurn>(TurnEnds{});
  const std::shared_ptr<const NoneAbove> after = NoneAboveFor(later, best + kPointStep);
  TurnEnds ends;
  for (std::int32_t t = 0; banked + t <= best || banked + t < after->Top(); t += kPointStep) {
    const std::int32_t total = banked + t;
    ends.bank.push_back(total > best ? after->At(total) : kNoBank);
  }
  ends.beyond = 1;
  return std::make_shared<const SolvedTurn>(std::move(ends));
}

std::shared_ptr<const SolvedTurn> LastTurnAt(const TableScores& table) {
  Known& known = TheKnown();
  auto key = std::make_tuple(table.scores[table.seat], BestSoFar(table), StillToPlay(table));
  // Held while the turn is worked out: a move that asks for the turn being worked out ahead
  // waits for it rather than working it out twice.
  const std::lock_guard<std::mutex> lock(known.turnMutex);
  if (!known.turn || key != known.turnKey) {
    known.turn = LastTurn(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    known.turnKey = std::move(key);
  }
  return known.turn;
}

void PrepareLastTurn(const TableScores& table) {
  if (table.out < 0 || table.seat == table.out) return;
  ThePreparer().Ask(table);
}

std::optional<PreparedTurn> TakePreparedTurn() { return ThePreparer().Take(); }
