/*
 * Builds the Game Options dialog, which shows the dice colour list above a six-die preview tray,
 * the computer speed and sound radio groups and the sort and mark check boxes. The first show runs
 * Form_Activate, which copies the current Settings into the controls. Changing the colour list
 * repaints the preview through cboDiceColor_Click. Choices reads the controls into an
 * OptionChoices value, which Done passes to ApplyOptions and Make Default to SaveOptions. An
 * application-wide event filter sees every key release, maps it through KeyActionOf and sends a
 * Restore command to Form_KeyUp; that resets only the controls, never Settings.
 */
#include "windows/frmOptions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "app/SaveFailure.h"
#include "app/SettingsFile.h"
#include "assets/Catalogue.h"
#include "engine/Pacing.h"
#include "engine/Seams.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "windows/Accessibility.h"
#include "windows/ControlNames.h"
#include "windows/DiePicture.h"
#include "windows/GrowToFit.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"
#include "windows/WrappingButton.h"
#include "windows/frmMain.h"

frmOptions::frmOptions(frmMain* table)
    : QDialog(table, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      table_(table) {
  setWindowTitle(QCoreApplication::translate("frmOptions", " Game Options"));
  // The frames, options, check boxes and buttons use the bold font; the list and labels keep the
  // plain one.
  const QFont plain = Look::Sans(8.25, false);
  const QFont bold = Look::Sans(8.25);
  setFont(plain);

  auto* Label1 = new QLabel(QCoreApplication::translate("frmOptions", "Dice Color:"), this);
  Twips::Place(Label1, 120, 120, 1215, 255);
  cboDiceColor_ = new QComboBox(this);
  Twips::Place(cboDiceColor_, 120, 360, 1095, 315);
  // The sets' names, for the translators: the list maps rows to sets by index.
  [[maybe_unused]] static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("frmOptions", "Blue"),   QT_TRANSLATE_NOOP("frmOptions", "Red"),
      QT_TRANSLATE_NOOP("frmOptions", "Purple"), QT_TRANSLATE_NOOP("frmOptions", "Gray"),
      QT_TRANSLATE_NOOP("frmOptions", "Black"),  QT_TRANSLATE_NOOP("frmOptions", "Green"),
      QT_TRANSLATE_NOOP("frmOptions", "Digi-1"), QT_TRANSLATE_NOOP("frmOptions", "Digi-2")};
  // The rows follow the order of kDieSets, and SelectedSet and Form_Activate both rely on row
  // index equalling set index.
  for (const Assets::DieSet& set : Assets::kDieSets)
    cboDiceColor_->addItem(QCoreApplication::translate("frmOptions", set.name));
  // Adding the first item makes row 0 current; this clears it before the signal is connected, so
  // no preview is drawn until Form_Activate loads the stored set.
  cboDiceColor_->setCurrentIndex(-1);
  // currentIndexChanged also fires on programmatic changes, so Form_Activate and Form_KeyUp redraw
  // the preview just by setting the row.
  connect(cboDiceColor_, &QComboBox::currentIndexChanged, this, [this] { cboDiceColor_Click(); });
  Accessibility::Describe(cboDiceColor_, QCoreApplication::translate("frmOptions", "Dice Color"));
  Accessibility::Label(Label1, cboDiceColor_);
  Accessibility::MakeReadable(cboDiceColor_);

  picTray1_ = new QWidget(this);
  Twips::Place(picTray1_, 1440, 120, 3645, 630);
  picTray1_->setAutoFillBackground(true);
  QPalette trayPalette = picTray1_->palette();
  trayPalette.setColor(QPalette::Window, Look::kDarkGreen);
  picTray1_->setPalette(trayPalette);
  for (int i = 0; i < 6; ++i) {
    Picture1_[i] = new DiePicture(i, picTray1_);
    // Dice are spaced 600 twips apart, so die 5 sits at 60 + 3000 = 3060.
    Twips::Place(Picture1_[i], 60 + 600 * i, 45, 495, 615);
    Picture1_[i]->SetBackColor(Look::kDarkGreen);
    Accessibility::Describe(Picture1_[i],
                            QCoreApplication::translate("frmOptions", "Preview, die %1: %2")
                                .arg(i + 1)
                                .arg(Spoken::FaceWord(i + 1)));
  }
  Accessibility::Describe(picTray1_,
                          QCoreApplication::translate("frmOptions", "Preview of the dice"));

  // Builds one bold group box; the title is translated here, so callers pass the untranslated
  // text.
  auto frame = [this, &bold](const char* title, int l, int t, int w, int h) {
    auto* f = new QGroupBox(QCoreApplication::translate("frmOptions", title), this);
    Twips::Place(f, l, t, w, h);
    f->setFont(bold);
    return f;
  };
  // Builds one bold radio button at a fixed left edge inside its frame; only the top varies.
  auto option = [&bold](QWidget* parent, const char* text, int top) {
    auto* o = new QRadioButton(QCoreApplication::translate("frmOptions", text), parent);
    Twips::Place(o, 120, top, 1335, 255);
    o->setFont(bold);
    return o;
  };
  QGroupBox* Frame1 =
      frame(QT_TRANSLATE_NOOP("frmOptions", "Computer Speed:"), 120, 960, 1695, 1095);
  // The button index is the speed choice itself: SelectedSpeed returns it and Form_Activate checks
  // optComputerSpeed_[Pacing::SpeedChoice(...)].
  optComputerSpeed_[0] = option(Frame1, QT_TRANSLATE_NOOP("frmOptions", "Normal"), 265);
  optComputerSpeed_[1] = option(Frame1, QT_TRANSLATE_NOOP("frmOptions", "Fast"), 515);
  optComputerSpeed_[2] = option(Frame1, QT_TRANSLATE_NOOP("frmOptions", "Ridiculous"), 765);

  QGroupBox* Frame4 = frame(QT_TRANSLATE_NOOP("frmOptions", "Misc:"), 2040, 960, 3015, 855);
  chkSortDice_ =
      new QCheckBox(QCoreApplication::translate("frmOptions", "Sort Dice Ascending"), Frame4);
  Twips::Place(chkSortDice_, 120, 240, 2775, 255);
  chkMarkScorers_ =
      new QCheckBox(QCoreApplication::translate("frmOptions", "Mark \"Scoring\" Dice"), Frame4);
  Twips::Place(chkMarkScorers_, 120, 480, 2655, 255);
  for (QCheckBox* c : {chkSortDice_, chkMarkScorers_}) c->setFont(bold);

  auto* Label2 = new QLabel(
      QCoreApplication::translate("frmOptions", "(\"Backspace\" = Restore Original Settings)"),
      this);
  // 60 twips wider than drawn, about the same centre: the substitute face is a little wider
  // than the design face and would clip the parentheses.
  Twips::Place(Label2, 2010, 1968, 3075, 255);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // "On" stands above "Off".
  QGroupBox* Frame3 =
      frame(QT_TRANSLATE_NOOP("frmOptions", "Sound Effects:"), 120, 2160, 1695, 855);
  // Index 0 means sound off: Form_Activate checks [0] when Settings.SoundOff is set, and Choices
  // reads soundOff from [0].
  optSound_[1] = option(Frame3, QT_TRANSLATE_NOOP("frmOptions", "On"), 265);
  optSound_[0] = option(Frame3, QT_TRANSLATE_NOOP("frmOptions", "Off"), 505);

  // All three buttons share one row and one size, differing only in their left edge.
  auto button = [this, &bold](QPushButton* b, int left) {
    Twips::Place(b, left, 2400, 855, 495);
    b->setFont(bold);
    return b;
  };
  cmdDone_ = button(new QPushButton(QCoreApplication::translate("frmOptions", "Done"), this), 2040);
  cmdCancel_ =
      button(new QPushButton(QCoreApplication::translate("frmOptions", "Cancel"), this), 3120);
  // The caption starts with a space, so the accessible name below uses the trimmed text.
  cmdMakeDefault_ = button(
      new WrappingButton(QCoreApplication::translate("frmOptions", " Make Default"), this), 4200);
  ControlNames::Name({{cboDiceColor_, "cboDiceColor"},
                      {picTray1_, "picTray1"},
                      {chkSortDice_, "chkSortDice"},
                      {chkMarkScorers_, "chkMarkScorers"},
                      {cmdDone_, "cmdDone"},
                      {cmdCancel_, "cmdCancel"},
                      {cmdMakeDefault_, "cmdMakeDefault"}});
  ControlNames::NameRow(Picture1_, "Picture1");
  ControlNames::NameRow(optComputerSpeed_, "optComputerSpeed");
  ControlNames::NameRow(optSound_, "optSound");
  // Done is the default button for Enter; Escape is swallowed in keyPressEvent.
  cmdDone_->setDefault(true);
  Accessibility::Describe(cmdDone_, cmdDone_->text(),
                          QCoreApplication::translate(
                              "frmOptions", "Uses these choices from now on, until the game ends"));
  Accessibility::Describe(cmdCancel_, cmdCancel_->text(),
                          QCoreApplication::translate("frmOptions", "Forgets these choices"));
  Accessibility::Describe(
      cmdMakeDefault_, cmdMakeDefault_->text().trimmed(),
      QCoreApplication::translate("frmOptions", "Keeps these choices for the next start"));
  connect(cmdDone_, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdMakeDefault_, &QPushButton::clicked, this, [this] { cmdMakeDefault_Click(); });

  setFixedSize(Twips::ToPixels(5190), Twips::ToPixels(3180));
  // Key preview: the dialog sees Backspace whichever of its controls has the focus.
  qApp->installEventFilter(this);
  GrowToFit(this);  // a longer translation widens its control within the window
}

