/*
 * Helpers shared by the record tests. They make a private temporary folder, turn scripted turns
 * into observer calls, render a read-back game as text, and handle whole files and folder
 * listings. ChildProcess forks a body joined to the parent by two close-on-exec pipes. The parent
 * reads lines with a buffer and a deadline, and ends the child with SIGKILL, then reaps it.
 * WriteLine and ReadLineFrom are the plain, unbuffered ends the child uses on those pipes.
 */
#include "RecordFixtures.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "record/GameRecorder.h"

TempFolder::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR is treated like an unset one.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/record-XXXXXX";
  // mkdtemp fills in the XXXXXX in place; when it fails, path_ stays empty and the destructor does
  // nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // Errors go into this error_code and are dropped, so removal goes as far as it can and the
  // destructor never throws.
  std::error_code ignored;
  // Folders a test closed to writing are opened again so that they can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored)) chmod(it->path().c_str(), 0700);
  }
  // The root is reopened too, since remove_all cannot delete entries inside a folder that lacks
  // write permission.
  chmod(path_.c_str(), 0700);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<int> Faces(const std::string& digits) {
  std::vector<int> faces;
  // Each character becomes its digit value: "155" gives {1, 5, 5}.
  for (char c : digits) faces.push_back(c - '0');
  return faces;
}

void PlayTurn(GameObserver& observer, const ScriptedTurn& turn) {
  // The order follows a real turn: the style is drawn before the first roll, each roll is followed
  // by its clicks in order, and the pass comes last.
  if (!turn.drawnStyle.empty()) observer.StyleDrawn(turn.drawnStyle);
  for (const ScriptedRoll& roll : turn.rolls) {
    observer.Rolled(Faces(roll.faces));
    for (const std::string& click : roll.clicks) {
      if (click == "undo") {
        observer.TakenBack();
      } else {
        observer.SetAside(Faces(click));
      }
    }
  }
  observer.TurnEnded({turn.seat, turn.farkle, turn.points, turn.banked, turn.wentOut});
}

void WriteOneTurnRecord(const std::string& path) {
  GameRecorder recorder(path);
  RecordSetUp setUp;
  setUp.seats = {{"Ann", false, ""}, {"Computer 2", true, "Cautious"}};
  recorder.GameStarted(setUp);
  // Ann rolls 155234 and keeps 1, then rolls 23456 and keeps 5, and banks 650 for a total of 650.
  PlayTurn(recorder, {0, "", {{"155234", {"1"}}, {"23456", {"5"}}}, false, 650, 650});
}

namespace {

std::string Digits(const std::vector<int>& faces) {
  std::string text;
  // Joins the faces with no separators: {1, 5, 5} gives "155", which only reads back correctly
  // while each face is a single digit.
  for (int face : faces) text += std::to_string(face);
  return text;
}

const char* EndingText(GameEnding ending) {
  switch (ending) {
    case GameEnding::Won:
      return "won";
    case GameEnding::Abandoned:
      return "abandoned";
    case GameEnding::Open:
      // Open breaks out to the shared return below, so any value outside the three enumerators
      // also reads "open".
      break;
  }
  return "open";
}

}  // namespace

