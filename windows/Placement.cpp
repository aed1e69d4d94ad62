#include "windows/Placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "windows/Twips.h"

namespace {

// The frame the window manager put around the last window it framed: the best guess for a
// window that is not framed yet, since the windows placed here all carry a title bar.
QMargins lastSeenFrame;

// What the window manager adds around the window, once it has framed it; nothing before.
QMargins KnownFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  if (!margins.isNull()) lastSeenFrame = margins;
  return margins;
}

QMargins FrameOrGuess(const QWidget* window) {
  const QMargins known = KnownFrame(window);
  return known.isNull() ? lastSeenFrame : known;
}

// Puts the client area where a frame of these margins would have its top-left corner on the
// point. The client position is what every window manager keeps as it is asked.
void PlaceClient(QWidget* window, const QPoint& outerTopLeft, const QMargins& frame) {
  window->setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

// Watches a window placed before the window manager framed it. While the window manager frames
// it, the window's position reported to the program passes through states that belong to
// neither the old nor the new place, so the watch looks at the window every few milliseconds
// until its real frame is known and it has stood where it belongs twice in a row, moving it
// there until it has stood there once. It ends then, when it has stood there and moved away, or
// a second after the frame is known, so that it never fights the player dragging the window.
class PendingPlacement final : public QObject {
 public:
  PendingPlacement(QWidget* window, const QPoint& outerTopLeft)
      : QObject(window), window_(window), wanted_(outerTopLeft) {
    window->installEventFilter(this);
    timer_.setInterval(kCheckMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    if (window->isVisible()) timer_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) timer_.start();
    if (event->type() == QEvent::Hide) Finish();
    return false;
  }

 private:
  static constexpr int kCheckMs = 40;
  static constexpr int kUnframedChecks = 250;  // ten seconds for a busy window manager to frame it
  static constexpr int kFramedChecks = 25;     // then a second at most to settle in place
  static constexpr int kSettledChecks = 2;     // in place this many times in a row: done

  void Check() {
    if (!window_ || !window_->isVisible()) return Finish();
    const QMargins frame = KnownFrame(window_);
    if (frame.isNull()) {
      if (++unframedChecks_ > kUnframedChecks) Finish();
      return;
    }
    if (++framedChecks_ > kFramedChecks) return Finish();
    if (window_->frameGeometry().topLeft() == wanted_) {
      if (++settled_ >= kSettledChecks) Finish();
      return;
    }
    // Framed and seen in place, then somewhere else: the player has dragged it, which can happen
    // between two looks, and the window stays where the player put it.
    if (settled_ > 0) return Finish();
    PlaceClient(window_, wanted_, frame);
  }

  void Finish() {
    timer_.stop();
    deleteLater();
  }

  QPointer<QWidget> window_;
  QPoint wanted_;
  QTimer timer_;
  int unframedChecks_ = 0;
  int framedChecks_ = 0;
  int settled_ = 0;
};

}  // namespace

namespace Placement {

QRect OuterFrame(const QWidget* window) {
  return window->geometry().marginsAdded(FrameOrGuess(window));
}

void MoveOuterTo(QWidget* window, const QPoint& outerTopLeft) {
  for (QObject* child : window->children())
    if (auto* pending = dynamic_cast<PendingPlacement*>(child)) delete pending;
  const QMargins known = KnownFrame(window);
  PlaceClient(window, outerTopLeft, known.isNull() ? lastSeenFrame : known);
  if (known.isNull()) new PendingPlacement(window, outerTopLeft);
}

void TopFromTable(QWidget* window, const QWidget* table, int offsetTwips) {
  const QRect t = OuterFrame(table);
  MoveOuterTo(window, QPoint(OuterFrame(window).left(), t.top() + Twips::ToPixels(offsetTwips)));
}

void CentreOverTable(QWidget* window, const QWidget* table, int offsetTwips) {
  const QRect t = OuterFrame(table);
  const QRect w = OuterFrame(window);
  MoveOuterTo(window, QPoint(t.left() - (w.width() - t.width()) / 2,
                             t.top() + Twips::ToPixels(offsetTwips)));
}

QRect ClearOf(const QRect& screen, const QVector<QRect>& clear, QSize wanted, QSize smallest,
              int gap) {
  QRect all;
  for (const QRect& r : clear) all = all.united(r);
  wanted = wanted.boundedTo(screen.size());
  smallest = smallest.boundedTo(wanted);
  if (all.isNull())
    return QRect(screen.center() - QPoint(wanted.width(), wanted.height()) / 2, wanted);

  enum Side { Left, Right, Below, Above };
  const struct {
    Side side;
    QRect room;
  } sides[] = {
      {Left,
       QRect(QPoint(screen.left(), screen.top()), QPoint(all.left() - gap - 1, screen.bottom()))},
      {Right, QRect(QPoint(all.right() + 1 + gap, screen.top()), screen.bottomRight())},
      {Below, QRect(QPoint(screen.left(), all.bottom() + 1 + gap), screen.bottomRight())},
      {Above, QRect(screen.topLeft(), QPoint(screen.right(), all.top() - gap - 1))},
  };
  // Beside the windows on that side: as close as the gap allows, level with them where it can.
  const auto place = [&](Side side, const QRect& room, QSize size) {
    const auto within = [](int want, int low, int high) {
      return std::max(low, std::min(want, high));
    };
    const int y = within(all.top(), room.top(), room.bottom() + 1 - size.height());
    const int x = within(all.left(), room.left(), room.right() + 1 - size.width());
    switch (side) {
      case Left:
        return QRect(QPoint(room.right() + 1 - size.width(), y), size);
      case Right:
        return QRect(QPoint(room.left(), y), size);
      case Below:
        return QRect(QPoint(x, room.top()), size);
      case Above:
        break;
    }
    return QRect(QPoint(x, room.bottom() + 1 - size.height()), size);
  };
  for (const auto& s : sides) {
    if (s.room.width() >= wanted.width() && s.room.height() >= wanted.height())
      return place(s.side, s.room, wanted);
  }
  // No side has room for it all: the side with the most room, if it has room for the smallest.
  int roomiest = -1;
  QSize best;
  for (int i = 0; i < 4; ++i) {
    const QRect& room = sides[i].room;
    if (room.width() < smallest.width() || room.height() < smallest.height()) continue;
    const QSize size = wanted.boundedTo(room.size());
    if (roomiest < 0 || size.width() * size.height() > best.width() * best.height()) {
      roomiest = i;
      best = size;
    }
  }
  if (roomiest >= 0) return place(sides[roomiest].side, sides[roomiest].room, best);
  const int top =
      std::max(screen.top(), std::min(all.top(), screen.bottom() + 1 - wanted.height()));
  return QRect(QPoint(screen.left(), top), wanted);
}

void PlaceClearOf(QWidget* window, const QVector<const QWidget*>& clear, QSize smallestClient) {
  QVector<QRect> frames;
  const QScreen* screen = nullptr;
  for (const QWidget* w : clear) {
    if (!w || !w->isVisible()) continue;
    frames << OuterFrame(w);
    if (!screen) screen = w->screen();
  }
  if (!screen) screen = window->screen();
  if (!screen) return;
  const QRect outer = OuterFrame(window);
  const QSize border = outer.size() - window->size();
  const QRect place = ClearOf(screen->availableGeometry(), frames, outer.size(),
                              smallestClient + border, Twips::ToPixels(120));
  if (place.size() != outer.size()) window->resize(place.size() - border);
  MoveOuterTo(window, place.topLeft());
}

}  // namespace Placement