// Undoes the application-wide filter installed in the constructor.
frmOptions::~frmOptions() { qApp->removeEventFilter(this); }

void frmOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Controls are loaded from Settings only on the first show; later shows keep whatever the
  // controls held when the dialog was last closed.
  if (!activated_) {
    activated_ = true;
    Form_Activate();
  }
}

void frmOptions::Form_Activate() {
  if (table_) Placement::TopFromTable(this, table_, 350);
  repaint();
  // SpeedChoice gives -1 for a speed that matches no choice; no option is checked then, and
  // Choices leaves computerSpeed at its default.
  if (const int speed = Pacing::SpeedChoice(Settings.ComputerSpeed); speed >= 0)
    optComputerSpeed_[speed]->setChecked(true);
  optSound_[Settings.SoundOff ? 0 : 1]->setChecked(true);
  chkSortDice_->setChecked(Settings.SortDice);
  chkMarkScorers_->setChecked(Settings.MarkScorers);
  // The pointer difference is the set's row: the third set in kDieSets gives row 2. Setting the
  // row redraws the preview; an unknown base leaves the list as it was.
  if (const Assets::DieSet* set = Assets::DieSetWithBase(Settings.DieColorBase))
    cboDiceColor_->setCurrentIndex(int(set - Assets::kDieSets));
}

