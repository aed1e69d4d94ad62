/*
 * Reads farkle-sim's command line into SimOptions and writes its usage text. ParseSimOptions walks
 * the arguments once through ReadOne. ReadOne splits "--name=value", runs a switch, gathers the
 * files after --merge, or finds a value option in kValueOptions and hands the value to its reader.
 * Every name met goes into a set, and CheckTogether then checks that set against the kind of run
 * and against what --advise needs. Any failure stops the walk with a one-line message in error.
 * Options not given keep the caller's defaults, and a repeated value option keeps its last value.
 */
#include "tools/farkle-sim/SimOptions.h"

#include <charconv>
#include <set>
#include <thread>

namespace {

// These are the upper bounds of --games, --first-game and --threads. The usage text repeats the
// games and threads bounds as written numbers, so those must change together.
constexpr long long kMostGames = 1000000000;
constexpr long long kMostFirstGame = 1000000000000000LL;
constexpr int kMostThreads = 256;

// The whole text as a whole number in [low, high].
bool ReadNumber(const std::string& text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars refuses empty text and a leading '+', and the end test refuses trailing bytes, as
  // in "12x".
  return !text.empty() && error == std::errc() && stop == end && value >= low && value <= high;
}

// Whole numbers separated by commas.
bool ReadList(const std::string& text, std::vector<long long>& values) {
  values.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    long long value = 0;
    // With no comma left, npos as the length takes the rest of the text. An empty item, as in
    // "1,,2" or after a trailing comma, fails ReadNumber.
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    // Each item must lie within ±10^9; the whole list fails on the first item that does not.
    if (!ReadNumber(item, -1000000000, 1000000000, value)) return false;
    values.push_back(value);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

std::string PlayerNames() {
  std::string names;
  for (const SimPlayer& player : SimPlayers())
    names += (names.empty() ? "" : ", ") + std::string(player.name);
  return names;
}

// Splits the text the same way as ReadList, but into names. lineUp is cleared first, so a repeated
// --styles replaces the line-up.
bool ReadLineUp(const std::string& text, std::vector<int>& lineUp, std::string& error) {
  lineUp.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
    // An empty name finds no player, so "Normal,,Random" reports the unknown style "".
    const int player = FindSimPlayer(name);
    if (player < 0) {
      error = "unknown style \"" + name + "\" in --styles (styles: " + PlayerNames() + ")";
      return false;
    }
    lineUp.push_back(player);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The count is checked only after all names, so an unknown name is reported before a bad count.
  if (lineUp.size() < 2 || lineUp.size() > static_cast<std::size_t>(kSeats)) {
    error = "--styles names " + std::to_string(lineUp.size()) + " seats; a line-up has 2 to " +
            std::to_string(kSeats);
    return false;
  }
  return true;
}

// The readers of the options that take a value; each says what is wrong in one line.
using Reader = bool (*)(const std::string& value, SimOptions& o, std::string& error);

bool Refuse(std::string& error, const std::string& what, const std::string& value) {
  // Always returns false, so each reader can return its result directly.
  error = what + ", not \"" + value + "\"";
  return false;
}

bool ReadGames(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  if (!ReadNumber(v, 1, kMostGames, n))
    return Refuse(error, "--games takes a whole number from 1 to " + std::to_string(kMostGames), v);
  o.tournament.games = n;
  return true;
}

bool ReadFirstGame(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  if (!ReadNumber(v, 0, kMostFirstGame, n))
    return Refuse(error, "--first-game takes a whole number from 0 to 10^15", v);
  o.tournament.first = n;
  return true;
}

bool ReadGoal(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  // The range test refuses junk and out-of-range text, and the equality test refuses the values
  // between 5000 and 10000.
  if (!ReadNumber(v, 5000, 10000, n) || (n != 5000 && n != 10000))
    return Refuse(error, "--goal takes 5000 or 10000", v);
  o.tournament.goal = static_cast<std::int16_t>(n);
  return true;
}

bool ReadSeed(const std::string& v, SimOptions& o, std::string& error) {
  unsigned long long n = 0;
  const char* end = v.data() + v.size();
  const auto [stop, failed] = std::from_chars(v.data(), end, n);
  // Unsigned from_chars refuses a '-' sign and, as out of range, anything above 2^64 − 1. Only the
  // full 64-bit range passes.
  if (v.empty() || failed != std::errc() || stop != end)
    return Refuse(error, "--seed takes a whole number from 0 to 18446744073709551615", v);
  o.tournament.seed = n;
  return true;
}

bool ReadSpeed(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  if (!ReadNumber(v, 0, 2, n)) return Refuse(error, "--speed takes 0, 1 or 2", v);
  o.tournament.speed = static_cast<std::uint8_t>(n);
  return true;
}

bool ReadThreads(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  if (!ReadNumber(v, 1, kMostThreads, n))
    return Refuse(error, "--threads takes a whole number from 1 to " + std::to_string(kMostThreads),
                  v);
  o.threads = static_cast<int>(n);
  return true;
}

bool ReadFormat(const std::string& v, SimOptions& o, std::string& error) {
  static const std::pair<const char*, SimFormat> kFormats[] = {
      {"table", SimFormat::Table}, {"csv", SimFormat::Csv}, {"json", SimFormat::Json}};
  for (const auto& [name, format] : kFormats) {
    if (v == name) {
      o.format = format;
      return true;
    }
  }
  return Refuse(error, "--format takes table, csv or json", v);
}

bool ReadStyles(const std::string& v, SimOptions& o, std::string& error) {
  return ReadLineUp(v, o.tournament.lineUp, error);
}

bool ReadStyle(const std::string& v, SimOptions& o, std::string& error) {
  const int player = FindSimPlayer(v);
  // Any other player is refused, and so is an unknown name, which comes back as −1.
  if (player != FindSimPlayer("Optimal") && player != FindSimPlayer("Expert"))
    return Refuse(error, "--style takes Optimal or Expert", v);
  // --style Optimal sets expert to false, which clears an earlier --style Expert.
  o.advice.expert = player == FindSimPlayer("Expert");
  return true;
}

bool ReadSeatNumber(const std::string& v, const char* name, int& seat, std::string& error) {
  long long n = 0;
  // Only the range 0 to 1000 is checked here.
  if (!ReadNumber(v, 0, 1000, n))
    return Refuse(error, std::string(name) + " takes a seat number", v);
  seat = static_cast<int>(n);
  return true;
}
bool ReadSeat(const std::string& v, SimOptions& o, std::string& error) {
  return ReadSeatNumber(v, "--seat", o.advice.seat, error);
}
bool ReadOut(const std::string& v, SimOptions& o, std::string& error) {
  return ReadSeatNumber(v, "--out", o.advice.out, error);
}

bool ReadTurnPoints(const std::string& v, SimOptions& o, std::string& error) {
  long long n = 0;
  if (!ReadNumber(v, -1000000000, 1000000000, n))
    return Refuse(error, "--turn-points takes a whole number of points", v);
  o.advice.turnPoints = static_cast<std::int32_t>(n);
  return true;
}

template <typename T>
bool ReadNumbers(const std::string& v, const char* what, std::vector<T>& into, std::string& error) {
  std::vector<long long> values;
  if (!ReadList(v, values)) return Refuse(error, std::string(what), v);
  // assign converts each long long to T as it copies.
  into.assign(values.begin(), values.end());
  return true;
}
bool ReadScores(const std::string& v, SimOptions& o, std::string& error) {
  return ReadNumbers(v, "--scores takes the banked scores separated by commas", o.advice.scores,
                     error);
}
bool ReadRoll(const std::string& v, SimOptions& o, std::string& error) {
  return ReadNumbers(v, "--roll takes the faces separated by commas", o.advice.roll, error);
}
bool ReadHeld(const std::string& v, SimOptions& o, std::string& error) {
  return ReadNumbers(v, "--held takes the faces separated by commas", o.advice.held, error);
}

struct ValueOption {
  const char* name;
  Reader read;
};
// Names match exactly, so "--Games" is unknown. --merge is not listed, because it takes many
// values and is handled in ReadOne.
const ValueOption kValueOptions[] = {
    {"--games", ReadGames},   {"--first-game", ReadFirstGame},
    {"--goal", ReadGoal},     {"--seed", ReadSeed},
    {"--speed", ReadSpeed},   {"--threads", ReadThreads},
    {"--format", ReadFormat}, {"--styles", ReadStyles},
    {"--style", ReadStyle},   {"--seat", ReadSeat},
    {"--out", ReadOut},       {"--turn-points", ReadTurnPoints},
    {"--scores", ReadScores}, {"--roll", ReadRoll},
    {"--held", ReadHeld},
};

struct Switch {
  const char* name;
  void (*set)(SimOptions& o);
};
// A switch takes no value, and "-h" is the only short name.
const Switch kSwitches[] = {
    {"--help", [](SimOptions& o) { o.help = true; }},
    {"-h", [](SimOptions& o) { o.help = true; }},
    {"--fixed-seats", [](SimOptions& o) { o.tournament.fixedSeats = true; }},
    {"--fast-dice", [](SimOptions& o) { o.tournament.fastDice = true; }},
    {"--turn-values", [](SimOptions& o) { o.turnValues = true; }},
    {"--advise", [](SimOptions& o) { o.advise = true; }},
};

// Returns a pointer to the matching entry, or nullptr when none matches. The return type follows
// the table's element type, so one search serves both tables.
template <typename Table>
auto Find(const Table& table, const std::string& name) -> decltype(&table[0]) {
  for (const auto& entry : table) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// The options of each kind of run beyond those every run takes (--format, --help, --goal).
const std::set<std::string> kGameOptions = {"--games",       "--first-game", "--seed",
                                            "--speed",       "--threads",    "--styles",
                                            "--fixed-seats", "--fast-dice"};
// A name in neither set (--format, --goal, --help, --turn-values, --advise, --merge) fits every
// kind of run.
const std::set<std::string> kAdviseOptions = {"--scores", "--seat", "--out",  "--turn-points",
                                              "--roll",   "--held", "--style"};

// What was given, each once, checked against the kind of run.
bool CheckTogether(const SimOptions& o, const std::set<std::string>& given, std::string& error) {
  const bool advising = o.advise, merging = !o.merge.empty();
  // The set is walked in name order, so when several options misfit, the alphabetically first is
  // named.
  for (const std::string& name : given) {
    const bool game = kGameOptions.count(name) > 0, advice = kAdviseOptions.count(name) > 0;
    // An advice option fits only when advising. A game option fits only when neither advising nor
    // merging. With "--merge a.json --seed 3", this check stops at --seed.
    const bool fits = advice ? advising : !game || (!advising && !merging);
    if (!fits) {
      error =
          name + (advice ? " goes with --advise"
                         : " does not go with " + std::string(advising ? "--advise" : "--merge"));
      return false;
    }
  }
  if (advising && merging) {
    error = "--advise and --merge do not go together";
    return false;
  }
  // The options --advise requires are looked up in the set of names given, in this order.
  for (const char* needed : {"--scores", "--seat", "--roll"}) {
    if (advising && !given.count(needed)) {
      error = std::string("--advise needs ") + needed;
      return false;
    }
  }
  return true;
}

// The files after --merge, up to the next option.
std::size_t ReadMergeFiles(const std::vector<std::string>& args, std::size_t i, SimOptions& o) {
  while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.merge.push_back(args[++i]);
  // Only an argument starting with "--" ends the list, so "-h" after --merge is taken as a file.
  // The result is the index of the last file taken, or the --merge index itself when no file
  // followed.
  return i;
}

}  // namespace

int DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency reports 0 when it cannot tell, and then one thread is used. Otherwise the
  // count is capped at kMostThreads, so 512 cores gives 256.
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMostThreads));
}

