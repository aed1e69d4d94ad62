#include "RecordFixtures.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

TempFolder::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/record-XXXXXX";
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  // Folders a test closed to writing are opened again so that they can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored)) chmod(it->path().c_str(), 0700);
  }
  chmod(path_.c_str(), 0700);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<int> Faces(const std::string& digits) {
  std::vector<int> faces;
  for (char c : digits) faces.push_back(c - '0');
  return faces;
}

void PlayTurn(GameObserver& observer, const ScriptedTurn& turn) {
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

namespace {

std::string Digits(const std::vector<int>& faces) {
  std::string text;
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
      break;
  }
  return "open";
}

}  // namespace

std::string Dump(const RecordedGame& game) {
  std::ostringstream out;
  out << "goal " << game.goal << ", " << EndingText(game.ending);
  if (game.outSeat >= 0) out << ", out " << game.outSeat;
  if (game.winner >= 0) out << ", winner " << game.winner;
  out << "\n";
  for (std::size_t i = 0; i < game.seats.size(); ++i) {
    const RecordedSeat& s = game.seats[i];
    out << "seat " << i << ": " << s.seat.name << (s.seat.computer ? " (computer" : " (person");
    if (!s.seat.style.empty()) out << ", " << s.seat.style;
    out << ")";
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
    out << " | " << (turn.farkle ? "farkle " : "bank ") << turn.points << " -> " << turn.banked
        << "\n";
  }
  return out.str();
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
