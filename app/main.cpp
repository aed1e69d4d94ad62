// Tarnwick Farkle: start-up, then the table window's events until it closes.
#include <QApplication>
#include <memory>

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
  const int rc = QtHost::Ending() ? 0 : app.exec();
  BindTable(nullptr);
  return rc;
}
