// farkle-sample-record: writes a record of real computer games, to look at the statistics window
// with many games.
//
//   farkle-sample-record PATH [GAMES] [SEED]
//
// PATH is replaced; GAMES (default 100) are played, two to four seats each, seat 0 recorded as a
// person; the last game is left open, as if still being played.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/sample-record/SampleRecord.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s PATH [GAMES] [SEED]\n", argv[0]);
    return 2;
  }
  const long games = argc > 2 ? std::atol(argv[2]) : 100;
  const unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240501;
  if (games < 1) {
    std::fprintf(stderr, "GAMES must be at least 1\n");
    return 2;
  }
  const SampleRecord written = WriteSampleRecord(argv[1], games, seed);
  std::printf("%ld games, %ld turns in %s\n", written.games, written.turns, argv[1]);
  return 0;
}
