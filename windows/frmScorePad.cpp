/*
 * Builds the score pad as a tool window of labels placed in twips: a goal line, two underlined
 * headings, and one name label and one score label for each seat. SetScore, SetCurrent and
 * SetComputer each change one row and then rebuild that row's screen-reader names from what the
 * row now shows and from the current_ and computer_ flags. Form_Activate redraws the whole pad
 * from GameState whenever the pad gains activation, and ShowBeside calls it directly after
 * showing. The pad's height follows the seat count through HeightTwips, and closing is refused
 * until the program ends.
 */
#include "windows/frmScorePad.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "engine/GameState.h"
#include "platform/QtHost.h"
#include "windows/Accessibility.h"
#include "windows/ControlNames.h"
#include "windows/GrowToFit.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"

namespace {
constexpr int kClientWidth = 2475;
}  // namespace

frmScorePad::frmScorePad(QWidget* table)
    : QWidget(table, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QCoreApplication::translate("frmScorePad", " Score Pad"));
  setWindowIcon(table ? table->windowIcon() : QIcon());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Look::kPaleYellow);
  pal.setColor(QPalette::WindowText, Look::kNavy);
  setPalette(pal);

  // Every label gets the same font and top-left alignment, and is returned so that callers can
  // restyle it.
  auto label = [this](const QString& text, int l, int t, int w, int h, bool bold) {
    auto* lbl = new QLabel(text, this);
    Twips::Place(lbl, l, t, w, h);
    lbl->setFont(Look::Comic(9.75, bold));
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return lbl;
  };
  lblGoal_ = label(QString(), 120, 90, 2250, 375, true);
  lblGoal_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (QLabel* heading :
       {label(QCoreApplication::translate("frmScorePad", "Player"), 240, 480, 1095, 375, true),
        label(QCoreApplication::translate("frmScorePad", "Score"), 1680, 480, 615, 375, true)}) {
    QFont f = heading->font();
    f.setUnderline(true);
    heading->setFont(f);
  }
  // Rows are spaced 420 twips apart from 900, so seat 2 sits at 1740. Both labels of a row must
  // exist before RefreshRowName, which reads the text of both.
  for (int i = 0; i < kSeats; ++i) {
    lblPlayer_[i] =
        label(QStringLiteral("Player%1").arg(i + 1), 240, 900 + 420 * i, 1320, 375, false);
    lblScore_[i] = label(QStringLiteral("0"), 1680, 900 + 420 * i, 750, 255, false);
    RefreshRowName(i);
  }
  ControlNames::Name({{lblGoal_, "lblGoal"}});
  ControlNames::NameRow(lblPlayer_, "lblPlayer");
  ControlNames::NameRow(lblScore_, "lblScore");
  // The pad starts sized for two seats (2115 twips less the frame) until Form_Activate sets the
  // height for the game.
  setFixedSize(Twips::ToPixels(kClientWidth),
               Twips::ToPixels(HeightTwips(2) - Twips::kFrameHeight));
  // Load: the seat to play first already stands out.
  if (GameState.CurrentPlayer < kSeats) SetRowLook(GameState.CurrentPlayer, true);
  GrowToFit(this);  // a longer translation widens its control within the window
}

// Heights for up to two seats are 2115 twips, and each seat beyond adds one 420-twip row: 3 seats
// give 2535 and 4 give 2955. qBound keeps the index within 0..kSeats, and the nine-entry table
// covers that range only while kSeats is at most 8.
int frmScorePad::HeightTwips(int playerCount) {
  static const int heights[] = {2115, 2115, 2115, 2535, 2955, 3375, 3795, 4215, 4635};
  return heights[qBound(0, playerCount, kSeats)];
}

// The score is read back from the label, so the spoken name always matches the shown text; text
// that is not a number reads as 0.
void frmScorePad::RefreshRowName(int seat) {
  const QString name = lblPlayer_[seat]->text();
  const qint64 score = lblScore_[seat]->text().toLongLong();
  Accessibility::Rename(lblPlayer_[seat],
                        Spoken::PadRow(seat, name, score, current_[seat], computer_[seat]));
  Accessibility::Rename(
      lblScore_[seat],
      QCoreApplication::translate("frmScorePad", "%1 points").arg(Spoken::Points(score)));
}

