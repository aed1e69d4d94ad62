#include "stats/LastRoundJudge.h"

#include <algorithm>
#include <limits>

// The one place where the last round is weighed. The exact last round for any number of seats
// (each later seat playing for its own chance to win) plugs in here: the position is then played
// for that aim instead of a target, and the rest of the coach stays as it is.
std::vector<TurnChoice> ChancesToWin(const TurnPosition& position, const CoachTable& table) {
  std::int64_t best = 0;
  for (std::int32_t score : table.scores) best = std::max<std::int64_t>(best, score);
  const std::int64_t own = table.seat >= 0 && table.seat < static_cast<int>(table.scores.size())
                               ? table.scores[table.seat]
                               : 0;
  // Only a higher score wins: a tie goes to the seat that went out, or to one that played before.
  TurnPosition p = position;
  p.target = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(best - own + 1, 1, std::numeric_limits<std::int32_t>::max()));
  return ChoicesAt(p);
}
