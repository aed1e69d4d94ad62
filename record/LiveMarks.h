// Which games a running copy of the program is playing. Each copy holds an advisory lock on one
// byte of a side file, "<record>.live", at the offset of its game's id: the system lets go of it
// when the copy ends however it ends (Exit, a kill, a crash), so a mark is never left behind. The
// locks belong to this open file (open file description locks), not to the process, so SQLite's
// own locks on the record's files are never disturbed.
//
// The side file's bytes hold nothing; they keep room on the disk. When the disk fills up and a
// turn cannot be written, giving that room back lets the record take the one small mark that
// says its game stopped.
#pragma once

#include <cstdint>
#include <string>

class LiveMarks {
 public:
  explicit LiveMarks(const std::string& recordPath);
  ~LiveMarks();
  LiveMarks(const LiveMarks&) = delete;
  LiveMarks& operator=(const LiveMarks&) = delete;

  // False when the side file cannot be used: then nobody can tell which games are played.
  bool Usable() const { return fd_ >= 0; }
  // Marks the game as played here; false when another copy (or another LiveMarks) has it.
  bool Hold(std::int64_t game);
  void Release(std::int64_t game);
  // Whether another copy (or another LiveMarks) holds the game; true when that cannot be told.
  bool HeldElsewhere(std::int64_t game) const;

  // Keeps kRoomBytes of the disk in the side file (if they can be had), or gives them back.
  void KeepRoom();
  void GiveRoomBack();
  static constexpr long kRoomBytes = 64 * 1024;

 private:
  int fd_ = -1;
};
