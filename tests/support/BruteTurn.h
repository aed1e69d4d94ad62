// A turn worked out by brute force from the rules' text, to check the solvers against: every roll
// of the dice as counts of each face, the dice to keep chosen face by face (a set whole, 1s and 5s
// one at a time, every die when all of them score; a straight or three pairs whole), a pass right
// after a roll only when dice were set aside before it, six dice again after six set aside.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

// One roll of n dice up to the order of its faces: its chance and the ways to keep dice,
// (points, dice kept); a roll whose dice all score offers only all of them. No way: a Farkle.
struct Throw {
  double chance = 0;
  bool whole = false;
  std::vector<std::pair<int, int>> keeps;
};
std::vector<Throw> ThrowsOf(int n);

// The chance of gathering at least `need` more points in a turn, rolling n dice, for a seat that
// banks once the need is met; 0 for needs beyond 20,000 (the chance is below 1.2e-10 there).
class Gathering {
 public:
  Gathering();
  double Chance(int need, int n);

 private:
  std::vector<Throw> throws_[7];
  double metWithSix_ = 0;  // six dice to roll with the need met: a whole roll rolls six again
  std::vector<std::array<double, 7>> known_;  // by need in steps of 50, then dice; -1 unknown
};

// The best play of one turn for the worth bank(t) of banking t points (below 0: the seat may not
// bank them) and `farkle` of a Farkle; from `sure` points in the turn on, the turn is worth 1.
class BruteTurn {
 public:
  BruteTurn(std::function<double(int)> bank, double farkle, int sure);
  // Rolling n dice with t points in the turn.
  double Rolling(int t, int n);

 private:
  double After(int t, int left);
  std::vector<double> bank_;  // by t in steps of 50, below `sure`
  double farkle_;
  int sure_;
  std::vector<Throw> throws_[7];
  std::vector<std::array<double, 7>> known_;  // by t in steps of 50, then dice; -1 unknown
};
