// expert-tables: solves the Expert player's two-seat tables and writes computer/ExpertTables.cpp;
// and works out exactly how Expert, or the best possible answer to Optimal, fares against Optimal.
//
// To regenerate the committed tables (a minute or two in an optimised build):
//
//   cmake --build <build> --target expert-tables
//   <build>/tools/expert-tables/expert-tables <source>/computer/ExpertTables.cpp
//
// The tables come from the rules alone, so a run on unchanged code rewrites the identical file.
// The build never runs this program.
//
//   expert-tables --evaluate [--goal 5000|10000]
// prints the exact chance to win of Expert against Optimal, of the best answer to Optimal, and of
// Optimal and Expert against themselves (one half over both seats), from each seat and over both.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "computer/Expert.h"
#include "tools/expert-tables/Evaluate.h"

namespace {

bool WriteTable(std::FILE* out, const TwoSeatTable& table) {
  const std::vector<double>& w = table.Chances();
  std::fprintf(out, "\n// W(mine, theirs) to %d: %d scores (0, 500, 550, ... %d) each way.\n",
               table.Goal(), table.Scores(), table.Goal() - 50);
  std::fprintf(out, "extern const double kTwoSeatWin%d[%d * %d] = {\n", table.Goal(),
               table.Scores(), table.Scores());
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::fprintf(out, "%s%.17g,%s", i % 4 == 0 ? "    " : " ", w[i],
                 i % 4 == 3 || i + 1 == w.size() ? "\n" : "");
  }
  return std::fprintf(out, "};\n") > 0;
}

int Write(const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (!out) {
    std::perror(path);
    return 1;
  }
  std::fprintf(
      out,
      "// Written by tools/expert-tables from the rules alone; do not edit. The Expert\n"
      "// player's chance to win a two-seat game, W(mine, theirs), at the start of a turn\n"
      "// of the seat with `mine` banked against `theirs`, both seats playing Expert\n"
      "// (computer/Expert.h), row by row of `mine`.\n"
      "// clang-format off\n");
  bool ok = true;
  for (std::int32_t goal : {5000, 10000}) {
    const auto start = std::chrono::steady_clock::now();
    const TwoSeatTable table = TwoSeatTable::Solve(goal);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "goal %d: %d x %d chances solved in %.1f s\n", goal, table.Scores(),
                 table.Scores(), seconds);
    ok = WriteTable(out, table) && ok;
  }
  ok = std::fclose(out) == 0 && ok;
  if (!ok) std::fprintf(stderr, "%s: could not write the tables\n", path);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && !std::strcmp(argv[1], "--evaluate")) {
    std::int32_t goal = 10000;
    if (argc == 4 && !std::strcmp(argv[2], "--goal")) goal = std::atoi(argv[3]);
    if ((argc != 2 && argc != 4) || !TwoSeatTable::Of(goal)) {
      std::fprintf(stderr, "usage: expert-tables --evaluate [--goal 5000|10000]\n");
      return 2;
    }
    PrintEvaluation(stdout, *TwoSeatTable::Of(goal));
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: expert-tables <computer/ExpertTables.cpp>\n"
                 "       expert-tables --evaluate [--goal 5000|10000]\n");
    return 2;
  }
  return Write(argv[1]);
}
