// Tarnwick Farkle: start-up, then the table window's events until it closes.
#include <QApplication>
#include <memory>

#include "app/Language.h"
#include "app/PlayerRecord.h"
#include "app/StartUp.h"
#include "computer/Computer.h"
#include "engine/Seams.h"
#include "platform/FontWarmUp.h"
#include "platform/PrivateTemp.h"
#include "platform/QtHost.h"
#include "windows/Bitmaps.h"
#include "windows/Look.h"
#include "windows/TableShell.h"
#include "windows/frmMain.h"

int main(int argc, char** argv) {
  FontWarmUp fontWarmUp;  // reads the font configuration while the application starts
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Farkle"));
  QApplication::setDesktopFileName(QStringLiteral("tarnwick-farkle"));
  QApplication::setWindowIcon(Bitmaps::ProgramIcon());
  Language::InstallTranslations();  // the texts in the player's language, before any window
  Look::InstallFontSubstitutions();

  QtHost host;
  BindHost(&host);
  InstallComputerPlayers();

  // This run's fresh temporary folder, if it had to make one, goes when the program ends.
  struct FreshFolderRemoval {
    ~FreshFolderRemoval() { RemoveFreshTempDirs(); }
  } freshFolderRemoval;

  TableShell shell;
  if (StartUp(shell) != 0) return 1;
  std::unique_ptr<frmMain> table = shell.Release();
  int rc = 0;
  if (!QtHost::Ending()) {
    // The record of games opens on a thread of its own once the table is shown, and at the end
    // writes what is still queued.
    PlayerRecord record;
    table->UseRecord(&record);
    rc = app.exec();
    table->UseRecord(nullptr);
  }
  BindTable(nullptr);
  return rc;
}
