/*
 * Enumerates every roll of one to six dice as face counts, with its chance and its ways of keeping
 * scoring dice, then solves two turn questions by memoized recursion over those rolls: Gathering
 * finds the chance of reaching a need, and BruteTurn finds the best worth of a turn given a worth
 * for banking. Both build their roll tables in the constructor and cache results by points in
 * steps of 50 and by dice to roll, with -1 marking an entry not yet worked out; every keep scores
 * a multiple of 50.
 */
#include "support/BruteTurn.h"

#include <algorithm>
#include <map>

// Walks all 6^n ordered rolls as base-6 numbers whose digits are faces; orderings with the same
// face counts merge into one Throw, each adding 1/6^n, so for n = 2 the counts {one 1, one 2} get
// 2/36.
std::vector<Throw> ThrowsOf(int n) {
  std::vector<Throw> throws;
  std::map<std::vector<int>, std::size_t> seen;  // counts -> index
  int total = 1;
  for (int i = 0; i < n; ++i) total *= 6;
  for (int code = 0; code < total; ++code) {
    std::vector<int> count(7, 0);
    // Digit c % 6 plus 1 is the face, so count[0] stays unused.
    for (int i = 0, c = code; i < n; ++i, c /= 6) ++count[c % 6 + 1];
    const auto [at, fresh] = seen.insert({count, throws.size()});
    if (!fresh) {
      throws[at->second].chance += 1.0 / total;
      continue;
    }
    Throw t;
    t.chance = 1.0 / total;
    // A straight and three pairs need all six dice.
    bool straight = n == 6, pairs = n == 6;
    for (int f = 1; f <= 6; ++f) {
      straight = straight && count[f] == 1;
      pairs = pairs && (count[f] == 0 || count[f] == 2);
    }
    if (straight || pairs) {
      t.whole = true;
      // The only keep is all six dice as one: 1500 for a straight, 500 for three pairs.
      t.keeps = {{straight ? 1500 : 500, 6}};
      throws.push_back(t);
      continue;
    }
    // Face by face: nothing, a set whole, or 1s and 5s one at a time.
    std::vector<std::vector<std::pair<int, int>>> ways(7, {{0, 0}});
    for (int f = 1; f <= 6; ++f) {
      const int c = count[f];
      // Three of a face score 1000 for 1s, else 100 times the face, doubled for each further die:
      // four 4s give 400 << 1 = 800. Three or more 1s or 5s are offered only as the whole set.
      if (c >= 3) ways[f].push_back({(f == 1 ? 1000 : 100 * f) << (c - 3), c});
      if (c < 3 && (f == 1 || f == 5)) {
        for (int k = 1; k <= c; ++k) ways[f].push_back({k * (f == 1 ? 100 : 50), k});
      }
    }
    // Each combination takes one choice per face, summing (points, dice kept); {0, 0} stands for
    // keeping nothing of that face.
    std::vector<std::pair<int, int>> sums = {{0, 0}};
    for (int f = 1; f <= 6; ++f) {
      std::vector<std::pair<int, int>> next;
      for (const auto& s : sums) {
        for (const auto& w : ways[f]) next.push_back({s.first + w.first, s.second + w.second});
      }
      sums = next;
    }
    int most = 0;
    for (const auto& s : sums) most = std::max(most, s.second);
    for (const auto& s : sums) {
      // When some combination keeps all n dice, only such keeps are offered; otherwise every
      // combination keeping at least one die is. An empty list is a Farkle.
      if (s.second > 0 && (most < n || s.second == n)) t.keeps.push_back(s);
    }
    t.whole = most == n;
    throws.push_back(t);
  }
  return throws;
}

// One row per need from 0 to 20,000 in steps of 50, giving 401 rows.
Gathering::Gathering() : known_(20000 / 50 + 1, {-1, -1, -1, -1, -1, -1, -1}) {
  for (int n = 1; n <= 6; ++n) throws_[n] = ThrowsOf(n);
  // Iterates x = P(scoring roll that is not whole) + P(whole roll) * x from 0; each round allows
  // one more whole roll in a chain, approaching the limit.
  for (int round = 0; round < 40; ++round) {
    double again = 0;
    for (const Throw& roll : throws_[6]) {
      if (!roll.keeps.empty()) again += roll.chance * (roll.whole ? metWithSix_ : 1);
    }
    metWithSix_ = again;
  }
}

double Gathering::Chance(int need, int n) {
  need = std::max(need, 0);
  if (need == 0 && n == 6) return metWithSix_;
  if (need > 20000) return 0;
  // A reference into the cache, so the assignment on return fills it; the need rounds down to its
  // step of 50.
  double& known = known_[need / 50][n];
  if (known >= 0) return known;
  double sum = 0;
  for (const Throw& roll : throws_[n]) {
    // A pass right after the roll once the need is met.
    double best = roll.keeps.empty() || roll.whole || n == 6 ? 0 : need == 0;
    for (const auto& [points, kept] : roll.keeps) {
      const int left = roll.whole ? 0 : n - kept, rest = need - points;
      // All dice set aside: roll six again; need met with dice left: bank, chance 1; else roll the
      // dice left.
      best = std::max(best, left == 0 ? Chance(rest, 6) : rest <= 0 ? 1 : Chance(rest, left));
    }
    sum += roll.chance * best;
  }
  return known = sum;
}

BruteTurn::BruteTurn(std::function<double(int)> bank, double farkle, int sure)
    : farkle_(farkle), sure_(sure), known_(sure / 50 + 1, {-1, -1, -1, -1, -1, -1, -1}) {
  // For sure = 1000 this samples 20 worths, at t = 0, 50, ..., 950.
  for (int t = 0; t < sure; t += 50) bank_.push_back(bank(t));
  for (int n = 1; n <= 6; ++n) throws_[n] = ThrowsOf(n);
}

double BruteTurn::Rolling(int t, int n) {
  if (t >= sure_) return 1;
  double& known = known_[t / 50][n];
  if (known >= 0) return known;
  double sum = 0;
  for (const Throw& roll : throws_[n]) {
    if (roll.keeps.empty()) {
      sum += roll.chance * farkle_;
      continue;
    }
    // Where no pass is offered, best starts at -1, so any keep whose worth is above -1 replaces
    // it.
    double best = !roll.whole && n < 6 ? bank_[t / 50] : -1;  // a pass right after the roll
    for (const auto& [points, kept] : roll.keeps)
      best = std::max(best, After(t + points, roll.whole ? 0 : n - kept));
    sum += roll.chance * best;
  }
  return known = sum;
}

// After setting dice aside: with none left the turn must roll six again; otherwise it takes the
// better of banking t and rolling the dice left.
double BruteTurn::After(int t, int left) {
  if (left == 0) return Rolling(t, 6);
  if (t >= sure_) return 1;
  return std::max(bank_[t / 50], Rolling(t, left));
}
