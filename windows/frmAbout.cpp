/*
 * Builds the about dialog from widgets placed in twips inside one borderless outer frame, and
 * answers its clicks. The constructor lays out the title labels, the two die pictures, the web and
 * mail links in their group boxes, three buttons and the notice lines. It then installs the dialog
 * as event filter on the links and frames, so the pointer recolours the links and a left click on
 * one opens it. Form_Activate centres the dialog over the table on its first show only.
 * StartSysInfo finds the system information program through the registry, with a message box as
 * the fallback.
 */
#include "windows/frmAbout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "app/Maker.h"
#include "assets/Catalogue.h"
#include "engine/Rules.h"
#include "engine/Seams.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/ControlNames.h"
#include "windows/DiePicture.h"
#include "windows/GrowToFit.h"
#include "windows/HelpViewer.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/Twips.h"

// Marked for translation here and translated only when Picture1_Click shows them, one message box
// per entry.
const std::array<const char*, 4> kAboutJoke = {
    QT_TRANSLATE_NOOP("frmAbout",
                      "A weary die limped into the doctor's surgery, worn down at every corner."),
    QT_TRANSLATE_NOOP(
        "frmAbout",
        "\"Doctor,\" it groaned, \"every night I'm shaken up, thrown across a table and left lying "
        "there, and the next night it all starts again. I can't go on like this.\""),
    QT_TRANSLATE_NOOP(
        "frmAbout",
        "The doctor looked it over, counted its spots twice and put down the stethoscope. "
        "\"Nothing is broken. What you need is a new way of looking at things.\""),
    QT_TRANSLATE_NOOP("frmAbout", "\"Try taking it one face at a time.\""),
};

namespace {

const QColor kGrey{192, 192, 192};
const QColor kDarkGrey{128, 128, 128};
constexpr int kLicenceTopic = 7;
// The first line carries no translation marker and is passed to translate as it stands.
const char* const kNotice[] = {"\u00a9 2026 Tarnwick Software",
                               QT_TRANSLATE_NOOP("frmAbout", "MIT License: free to share."),
                               QT_TRANSLATE_NOOP("frmAbout", "No warranty of any kind.")};

// The borderless frame that holds everything; it draws the sunken rule above OK and System Info.
class OuterFrameWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // ToPixels(4680) is 312 and ToPixels(4700) is 313, so the thin grey line runs right under the
  // 2-pixel white one.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(Twips::ToPixels(375), Twips::ToPixels(4680), Twips::ToPixels(4200),
               Twips::ToPixels(4680));
    p.setPen(QPen(kDarkGrey, 1));
    p.drawLine(Twips::ToPixels(360), Twips::ToPixels(4700), Twips::ToPixels(4200),
               Twips::ToPixels(4700));
  }
};

}  // namespace

