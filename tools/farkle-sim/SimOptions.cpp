#include "tools/farkle-sim/SimOptions.h"

#include <charconv>
#include <thread>

namespace {

constexpr long long kMostGames = 1000000000;
constexpr int kMostThreads = 256;

// The whole text as a whole number in [low, high].
bool ReadNumber(const std::string& text, unsigned long long low, unsigned long long high,
                unsigned long long& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end && value >= low && value <= high;
}

std::string PlayerNames() {
  std::string names;
  for (const SimPlayer& player : SimPlayers())
    names += (names.empty() ? "" : ", ") + std::string(player.name);
  return names;
}

bool ReadLineUp(const std::string& text, std::vector<int>& lineUp, std::string& error) {
  lineUp.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const int player = FindSimPlayer(name);
    if (player < 0) {
      error = "unknown style \"" + name + "\" in --styles (styles: " + PlayerNames() + ")";
      return false;
    }
    lineUp.push_back(player);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (lineUp.size() < 2 || lineUp.size() > static_cast<std::size_t>(kSeats)) {
    error = "--styles names " + std::to_string(lineUp.size()) + " seats; a line-up has 2 to " +
            std::to_string(kSeats);
    return false;
  }
  return true;
}

// An argument as "--name=value" or "--name", with its value, if any, apart.
struct Argument {
  std::string name;
  std::string value;
  bool hasValue = false;
};

Argument Split(const std::string& arg) {
  Argument a{arg, "", false};
  if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
    a.value = arg.substr(eq + 1);
    a.name = arg.substr(0, eq);
    a.hasValue = true;
  }
  return a;
}

bool IsSwitch(const std::string& name) {
  return name == "--help" || name == "-h" || name == "--fixed-seats" || name == "--fast-dice" ||
         name == "--turn-values";
}

bool TakesValue(const std::string& name) {
  return name == "--games" || name == "--goal" || name == "--seed" || name == "--speed" ||
         name == "--styles" || name == "--format" || name == "--threads";
}

bool SetSwitch(const Argument& a, SimOptions& options, std::string& error) {
  if (a.hasValue) {
    error = a.name + " takes no value";
    return false;
  }
  if (a.name == "--fixed-seats") options.tournament.fixedSeats = true;
  if (a.name == "--fast-dice") options.tournament.fastDice = true;
  if (a.name == "--turn-values") options.turnValues = true;
  if (a.name == "--help" || a.name == "-h") options.help = true;
  return true;
}

// The options that take a whole number.
bool SetNumber(const std::string& name, const std::string& value, SimOptions& options,
               std::string& error) {
  TournamentOptions& t = options.tournament;
  unsigned long long n = 0;
  if (name == "--games") {
    if (!ReadNumber(value, 1, kMostGames, n)) {
      error = "--games takes a whole number from 1 to " + std::to_string(kMostGames) + ", not \"" +
              value + "\"";
      return false;
    }
    t.games = static_cast<long long>(n);
  } else if (name == "--goal") {
    if (!ReadNumber(value, 5000, 10000, n) || (n != 5000 && n != 10000)) {
      error = "--goal takes 5000 or 10000, not \"" + value + "\"";
      return false;
    }
    t.goal = static_cast<std::int16_t>(n);
  } else if (name == "--seed") {
    if (!ReadNumber(value, 0, ~0ULL, n)) {
      error = "--seed takes a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
      return false;
    }
    t.seed = n;
  } else if (name == "--speed") {
    if (!ReadNumber(value, 0, 2, n)) {
      error = "--speed takes 0, 1 or 2, not \"" + value + "\"";
      return false;
    }
    t.speed = static_cast<std::uint8_t>(n);
  } else if (name == "--threads") {
    if (!ReadNumber(value, 1, kMostThreads, n)) {
      error = "--threads takes a whole number from 1 to " + std::to_string(kMostThreads) +
              ", not \"" + value + "\"";
      return false;
    }
    options.threads = static_cast<int>(n);
  }
  return true;
}

bool ReadFormat(const std::string& value, SimFormat& format, std::string& error) {
  if (value == "table") {
    format = SimFormat::Table;
  } else if (value == "csv") {
    format = SimFormat::Csv;
  } else if (value == "json") {
    format = SimFormat::Json;
  } else {
    error = "--format takes table, csv or json, not \"" + value + "\"";
    return false;
  }
  return true;
}

bool SetValue(const std::string& name, const std::string& value, SimOptions& options,
              std::string& error) {
  if (name == "--styles") return ReadLineUp(value, options.tournament.lineUp, error);
  if (name == "--format") return ReadFormat(value, options.format, error);
  return SetNumber(name, value, options, error);
}

}  // namespace

int DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMostThreads));
}

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    Argument a = Split(args[i]);
    if (IsSwitch(a.name)) {
      if (!SetSwitch(a, options, error)) return false;
      continue;
    }
    if (!TakesValue(a.name)) {
      error = "unknown option \"" + args[i] + "\"";
      return false;
    }
    if (!a.hasValue) {
      if (i + 1 >= args.size()) {
        error = a.name + " needs a value";
        return false;
      }
      a.value = args[++i];
    }
    if (!SetValue(a.name, a.value, options, error)) return false;
  }
  return true;
}

std::string SimUsage() {
  return "usage: farkle-sim [options]\n"
         "Plays all-computer games of Tarnwick Farkle through the game's own rules, without\n"
         "windows or pauses, and reports each player's wins and share with its 95% interval\n"
         "(Wilson), the share of each seat position (the first seat's edge), and the mean\n"
         "length of a game.\n"
         "\n"
         "  --games N          games to play (1 to 1000000000; default 1000)\n"
         "  --goal 5000|10000  the score that ends a game (default 10000)\n"
         "  --seed S           the run's seed (default 1). Each game draws from its own\n"
         "                     generator, seeded from S and the game's number, so a seed gives\n"
         "                     the same results whatever the number of threads.\n"
         "  --styles A,B,...   the line-up, 2 to 8 seats, any player more than once (default\n"
         "                     Normal,Cautious,Fearless,Simple,Random). Players: " +
         PlayerNames() +
         ".\n"
         "  --fixed-seats      seat s always plays the s-th of the line-up; otherwise the\n"
         "                     line-up turns by one seat every game\n"
         "  --speed 0|1|2      the computer's speed setting (default 2); pauses are never made\n"
         "  --threads N        worker processes (1 to 256; default: every core, " +
         std::to_string(DefaultThreads()) +
         " here)\n"
         "  --fast-dice        draw each face once from a uniform source instead of through the\n"
         "                     game's own die generators (which keep the last of 750 draws, or\n"
         "                     shuffle a table 60 times and keep its first entry). Statistically\n"
         "                     equivalent: the faces are as uniform and as independent. It is\n"
         "                     not draw-for-draw identical: a seed plays other games with it.\n"
         "  --turn-values      plays no games: prints each player's exact expected points in one\n"
         "                     turn from its start (with banked points, and without: then the\n"
         "                     turn must reach 500 to bank), worked out over every roll, and\n"
         "                     its share of the best play's (Optimal)\n"
         "  --format F         table (for reading, the default), csv or json (for a notebook)\n"
         "  --help             this text\n"
         "\n"
         "A progress bar goes to standard error when it is a terminal. Exit status: 0 when every\n"
         "game finished, 1 when a computer ended one (finding no die to keep), 2 for a bad\n"
         "command line.\n";
}
