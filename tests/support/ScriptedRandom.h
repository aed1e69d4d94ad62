// The random numbers of a test, given in advance. The helpers script the faces of a roll from the
// way the roll draws: RandomDie keeps the last of its 750 draws, GetDie2 shuffles with 300 draws,
// and an animated roll first draws one GetDie2 per die per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Random.h"

class ScriptedRandom {
 public:
  static constexpr int kGetDie2Draws = 300;
  static constexpr int kRandomDieDraws = 750;

  double Next();
  void Push(double r) { queue_.push_back(r); }
  // When the queue runs dry, draw from a seeded generator instead of failing the test.
  void FallBackTo(std::uint64_t seed) { fallback_.emplace(seed); }
  std::size_t Pending() const { return queue_.size(); }
  long Draws() const { return draws_; }
  void Clear() { queue_.clear(); }

  // The draws that make the next GetDie2() return face (1..6).
  void PushGetDie2(int face);
  // The draws that make the next RandomDie(sides) return face.
  void PushRandomDie(int face, int sides = 6);
  // The draws of a whole roll showing faces in slots 0..n-1 (before any sorting), with or
  // without the tumbling animation.
  void PushRoll(const std::vector<int>& faces, bool animated);
  // As above, animated unless the seat whose turn it is is a computer at speed 2.
  void PushRoll(const std::vector<int>& faces);

 private:
  std::deque<double> queue_;
  std::optional<RandomSource> fallback_;
  long draws_ = 0;
  bool reported_ = false;
};