std::string Dump(const RecordedGame& game) {
  std::ostringstream out;
  out << "goal " << game.goal << ", " << EndingText(game.ending);
  // Optional parts are printed only when they differ from their defaults (a seat of -1, a first
  // seat of 0, a start score of 0, no final score), so most games have a short head line.
  if (game.outSeat >= 0) out << ", out " << game.outSeat;
  if (game.winner >= 0) out << ", winner " << game.winner;
  if (game.firstSeat != 0) out << ", first seat " << game.firstSeat;
  if (game.stopped) out << ", stopped";
  out << "\n";
  for (std::size_t i = 0; i < game.seats.size(); ++i) {
    const RecordedSeat& s = game.seats[i];
    out << "seat " << i << ": " << s.seat.name << (s.seat.computer ? " (computer" : " (person");
    if (!s.seat.style.empty()) out << ", " << s.seat.style;
    out << ")";
    if (s.startScore != 0) out << " from " << s.startScore;
    if (s.finalScore) out << " final " << *s.finalScore;
    out << "\n";
  }
  for (const RecordedTurn& turn : game.turns) {
    out << turn.number << ": seat " << turn.seat;
    if (!turn.drawnStyle.empty()) out << " as " << turn.drawnStyle;
    for (const RecordedRoll& roll : turn.rolls) {
      out << " | " << Digits(roll.faces);
      if (!roll.kept.empty()) out << " kept " << Digits(roll.kept);
    }
    // A farkle's points are the points lost, and the banked total after the arrow stays as it was,
    // as in "farkle 300 -> 0".
    out << " | " << (turn.farkle ? "farkle " : "bank ") << turn.points << " -> " << turn.banked
        << "\n";
  }
  return out.str();
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps the bytes unchanged; a missing file leaves the stream failed and gives an
  // empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FileExists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as existing.
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    names.push_back(entry.path().filename().string());
  // Sorting makes the list independent of the order the directory returns; a missing or unreadable
  // folder gives an empty list.
  std::sort(names.begin(), names.end());
  return names;
}

ChildProcess::ChildProcess(const std::function<int(int toParent, int fromParent)>& body) {
  int up[2], down[2];
  // If either pipe cannot be made, pid_ and both descriptors stay -1, so ReadLine returns nothing
  // and Kill does nothing.
  if (pipe2(up, O_CLOEXEC) != 0) return;
  if (pipe2(down, O_CLOEXEC) != 0) {
    close(up[0]);
    close(up[1]);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(up[0]);
    close(down[1]);
    // _exit ends the child without running the parent's static destructors or flushing stdio
    // buffers copied from the parent.
    _exit(body(up[1], down[0]));
  }
  // The parent closes the child's ends so that when the child dies, its pipe has no writer left
  // and read sees end of file instead of waiting.
  close(up[1]);
  close(down[0]);
  fromChild_ = up[0];
  toChild_ = down[1];
}

ChildProcess::~ChildProcess() {
  // The child is reaped before its pipes are closed.
  Kill();
  if (fromChild_ >= 0) close(fromChild_);
  if (toChild_ >= 0) close(toChild_);
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Lines already buffered are returned first, even after the child has died. For example, a
    // chunk "T 1 3\nT 1" returns "T 1 3" and keeps "T 1" until its newline arrives.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The remaining time is cut to whole milliseconds, so a deadline less than 1 ms away returns
    // nothing without polling.
    if (left.count() <= 0 || fromChild_ < 0) return std::nullopt;
    struct pollfd ready {
      fromChild_, POLLIN, 0
    };
    const int n = poll(&ready, 1, static_cast<int>(left.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t got = read(fromChild_, chunk, sizeof chunk);
    // At end of file, any partial line left without a newline stays in buffer_ and is never
    // returned.
    if (got <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

void ChildProcess::Send(const std::string& line) { WriteLine(toChild_, line); }

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // The blocking waitpid reaps the child so no zombie is left, and setting pid_ to -1 makes later
  // calls, including the destructor's, do nothing.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int ChildProcess::Wait(double seconds) {
  if (pid_ <= 0) return -2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // Checks every 5 ms without blocking until the child has ended or the deadline passes.
  while (waitpid(pid_, &status, WNOHANG) != pid_) {
    if (std::chrono::steady_clock::now() > deadline) {
      Kill();
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  // A child killed by a signal returns -2, the same value as when there is no child.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

void WriteLine(int fd, const std::string& line) {
  const std::string text = line + "\n";
  std::size_t at = 0;
  while (at < text.size()) {
    // Loops over partial writes; an interrupted write is retried, and any other failure ends the
    // line silently.
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += static_cast<std::size_t>(n);
  }
}

std::string ReadLineFrom(int fd) {
  std::string line;
  char c;
  for (;;) {
    // Reads one byte at a time so that nothing past the newline is taken from the pipe.
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') return line;
    line += c;
  }
}

std::vector<std::string> English(const std::vector<Message>& messages) {
  std::vector<std::string> said;
  for (const Message& m : messages) said.push_back(Render(m));
  return said;
}
