// Small helpers of the rules for seats and points.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/GameState.h"

// True when seat is one of the eight seats (99 = no game, or nobody).
inline bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }

// The banked score of the seat whose turn it is; 0 when no game is running.
inline std::int32_t CurrentScore() {
  return IsSeat(GameState.CurrentPlayer) ? GameState.PlayerScore[GameState.CurrentPlayer] : 0;
}

// A sum of points that stops at the largest score rather than wrapping.
inline std::int32_t AddPoints(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : static_cast<std::int32_t>(sum);
}
