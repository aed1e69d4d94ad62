// Long play in the real program: start-up, then games of five computer seats back to back, each
// ended by the winner window's Continue and "Play Again ???" answered Yes, as a player would click
// them. Prints the resident memory after every game.
//
// Run through bench/long-play.sh (it gives the game a display and throw-away folders):
//   bench/long-play.sh [BUILD_DIR] [GAMES]
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/StartUp.h"
#include "computer/Computer.h"
#include "engine/Seams.h"
#include "platform/PrivateTemp.h"
#include "platform/QtHost.h"
#include "windows/Look.h"
#include "windows/TableShell.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"

namespace {

long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Clicked once the timer's slot has returned: a click may open a modal window, and the timer
// must go on running inside its loop.
void Click(QAbstractButton* button) {
  QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

template <class T>
T* Visible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// Clicks through the windows that wait for a player, the way a player would.
class Player final : public QObject {
 public:
  explicit Player(int games) : games_(games) {
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start(20);
  }

 private:
  void Act() {
    if (auto* box = Visible<QMessageBox>()) {
      if (box->text() == QLatin1String("Play Again ???")) {
        Click(box->button(QMessageBox::Yes));
        Played();
      } else if (!box->buttons().isEmpty()) {
        Click(box->buttons().first());
      }
      return;
    }
    if (auto* winner = Visible<frmCongrats>()) {
      for (QPushButton* b : winner->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Continue")) Click(b);
      return;
    }
    if (auto* dialog = Visible<frmNewGame>()) {
      // Five seats, all computers, one of each style; then OK. These clicks open no window.
      for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
        if (r->text() == QLatin1String("Five") && !r->isChecked()) r->click();
      int seat = 0;
      for (QCheckBox* c : dialog->findChildren<QCheckBox*>())
        if (c->isVisible() && seat++ < 5 && !c->isChecked()) c->click();
      int style = 0;
      for (QComboBox* c : dialog->findChildren<QComboBox*>())
        if (c->isVisible()) c->setCurrentIndex(style++ % 5);
      for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("OK")) b->click();
    }
  }

  void Played() {
    ++played_;
    const long kb = ResidentKb();
    rss_.push_back(kb);
    std::printf("game %4d  rss %6ld kB  heap in use %6ld kB\n", played_, kb,
                long(mallinfo2().uordblks / 1024));
    std::fflush(stdout);
    if (played_ >= games_) {
      const long at10 = rss_.size() >= 10 ? rss_[9] : rss_.front();
      std::printf("rss at game 10: %ld kB, at game %d: %ld kB, growth %+ld kB (%+.1f kB/game)\n",
                  at10, played_, kb, kb - at10,
                  played_ > 10 ? double(kb - at10) / (played_ - 10) : 0.0);
      std::fflush(stdout);
      timer_.stop();
      // Ends with everything still allocated, so that a heap profiler lists what is kept.
      if (qEnvironmentVariableIsSet("LONG_PLAY_QUICK_EXIT")) _exit(0);
      TheHost().EndProgram();
    }
  }

  int games_;
  int played_ = 0;
  std::vector<long> rss_;
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150;
  Look::InstallFontSubstitutions();
  QtHost host;
  BindHost(&host);
  InstallComputerPlayers();

  TableShell shell;
  if (StartUp(shell) != 0) return 1;
  Player player(games);
  QTimer::singleShot(0, [&] {
    HandlerScope scope;  // as the F2 key's handler
    shell.Window().NewGameCommand();
  });
  const int rc = app.exec();
  BindTable(nullptr);
  RemoveFreshTempDirs();
  return rc;
}