// current_ is stored before RefreshRowName so that the spoken row includes the turn. Both labels
// turn bold and red, or back to regular navy.
void frmScorePad::SetRowLook(int seat, bool current) {
  if (seat < 0 || seat >= kSeats) return;
  current_[seat] = current;
  RefreshRowName(seat);
  for (QLabel* l : {lblPlayer_[seat], lblScore_[seat]}) {
    QFont f = l->font();
    f.setBold(current);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, current ? Look::kRed : Look::kNavy);
    l->setPalette(pal);
  }
}

void frmScorePad::SetScore(int seat, std::int32_t score) {
  if (seat < 0 || seat >= kSeats) return;
  lblScore_[seat]->setText(QString::number(score));
  RefreshRowName(seat);
}

void frmScorePad::SetCurrent(int seat, bool current) { SetRowLook(seat, current); }

// Only the name label is italicised, but both spoken names are rebuilt.
void frmScorePad::SetComputer(int seat, bool computer) {
  if (seat < 0 || seat >= kSeats) return;
  QFont f = lblPlayer_[seat]->font();
  f.setItalic(computer);
  lblPlayer_[seat]->setFont(f);
  computer_[seat] = computer;
  RefreshRowName(seat);
}

void frmScorePad::Form_Activate() {
  lblGoal_->setText(
      QCoreApplication::translate("frmScorePad", "(Playing to %1)").arg(GameState.GoalScore));
  Accessibility::Rename(lblGoal_, QCoreApplication::translate("frmScorePad", "Playing to %1")
                                      .arg(Spoken::Points(GameState.GoalScore)));
  // The count is capped at kSeats so that no row past the label arrays is touched; rows past the
  // count keep their old text but are hidden below.
  const int count = qMin<int>(GameState.PlayerCount, kSeats);
  for (int i = 0; i < count; ++i) {
    lblPlayer_[i]->setText(QString::fromStdString(GameState.PlayerName[i]));
    lblScore_[i]->setText(QString::number(GameState.PlayerScore[i]));
    // Every shown row is reset first, so that the seat whose turn has passed loses its highlight
    // before the current one is set.
    SetRowLook(i, false);
  }
  // The rows below the game's are cut off by the pad's height; they are hidden too, so that a
  // screen reader, which does not see the cut, does not read them.
  for (int i = 0; i < kSeats; ++i) {
    lblPlayer_[i]->setVisible(i < count);
    lblScore_[i]->setVisible(i < count);
  }
  // The uncapped count is passed here because HeightTwips bounds it itself.
  setFixedHeight(Twips::ToPixels(HeightTwips(GameState.PlayerCount) - Twips::kFrameHeight));
  // SetRowLook also ignores seats out of range.
  if (GameState.CurrentPlayer != kNobody) SetRowLook(GameState.CurrentPlayer, true);
  repaint();
}

// The pad has no close box, but a window manager may draw one anyway, or close it from its
// menu or a key: the pad stays. It goes only with the table, when the program ends.
void frmScorePad::closeEvent(QCloseEvent* event) {
  if (QtHost::Ending())
    event->accept();
  else
    event->ignore();
}

void frmScorePad::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only gaining activation redraws; the isActiveWindow check skips the event sent when the pad
  // loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmScorePad::ShowBeside(QWidget* table) {
  show();
  // The pad's activation draws it from the game even where the window system does not activate it.
  Form_Activate();
  const QRect t = Placement::OuterFrame(table);
  const QRect pad = Placement::OuterFrame(this);
  // With no screen, a 1024 by 768 area is assumed.
  const QRect screen = table->screen() ? table->screen()->geometry() : QRect(0, 0, 1024, 768);
  int top = t.top() - Twips::ToPixels(350);
  int left = t.left() + t.width() + Twips::ToPixels(175);
  // When the top would fall past the screen height, the pad goes below the table's top by 350
  // twips plus its own height.
  if (top >= screen.height()) top = t.top() + Twips::ToPixels(350) + pad.height();
  if (left >= screen.width()) left = t.left() - Twips::ToPixels(175) - pad.width();
  Placement::MoveOuterTo(this, QPoint(left, top));
  repaint();
}
