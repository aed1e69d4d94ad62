// The game as the player's program runs it, but with dice the test chooses: for the end-to-end
// suites that must meet a given roll (a Farkle, a hot-dice roll, a turn that goes out). Built with
// the tests only and never installed: the player's program has no way to script its dice.
//
// FARKLE_DICE names a file with one roll a line, the faces of slots 1, 2, ... as the roll throws
// them (before sorting), for instance "1 1 5 2 3 4". Each roll of the game, a person's or a
// computer's, takes the next line; once the lines are used up the dice are random again (from a
// fixed seed, so that a run goes the same way every time).
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <deque>
#include <memory>
#include <vector>

#include "app/Language.h"
#include "app/StartUp.h"
#include "computer/Computer.h"
#include "engine/Seams.h"
#include "platform/FontWarmUp.h"
#include "platform/PrivateTemp.h"
#include "platform/QtHost.h"
#include "support/ScriptedRandom.h"
#include "windows/Bitmaps.h"
#include "windows/Look.h"
#include "windows/TableShell.h"
#include "windows/frmMain.h"

namespace {

// The program's host, drawing the numbers that make each scripted roll show its faces. A roll
// draws nothing else, so the draws of a line are queued when the roll asks for its first number:
// then it is known whether the dice tumble (whose frames draw too).
class ScriptedHost final : public Host {
 public:
  explicit ScriptedHost(std::deque<std::vector<int>> rolls) : rolls_(std::move(rolls)) {
    random_.FallBackTo(20240601);
  }
  void Pause(int ms) override { real_.Pause(ms); }
  void Yield() override { real_.Yield(); }
  void Post(std::function<void()> work) override { real_.Post(std::move(work)); }
  double Random() override {
    if (random_.Pending() == 0 && !rolls_.empty()) {
      random_.PushRoll(rolls_.front());
      rolls_.pop_front();
    }
    return random_.Next();
  }
  DiceDraws Dice() override { return {}; }  // every number through Random()
  bool PlayWave(const std::string& path) override { return real_.PlayWave(path); }
  void Beep() override { real_.Beep(); }
  void EndProgram() override { real_.EndProgram(); }

 private:
  QtHost real_;
  ScriptedRandom random_;
  std::deque<std::vector<int>> rolls_;
};

std::deque<std::vector<int>> ReadRolls(const QString& path) {
  std::deque<std::vector<int>> rolls;
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return rolls;
  QTextStream in(&file);
  while (!in.atEnd()) {
    std::vector<int> faces;
    for (const QString& word : in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const int face = word.toInt();
      if (face >= 1 && face <= 6) faces.push_back(face);
    }
    if (!faces.empty() && faces.size() <= 6) rolls.push_back(faces);
  }
  return rolls;
}

}  // namespace

int main(int argc, char** argv) {
  FontWarmUp fontWarmUp;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Farkle"));
  QApplication::setDesktopFileName(QStringLiteral("tarnwick-farkle"));
  QApplication::setWindowIcon(Bitmaps::ProgramIcon());
  Language::InstallTranslations();  // the texts in the player's language, as the game's own start
  Look::InstallFontSubstitutions();

  ScriptedHost host(ReadRolls(qEnvironmentVariable("FARKLE_DICE")));
  BindHost(&host);
  InstallComputerPlayers();

  struct FreshFolderRemoval {
    ~FreshFolderRemoval() { RemoveFreshTempDirs(); }
  } freshFolderRemoval;

  TableShell shell;
  if (StartUp(shell) != 0) return 1;
  std::unique_ptr<frmMain> table = shell.Release();
  const int rc = QtHost::Ending() ? 0 : app.exec();
  BindTable(nullptr);
  return rc;
}
