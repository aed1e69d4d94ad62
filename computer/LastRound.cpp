#include "computer/LastRound.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/GameState.h"

namespace {

// Chances below this are left out where the text of LastRound.h says so.
constexpr double kNegligible = 1e-13;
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
  std::unique_ptr<const SolvedTurn> above;  // made when first needed: never for the last seat
  bool small = rest.empty();
  for (std::size_t i = 0; i < chance_.size(); ++i) {
    const std::int32_t x = from_ + static_cast<std::int32_t>(i) * kPointStep;
    const double gathers = Passes(first, x);
    // Once the seat's chance and what the seats after it play for are both small, the chance of
    // gathering the line stands for its chance of passing x.
    small = small || gathers * (1 - after->At(x + kPointStep)) < kNegligible;
    if (!small && !above)
      above = std::make_unique<const SolvedTurn>(AboveTheLine(first, from_, *after));
    const double passes = small ? gathers : 1 - above->StartUnder(x - first + kPointStep).second;
    chance_[i] = (1 - passes) * after->At(x);
  }
}

double NoneAbove::At(std::int32_t x) const {
  if (x >= top_) return 1.0;
  const std::int32_t i = (std::max(x, from_) - from_) / kPointStep;
  return chance_[i];
}

std::shared_ptr<const NoneAbove> NoneAboveFor(const std::vector<std::int32_t>& banked,
                                              std::int32_t from) {
  // A handful of rows serve a whole game: the row of every seat still to play, by its running
  // best; the oldest go first.
  static std::mutex mutex;
  static std::map<std::vector<std::int32_t>, std::shared_ptr<const NoneAbove>> known;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(banked);
    if (found != known.end() && found->second->From() <= from) return found->second;
  }
  auto made = std::make_shared<const NoneAbove>(banked, from);
  const std::lock_guard<std::mutex> lock(mutex);
  if (known.size() >= 64) known.clear();
  known[banked] = made;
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
  // The moves of one turn ask for the same turn again and again.
  static std::mutex mutex;
  static std::tuple<std::int32_t, std::int32_t, std::vector<std::int32_t>> lastKey;
  static std::shared_ptr<const SolvedTurn> last;
  auto key = std::make_tuple(table.scores[table.seat], BestSoFar(table), StillToPlay(table));
  const std::lock_guard<std::mutex> lock(mutex);
  if (!last || key != lastKey) {
    last = LastTurn(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    lastKey = std::move(key);
  }
  return last;
}