const Assets::DieSet* frmOptions::SelectedSet() const {
  const int i = cboDiceColor_->currentIndex();
  // -1 (no row) or any row past kDieSetCount gives null.
  return i >= 0 && i < Assets::kDieSetCount ? &Assets::kDieSets[i] : nullptr;
}

int frmOptions::SelectedSpeed() const {
  // The first checked option wins; -1 when none is checked.
  for (int i = 0; i < Pacing::kSpeedChoices; ++i)
    if (optComputerSpeed_[i]->isChecked()) return i;
  return -1;
}

void frmOptions::cboDiceColor_Click() {
  const Assets::DieSet* set = SelectedSet();
  if (!set) return;
  const QColor tray = Look::Color(set->tray);
  QPalette pal = picTray1_->palette();
  pal.setColor(QPalette::Window, tray);
  picTray1_->setPalette(pal);
  Accessibility::Redescribe(picTray1_,
                            QCoreApplication::translate("frmOptions", "The %1 dice")
                                .arg(QCoreApplication::translate("frmOptions", set->name)));
  for (int i = 0; i < 6; ++i) {
    Picture1_[i]->SetBackColor(tray);
    // Die i shows face i + 1 of the set, so a set whose base is 100 shows bitmaps 101 to 106.
    Picture1_[i]->SetBitmap(set->base + i + 1);
  }
}

