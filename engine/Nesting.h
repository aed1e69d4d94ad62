// How deeply the game's entry operations (a roll, a die click, a pass, a computer turn) are
// nested inside one another. Each puts a NestingScope on the stack; tests and the tournament read
// the two counters to show that the depth stays bounded however long a game runs.
#pragma once

inline int NestingDepth = 0;     // entry operations on the stack right now
inline int NestingMaxDepth = 0;  // the deepest seen since the last ResetNesting()

inline void ResetNesting() {
  NestingDepth = 0;
  NestingMaxDepth = 0;
}

class NestingScope {
 public:
  NestingScope() {
    if (++NestingDepth > NestingMaxDepth) NestingMaxDepth = NestingDepth;
  }
  ~NestingScope() { --NestingDepth; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
};