namespace {

// One argument: "--name value", "--name=value" or a switch. Returns the index of the last
// argument it took, or -1 with the error.
long ReadOne(const std::vector<std::string>& args, std::size_t i, SimOptions& options,
             std::set<std::string>& given, std::string& error) {
  std::string name = args[i], value;
  const std::size_t eq = name.find('=');
  // Only "--" options split on '=', at the first '=': "--seed=1=2" gives the name --seed and the
  // value "1=2".
  const bool hasValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
  if (hasValue) {
    value = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  // The name goes into given before it is known to be valid. A failure stops the walk, so an
  // unknown name never reaches CheckTogether.
  given.insert(name);
  if (const Switch* s = Find(kSwitches, name)) {
    // Refuse always returns false, so this branch always yields −1 with the error set.
    if (hasValue) return Refuse(error, name + " takes no value", args[i]) ? 0 : -1;
    s->set(options);
    return static_cast<long>(i);
  }
  // "--merge=f" skips this branch and is then reported as an unknown option.
  if (name == "--merge" && !hasValue) {
    const std::size_t last = ReadMergeFiles(args, i, options);
    if (last == i) error = "--merge needs one or more files";
    return last == i ? -1 : static_cast<long>(last);
  }
  const ValueOption* known = Find(kValueOptions, name);
  if (!known) error = "unknown option \"" + args[i] + "\"";
  // A value option given as the last argument has nothing to take.
  if (known && !hasValue && i + 1 >= args.size()) error = name + " needs a value";
  // error is empty on entry, because ParseSimOptions clears it and stops at the first failure. A
  // message here therefore comes from one of the two tests above.
  if (!error.empty()) return -1;
  // The next argument is taken whatever it looks like, so "--games --seed" hands "--seed" to
  // ReadGames, which refuses it.
  if (!hasValue) value = args[++i];
  // On success the index is that of the value's argument, so the caller's loop moves past it.
  return known->read(value, options, error) ? static_cast<long>(i) : -1;
}

}  // namespace

// options is not reset here, so its incoming values are the defaults for anything not given.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
  std::set<std::string> given;
  error.clear();
  // i moves to the last argument ReadOne took, and the loop's increment steps past it. "--games 5
  // --fixed-seats" reads indices 0 and 1 together, then index 2.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const long last = ReadOne(args, i, options, given, error);
    if (last < 0) return false;
    i = static_cast<std::size_t>(last);
  }
  // Combinations are checked only after every argument is read, since --advise or --merge may come
  // after the options that depend on them.
  return CheckTogether(options, given, error);
}