void frmOptions::Form_KeyUp(const KeyAction& action) {
  // Only the Restore command has an effect here.
  if (action.command != KeyCommand::Restore) return;
  // This runs cboDiceColor_Click when the row changes; the loop below redraws the dice anyway, so
  // the animation plays even when the factory set was already chosen.
  cboDiceColor_->setCurrentIndex(Assets::kFactoryDieSet);
  // The blue dice come back one after the other.
  const int base = Assets::kDieSets[Assets::kFactoryDieSet].base;
  // All six dice are blanked first so that they reappear one at a time.
  for (DiePicture* die : Picture1_) die->SetBitmap(0);
  for (int i = 0; i < 6; ++i) {
    Picture1_[i]->SetBitmap(base + i + 1);
    TheHost().Pause(Pacing::kRestoreDie);
  }
  // Factory choices are Normal speed, sound on, no sorting and no marking. Only the controls
  // change; Settings changes only through Done or Make Default.
  optComputerSpeed_[0]->setChecked(true);
  optSound_[1]->setChecked(true);
  chkSortDice_->setChecked(false);
  chkMarkScorers_->setChecked(false);
  Boxes().Message(QCoreApplication::translate("frmOptions", "Original Settings Restored."));
}

OptionChoices frmOptions::Choices() const {
  OptionChoices choices;
  // A field whose control has no selection keeps the default of OptionChoices.
  if (const Assets::DieSet* set = SelectedSet())
    choices.dieColorBase = static_cast<std::int16_t>(set->base);
  if (const int speed = SelectedSpeed(); speed >= 0)
    choices.computerSpeed = static_cast<std::uint8_t>(speed);
  choices.soundOff = optSound_[0]->isChecked();
  choices.sortDice = chkSortDice_->isChecked();
  choices.markScorers = chkMarkScorers_->isChecked();
  return choices;
}

void frmOptions::cmdDone_Click() {
  // The table is updated after ApplyOptions has run, and the marker check reads Settings only
  // after that.
  ApplyOptions(Choices());
  if (const Assets::DieSet* set = SelectedSet(); set && table_)
    table_->SetTrayColor(Look::Color(set->tray));
  if (!Settings.MarkScorers && table_)
    for (int i = 0; i < 6; ++i) table_->AsTable().ShowMarker(i, false);
  accept();
}

void frmOptions::cmdCancel_Click() { reject(); }

void frmOptions::cmdMakeDefault_Click() {
  // A write that fails is told to the player, and the dialog stays open.
  if (const std::optional<QString> failure = SaveOptions(Choices())) {
    Boxes().Message(SaveFailureText(*failure));
    return;
  }
  Boxes().Message(QCoreApplication::translate("frmOptions", "Current Settings Saved."));
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
  // Escape does nothing here; only Done, Cancel and the close box leave the dialog.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    auto* w = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    const KeyAction action =
        KeyActionOf(KeyWindow::Options, key->key(), key->modifiers() & Qt::KeypadModifier);
    // A filter on the whole application sees a release once for each object it passes through;
    // accepting it only at the focus widget of this dialog handles it once. Auto-repeats and keys
    // that map to no command are ignored.
    if (w && w == target && w->window() == this && !key->isAutoRepeat() &&
        action.command != KeyCommand::None) {
      Form_KeyUp(action);
      // Returning true consumes the release so that the focus widget does not also act on it.
      return true;
    }
  }
  // Events that this dialog does not handle go on to the default filtering.
  return QDialog::eventFilter(watched, event);
}
