// farkle-sim: plays all-computer games of the five styles without windows and reports the win
// shares, the speed and the deepest nesting.
//   farkle-sim [--games N] [--goal 5000|10000] [--seed S] [--speed 0|1|2]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "computer/BotStyle.h"
#include "tools/farkle-sim/Tournament.h"

namespace {

bool ParseArgs(int argc, char** argv, TournamentOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const long long value = std::strtoll(argv[++i], nullptr, 10);
    if (arg == "--games" && value > 0 && value <= 100000000) {
      options.games = static_cast<int>(value);
    } else if (arg == "--goal" && (value == 5000 || value == 10000)) {
      options.goal = static_cast<std::int16_t>(value);
    } else if (arg == "--seed" && value >= 0) {
      options.seed = static_cast<std::uint64_t>(value);
    } else if (arg == "--speed" && value >= 0 && value <= 2) {
      options.speed = static_cast<std::uint8_t>(value);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TournamentOptions options;
  if (!ParseArgs(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--games N] [--goal 5000|10000] [--seed S] [--speed 0|1|2]\n",
                 argv[0]);
    return 2;
  }
  const TournamentResult result = RunTournament(options);

  std::printf("games %d  goal %d  seed %llu  speed %d\n", result.games, options.goal,
              static_cast<unsigned long long>(options.seed), options.speed);
  std::printf("%-10s %6s %7s\n", "style", "wins", "share");
  for (int style = 1; style <= kStyleCount; ++style) {
    const int wins = result.winsByStyle[style];
    std::printf("%-10s %6d %6.1f%%\n", StyleName(style), wins,
                result.finished ? 100.0 * wins / result.finished : 0.0);
  }
  std::printf("finished games: %d of %d\n", result.finished, result.games);
  std::printf("computer turns: %ld (%.1f per game)\n", result.turns,
              result.games ? static_cast<double>(result.turns) / result.games : 0.0);
  std::printf("games per second: %.1f (%.3f s)\n",
              result.seconds > 0 ? result.games / result.seconds : 0.0, result.seconds);
  std::printf("max nesting depth: %d\n", result.maxDepth);
  if (result.programEnded) std::printf("a computer ended the program (Msg 519)\n");
  return result.finished == result.games ? 0 : 1;
}