frmAbout::frmAbout(QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      table_(table) {
  setWindowTitle(QCoreApplication::translate("frmAbout", " About Tarnwick Farkle"));
  // Modal to the table only, so that the licence in the help window can be read meanwhile.
  setWindowModality(Qt::WindowModal);
  // 4800 by 5865 twips comes to 320 by 391 pixels: 5865*2+15 is 11745, and 11745/30 truncates to
  // 391.
  setFixedSize(Twips::ToPixels(kClientWidth), Twips::ToPixels(kClientHeight));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kGrey);
  pal.setColor(QPalette::WindowText, Look::kNavy);
  setPalette(pal);

  Frame99_ = new OuterFrameWidget(this);
  Twips::Place(Frame99_, 120, 0, 4935, 6015);

  // Every label is top-aligned whatever horizontal alignment it is given, and is returned so
  // callers can keep it.
  auto label = [](QWidget* parent, const QString& text, int l, int t, int w, int h, QFont font,
                  Qt::Alignment align) {
    auto* lbl = new QLabel(text, parent);
    Twips::Place(lbl, l, t, w, h);
    lbl->setFont(font);
    lbl->setAlignment(align | Qt::AlignTop);
    return lbl;
  };
  label(Frame99_, QCoreApplication::translate("frmAbout", "Tarnwick Software Presents..."), 600,
        240, 3375, 375, Look::Comic(9.75), Qt::AlignHCenter);
  label(Frame99_, QStringLiteral("Tarnwick Farkle"), 600, 600, 3375, 375, Look::Comic(14.25, true),
        Qt::AlignHCenter);

  Picture1_ = new DiePicture(1, Frame99_);
  Picture2_ = new DiePicture(2, Frame99_);
  // Both pictures show the same bitmap. When it loads, its own size replaces the placed 29 by 31
  // pixels; when it does not, the placed size stays.
  for (auto [die, left] : {std::pair{Picture1_, 195}, std::pair{Picture2_, 3960}}) {
    die->SetBitmap(Assets::kAboutDie.id);
    Twips::Place(die, left, 600, 435, 465);
    const QPixmap picture = Bitmaps::Load(Assets::kAboutDie.id);
    if (!picture.isNull()) die->setFixedSize(picture.size());
    die->setCursor(Qt::PointingHandCursor);
    Accessibility::MakePressable(die, QAccessible::Graphic);
    Accessibility::Describe(die, QCoreApplication::translate("frmAbout", "Blue die showing five"),
                            QCoreApplication::translate("frmAbout", "Plays a sound"));
  }
  connect(Picture1_, &DiePicture::Clicked, this, [this] { Picture1_Click(); });
  connect(Picture2_, &DiePicture::Clicked, this, [this] { Picture2_Click(); });

  auto frame = [this](const QString& caption, int top) {
    auto* f = new QGroupBox(caption, Frame99_);
    Twips::Place(f, 0, top, 4575, 975);
    f->setFont(Look::Comic(12));
    return f;
  };
  // Links are underlined labels spanning the group box, 120 twips in and 360 down, below its
  // caption.
  auto link = [&label](QGroupBox* frame, const QString& text) {
    QFont font = Look::Comic(9.75);
    font.setUnderline(true);
    QLabel* l = label(frame, text, 120, 360, 4335, 375, font, Qt::AlignHCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
  };
  Frame1_ = frame(QStringLiteral("www"), 1440);
  lblURL_ = link(Frame1_, QString::fromLatin1(Maker::kWebSite));
  Frame2_ = frame(QCoreApplication::translate("frmAbout", "e-mail"), 2400);
  lblMail_ = link(Frame2_, QString::fromLatin1(Maker::kSupportMail));
  Accessibility::MakePressable(lblURL_, QAccessible::Link);
  Accessibility::Describe(lblURL_, lblURL_->text(),
                          QCoreApplication::translate("frmAbout", "Opens the maker's web site"));
  Accessibility::MakePressable(lblMail_, QAccessible::Link);
  Accessibility::Describe(
      lblMail_, lblMail_->text(),
      QCoreApplication::translate("frmAbout", "Writes a mail to the maker's support address"));

  auto button = [this](const QString& text, int l, int t, int w, int h) {
    auto* b = new QPushButton(text, Frame99_);
    Twips::Place(b, l, t, w, h);
    b->setFont(Look::Sans(8.25));
    return b;
  };
  cmdEULA_ = button(QCoreApplication::translate("frmAbout", "View License Agreement"), 1080, 3600,
                    2415, 372);
  cmdOK_ = button(QCoreApplication::translate("frmAbout", "&OK"), 3240, 4920, 1380, 345);
  cmdSysInfo_ =
      button(QCoreApplication::translate("frmAbout", "&System Info"), 3240, 5400, 1365, 345);
  ControlNames::Name({{Picture1_, "Picture1"},
                      {Picture2_, "Picture2"},
                      {lblURL_, "lblURL"},
                      {lblMail_, "lblMail"},
                      {cmdEULA_, "cmdEULA"},
                      {cmdOK_, "cmdOK"},
                      {cmdSysInfo_, "cmdSysInfo"}});
  // Default, so Enter in the dialog presses OK.
  cmdOK_->setDefault(true);
  Accessibility::Describe(
      cmdEULA_, cmdEULA_->text(),
      QCoreApplication::translate("frmAbout", "Opens the licence in the help window"));
  Accessibility::Describe(
      cmdSysInfo_, QCoreApplication::translate("frmAbout", "System Info"),
      QCoreApplication::translate("frmAbout", "Starts a program that describes this computer"));
  connect(cmdEULA_, &QPushButton::clicked, this, [this] { cmdEULA_Click(); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

  const int noticeTops[] = {5040, 5280, 5520};
  const int noticeWidths[] = {2865, 2625, 2625};
  const int noticeHeights[] = {255, 225, 225};
  // Three notice lines stacked at the left edge of the outer frame, each translated as it is
  // built.
  for (int i = 0; i < 3; ++i)
    label(Frame99_, QCoreApplication::translate("frmAbout", kNotice[i]), 0, noticeTops[i],
          noticeWidths[i], noticeHeights[i], Look::Comic(8.25), Qt::AlignLeft);

  // Mouse movement: the links and the three frames follow the pointer; every other control takes
  // its own movement, so that passing over it changes nothing.
  for (QWidget* w : {static_cast<QWidget*>(lblURL_), static_cast<QWidget*>(lblMail_),
                     static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Frame2_), Frame99_}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // findChildren searches every level, so the links inside the group boxes get the attribute too.
  // Their own filter still sees their movement first.
  for (QWidget* w : Frame99_->findChildren<QWidget*>())
    if (w != Frame1_ && w != Frame2_) w->setAttribute(Qt::WA_NoMousePropagation);
  SetLinkColor(lblURL_, Look::kNavy);
  SetLinkColor(lblMail_, Look::kNavy);
  GrowToFit(this);  // a longer translation widens its control within the window
}

void frmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // activated_ makes sure a later show does not run Form_Activate and centre the dialog again.
  if (activated_) return;
  activated_ = true;
  Form_Activate();
}

void frmAbout::Form_Activate() {
  // With no table the dialog stays where Qt placed it.
  if (table_) Placement::CentreOverTable(this, table_, -350);
  repaint();
}

void frmAbout::SetLinkColor(QLabel* link, const QColor& color) {
  QPalette pal = link->palette();
  pal.setColor(QPalette::WindowText, color);
  link->setPalette(pal);
}

// Every mouse move on a filtered widget is consumed. A move on a link turns that link red. A move
// on a frame turns both links back to navy, which is how leaving a link resets it.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == lblURL_) {
      SetLinkColor(lblURL_, Look::kRed);
    } else if (watched == lblMail_) {
      SetLinkColor(lblMail_, Look::kRed);
    } else {
      SetLinkColor(lblURL_, Look::kNavy);
      SetLinkColor(lblMail_, Look::kNavy);
    }
    return true;
  }
  // A click counts only on a left-button release still inside the link, so pressing and dragging
  // off it opens nothing.
  if (event->type() == QEvent::MouseButtonRelease && (watched == lblURL_ || watched == lblMail_)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* link = static_cast<QLabel*>(watched);
    if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
      if (link == lblURL_)
        lblURL_Click();
      else
        lblMail_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdEULA_Click() { ShowHelp(kLicenceTopic); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::lblURL_Click() { OpenDocument(QString::fromLatin1(Maker::kWebSite)); }

void frmAbout::lblMail_Click() {
  // The support address with a mailto: prefix, handed to OpenDocument like the web link.
  OpenDocument(QStringLiteral("mailto:") + QString::fromLatin1(Maker::kSupportMail));
}

// The die pictures click even with the sound effects off.
void frmAbout::Picture1_Click() {
  TheHost().PlayWave(SoundPath(Sound::DiceRoll));
  // With the Up arrow held, the four joke boxes follow the sound, one after another.
  if (!UpArrowDown()) return;
  for (const char* part : kAboutJoke)
    Boxes().Message(QCoreApplication::translate("frmAbout", part));
}

void frmAbout::Picture2_Click() { TheHost().PlayWave(SoundPath(Sound::OneDieRolls)); }

bool frmAbout::GetKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName,
                           QString& value) {
  // value is always written: the found text, or an empty string when the lookup gives nothing.
  const std::optional<QString> found = RegistryValue(root, keyName, valueName);
  value = found.value_or(QString());
  return found.has_value();
}

void frmAbout::StartSysInfo() {
  // The registry offers two routes, tried in order: the PATH value of the system information key,
  // then the MSINFO folder of the shared tools key, searched for a known program name. Only the
  // first route whose value exists is tried. If its start fails, or no named program is an
  // executable file, the message box below is shown.
  QString value;
  if (GetKeyValue(RegistryRoot::LocalMachine, QString::fromLatin1(kSystemInfoKey),
                  QStringLiteral("PATH"), value)) {
    if (StartDetached(value)) return;
  } else if (GetKeyValue(RegistryRoot::LocalMachine, QString::fromLatin1(kSharedToolsKey),
                         QStringLiteral("MSINFO"), value)) {
    // The folder holds the program under one of its known names.
    for (const QString& name : SystemInfoPrograms()) {
      const QFileInfo program(value + QLatin1Char('/') + name);
      if (program.isFile() && program.isExecutable()) {
        if (StartDetached(program.absoluteFilePath())) return;
        // Only the first executable found is tried; if it fails to start, the message follows.
        break;
      }
    }
  }
  Boxes().Message(
      QCoreApplication::translate("frmAbout", "System Information Is Unavailable At This Time"));
}
