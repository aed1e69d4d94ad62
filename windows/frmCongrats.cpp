#include "windows/frmCongrats.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <vector>

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "platform/Boxes.h"
#include "platform/QtHost.h"
#include "windows/Accessibility.h"
#include "windows/CrispPicture.h"
#include "windows/GrowToFit.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"

frmCongrats::frmCongrats(QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), table_(table) {
  setWindowTitle(QCoreApplication::translate("frmCongrats", " Congratulations !!!"));
  setModal(true);
  setFixedSize(Twips::ToPixels(4245), Twips::ToPixels(6540));
  // The navy ground is painted, not set as the window's palette: a palette of its own would give
  // Continue a new palette in every game, and the style would cache its drawing afresh under each.

  auto* trophy = new CrispPicture(this);
  trophy->SetKeepsLayoutSize(true);
  trophy->setPixmap(QPixmap(QStringLiteral(":/images/trophy.png")));
  trophy->move(0, 0);
  trophy->adjustSize();
  Accessibility::Describe(trophy, QCoreApplication::translate("frmCongrats", "Trophy"));

  auto label = [this](const QString& text, int l, int t, int w, int h, const QColor& color) {
    auto* lbl = new QLabel(text, this);
    Twips::Place(lbl, l, t, w, h);
    lbl->setFont(Look::Comic(9.75, true));
    lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = lbl->palette();
    p.setColor(QPalette::WindowText, color);
    lbl->setPalette(p);
    return lbl;
  };
  label(QCoreApplication::translate("frmCongrats", "Farkle Champion"), 1215, 4710, 1890, 375,
        Look::kNavy);
  lblWinner_ = label(QCoreApplication::translate("frmCongrats", "Engraving..."), 1185, 5010, 1965,
                     375, Look::kRed);
  Accessibility::MakeLive(lblWinner_, QAccessible::StaticText);
  Accessibility::Announce(lblWinner_, lblWinner_->text());

  cmdOK_ = new QPushButton(QCoreApplication::translate("frmCongrats", "Continue"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  Twips::Place(cmdOK_, 600, 6000, 3135, 375);
  QFont f = Look::Comic(9, true);
  cmdOK_->setFont(f);
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  GrowToFit(this);  // a longer translation widens its control within the window
}

void frmCongrats::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Look::kNavy); }

void frmCongrats::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // Placed at once; the engraving runs once the window is on the screen.
  if (table_) Placement::CentreOverTable(this, table_, -350);
  QtHost::Later(this, [this] { Form_Activate(); });
}

void frmCongrats::Form_Activate() {
  repaint();
  // The window is painted during the pause: the plaque reads "Farkle Champion" and
  // "Engraving..." until the name is engraved after it, as the game-over sound starts.
  TheHost().Pause(Pacing::kEngraving);
  const int winner = GameState.Winner < kSeatSlots ? GameState.Winner : 0;
  const QString name = QString::fromStdString(GameState.PlayerName[winner]);
  lblWinner_->setText(QStringLiteral("* %1 *").arg(name));
  lblWinner_->repaint();
  Accessibility::Announce(lblWinner_, Spoken::Champion(name));
  // Said as it is engraved: the winner and every seat's final score, as the score pad shows them.
  std::vector<Spoken::FinalScore> scores;
  for (int seat = 0; seat < GameState.PlayerCount && seat < kSeats; ++seat)
    scores.push_back(
        {QString::fromStdString(GameState.PlayerName[seat]), GameState.PlayerScore[seat]});
  Accessibility::Say(this, Spoken::FinalScores(name, scores));
  PlaySound(Sound::GameOver);
}

void frmCongrats::cmdOK_Click() {
  if (Boxes().Question(QCoreApplication::translate("frmCongrats", "Play Again ???"),
                       QCoreApplication::translate("frmCongrats", "So ???")))
    GameState.PlayAgain = true;
  done_ = true;
  accept();
}

// Continue is the only way on: Escape and the window system's close do nothing.
void frmCongrats::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void frmCongrats::closeEvent(QCloseEvent* event) {
  if (done_ || QtHost::Ending()) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}