std::string SimUsage() {
  // The player list and the default thread count are filled in at call time. The games and threads
  // ranges are written out and repeat kMostGames and kMostThreads.
  return "usage: farkle-sim [options]\n"
         "       farkle-sim --merge FILE... [--format F]\n"
         "       farkle-sim --advise --scores A,B,... --seat S --roll F,F,... [position options]\n"
         "Plays all-computer games of Tarnwick Farkle through the game's own rules, without\n"
         "windows or pauses, and reports each player's wins and share with its 95% interval\n"
         "(Wilson), the share of each seat position (the first seat's edge), and the mean\n"
         "length of a game.\n"
         "\n"
         "  --games N          games to play (1 to 1000000000; default 1000)\n"
         "  --first-game K     play the games K to K+N-1 of the run (default 0). Each game is\n"
         "                     seeded from the run's seed and its number and the seats turn by\n"
         "                     its number, so runs of consecutive ranges, merged, give the\n"
         "                     figures of one run of them all\n"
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
         "  --merge FILE...    plays no games: adds up the results of runs written with\n"
         "                     --format json (the same line-up, goal, seed and settings, games\n"
         "                     that do not overlap) and reports them as one run\n"
         "  --format F         table (for reading, the default), csv or json (for a notebook)\n"
         "  --help             this text\n"
         "\n"
         "The position analyser, --advise, plays no games: it prints every move allowed at one\n"
         "moment of a turn, best first, with its worth: the turn's expected points outside the\n"
         "last round, the chance to win in it, and with --style Expert the chance to win the\n"
         "game (with three seats or more, before the last round, Expert's estimate of it).\n"
         "  --scores A,B,...   the banked scores in seat order (2 to 8 seats)\n"
         "  --seat S           the seat to move (0 is the first)\n"
         "  --out O            the seat that went out (omit outside the last round)\n"
         "  --turn-points T    the turn's points before this roll (default 0)\n"
         "  --roll F,F,...     the faces of this roll (1 to 6 dice)\n"
         "  --held F,...       those of its dice already set aside (default none)\n"
         "  --goal G           5000 or 10000 (default 10000)\n"
         "  --style S          Optimal (default) or Expert\n"
         "A position that cannot occur is refused in one line with status 2.\n"
         "\n"
         "A progress bar goes to standard error when it is a terminal. Exit status: 0 when every\n"
         "game finished, 1 when a computer ended one (finding no die to keep) or a file could\n"
         "not be merged, 2 for a bad command line.\n";
}
