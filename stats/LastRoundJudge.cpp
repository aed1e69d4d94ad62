#include "stats/LastRoundJudge.h"

#include <algorithm>
#include <limits>

// The one place where the last round is weighed: the position played for the seat's own chance
// to win, every seat still to play after it playing for its own, as the hint and the computer
// players weigh it.
std::vector<TurnChoice> ChancesToWin(const TurnPosition& position, const CoachTable& table) {
  std::int64_t best = 0;
  for (std::int32_t score : table.scores) best = std::max<std::int64_t>(best, score);
  const bool seated = table.seat >= 0 && table.seat < static_cast<int>(table.scores.size());
  const std::int64_t own = seated ? table.scores[table.seat] : 0;
  // Only a higher score wins: a tie goes to the seat that went out, or to one that played before.
  TurnPosition p = position;
  p.target = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(best - own + 1, 1, std::numeric_limits<std::int32_t>::max()));
  if (seated && table.out >= 0 && table.out < static_cast<int>(table.scores.size()))
    p.aim = LastTurnAt({table.scores, table.seat, table.out, table.goal});
  return ChoicesAt(p);
}
