// What the record's tests share: a fresh folder, a scripted game told to an observer as the
// rules would tell it, and a game read back as text, one line a turn.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObserver.h"
#include "record/RecordReader.h"

// A folder of its own under $TMPDIR, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// One roll of a scripted turn: the faces thrown, then the clicks on them. A click is the faces
// it set aside ("155"), or "undo" to take back everything set aside since the roll.
struct ScriptedRoll {
  std::string faces;
  std::vector<std::string> clicks;
};

struct ScriptedTurn {
  int seat = 0;
  std::string drawnStyle;
  std::vector<ScriptedRoll> rolls;
  bool farkle = false;
  std::int32_t points = 0;
  std::int32_t banked = 0;
  bool wentOut = false;
};

std::vector<int> Faces(const std::string& digits);
// Tells the observer one turn, roll by roll, ending with the pass.
void PlayTurn(GameObserver& observer, const ScriptedTurn& turn);
// A record at path of one game begun by Ann and Computer 2 (Cautious), Ann's first turn banked
// at 650: a window that reads the record has a game, a story and a coach to show.
void WriteOneTurnRecord(const std::string& path);

// "1: seat 0 | 134556 kept 15 | 2346 kept 5 | bank 650 -> 650", one line a turn, after a head
// line with the game's goal, ending and seats.
std::string Dump(const RecordedGame& game);

std::string FileBytes(const std::string& path);
void PutFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The names in folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

// The recorder's messages in English, as the simulator and the tests read them.
std::vector<std::string> English(const std::vector<Message>& messages);

// A child process running body(toParent, fromParent), two pipes to talk over; it ends with what
// body returns. Killed, if it still runs, when the object goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int(int toParent, int fromParent)>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line the child wrote, without its newline; nothing when it ended first or when
  // `seconds` passed.
  std::optional<std::string> ReadLine(double seconds);
  void Send(const std::string& line);
  void Kill();
  // Its exit code; -1 when it had to be killed after `seconds`, -2 when it died of a signal.
  int Wait(double seconds);

 private:
  pid_t pid_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
  std::string buffer_;
};

// In the child: writes the line and its newline to fd.
void WriteLine(int fd, const std::string& line);
// In the child: waits for the next line on fd; "" when the parent is gone.
std::string ReadLineFrom(int fd);
