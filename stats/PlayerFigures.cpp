/*
 * Totals seat tallies into per-player figures and picks the high scores. FiguresOf keys a map by
 * (computer, name), where a computer seat is named by its style, so the map's order puts persons
 * (false) before computers and each kind by name. Game figures count only tallies of won games
 * that have a final score; turn figures count every tally. HighScores keeps the finished tallies
 * for one goal and partly sorts pointers to them.
 */
#include "stats/PlayerFigures.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

std::optional<double> Ratio(double part, double whole) {
  // A zero or negative whole gives nothing: no games played means no win share.
  if (whole <= 0) return std::nullopt;
  return part / whole;
}

}  // namespace

std::optional<double> PlayerFigures::WinShare() const { return Ratio(wins, games); }
std::optional<double> PlayerFigures::MeanFinal() const {
  return Ratio(static_cast<double>(finalScores), games);
}
std::optional<double> PlayerFigures::MeanBanked() const {
  return Ratio(static_cast<double>(bankedPoints), turns);
}
std::optional<double> PlayerFigures::FarkleShare() const { return Ratio(farkles, turns); }

std::vector<PlayerFigures> FiguresOf(const std::vector<SeatTally>& tallies) {
  // Persons before computers, each kind by name.
  std::map<std::pair<bool, std::string>, PlayerFigures> players;
  for (const SeatTally& t : tallies) {
    const bool computer = t.who.computer;
    // Computer seats named differently but of one style share an entry.
    const std::string& name = computer ? t.who.style : t.who.name;
    PlayerFigures& p = players[{computer, name}];
    p.name = name;
    p.computer = computer;
    if (t.ending == GameEnding::Won && t.finalScore) {
      ++p.games;
      // won is a bool, so each tally adds 1 or 0.
      p.wins += t.won;
      p.finalScores += *t.finalScore;
      p.bestGame = std::max(p.bestGame, *t.finalScore);
    }
    p.turns += t.turns;
    p.farkles += t.farkles;
    p.bankedPoints += t.bankedPoints;
    p.bestTurn = std::max(p.bestTurn, t.bestTurn);
    p.hotDice += t.hotDice;
  }
  std::vector<PlayerFigures> list;
  list.reserve(players.size());
  for (auto& [key, figures] : players) list.push_back(std::move(figures));
  return list;
}

std::vector<HighScore> HighScores(const std::vector<SeatTally>& tallies, std::int32_t goal,
                                  std::size_t count) {
  // The best are picked among the tallies themselves; only they are copied.
  std::vector<const SeatTally*> finished;
  for (const SeatTally& t : tallies) {
    if (t.goal == goal && t.ending == GameEnding::Won && t.finalScore) finished.push_back(&t);
  }
  const auto better = [](const SeatTally* a, const SeatTally* b) {
    // b's score sits on the left, so a higher final score comes first; between equal scores, the
    // earlier ended time (compared as text), then the lower game id, then the lower seat comes
    // first.
    return std::tie(*b->finalScore, a->endedUtc, a->game, a->seat) <
           std::tie(*a->finalScore, b->endedUtc, b->game, b->seat);
  };
  // A count larger than the list is cut to the list's size.
  const std::size_t kept = std::min(count, finished.size());
  std::partial_sort(finished.begin(), finished.begin() + static_cast<std::ptrdiff_t>(kept),
                    finished.end(), better);
  std::vector<HighScore> scores;
  for (std::size_t i = 0; i < kept; ++i) {
    const SeatTally& t = *finished[i];
    scores.push_back(
        {*t.finalScore, t.who.name, t.who.computer, t.who.style, t.endedUtc, t.game, t.seat});
  }
  return scores;
}
