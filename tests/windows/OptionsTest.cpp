// The options dialog through the real dialog and table: opening, the preview, Backspace, Done,
// Make Default, Cancel and the keys.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "WindowTest.h"
#include "app/IniFile.h"
#include "assets/Catalogue.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "windows/DiePicture.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"
#include "windows/frmOptions.h"

namespace {

// The tray colour that the Purple set is expected to use.
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);

// Reads the colour that a tray's palette gives its window background.
QColor TrayColor(const QWidget* tray) { return tray->palette().color(QPalette::Window); }

class OptionsTest : public WindowTest {
 protected:
  // Points the INI file at the empty temporary folder and its "Info" section, so any Make Default
  // in a test writes only there.
  void SetUp() override {
    WindowTest::SetUp();
    TheIni().SetIniFile(IniPath());
    TheIni().SetIniSection(QStringLiteral("Info"));
  }
  // The file does not exist until something writes it, so an empty IniBytes means nothing was
  // saved.
  QString IniPath() const { return folder.filePath(QStringLiteral("BriskFarkle.ini")); }
  // Returns empty bytes when the file cannot be opened, so "no file" and "empty file" read the
  // same.
  QByteArray IniBytes() const {
    QFile f(IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Replaces the whole file with the given bytes before the dialog opens.
  void WriteIni(const QByteArray& bytes) {
    QFile f(IniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // The dialog as the table's Options button opens it, shown and activated.
  std::unique_ptr<frmOptions> Open() {
    // Settle runs the events that showing the dialog causes, before the test looks at its
    // controls.
    auto dialog = std::make_unique<frmOptions>(window.get());
    dialog->show();
    Settle();
    return dialog;
  }
  // Picks a set by its visible name.
  void ChooseSet(frmOptions& dialog, const char* name) {
    dialog.DiceColorList()->setCurrentText(QString::fromLatin1(name));
  }
  // What the table's trays and its twelve die boxes are coloured.
  std::vector<QColor> TableColors() const {
    // The two trays first, then dice 0–5 and 10–15 in a fixed order, so two calls can be compared
    // as vectors.
    std::vector<QColor> colors{TrayColor(window->Tray(1)), TrayColor(window->Tray(2))};
    for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15})
      colors.push_back(window->Die(i)->BackColor());
    return colors;
  }
  // Makes the control's window active and gives the control focus, so the key reaches the dialog
  // as a player's key would. Settle then lets the dialog act on it.
  void KeyIn(QWidget* w, Qt::Key key) {
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QTest::keyPress(w, key);
    QTest::keyRelease(w, key);
    Settle();
  }
  QTemporaryDir folder;
};

// Each case sets Settings, opens the dialog and checks every control against them. Base 150
// matches no set, so the list shows -1, the preview dice show bitmap 0 and the tray stays green.
// Base 112 selects index 2, shows faces 113–118 and uses a yellow tray.
TEST_F(OptionsTest, OpeningShowsTheCurrentSettingsAndPreviewsTheirSet) {
  struct Case {
    int base;
    bool soundOff, sort, mark;
    int speed;
    int listIndex;  // -1: no set selected
    QColor tray;
  };
  const Case cases[] = {
      {142, true, true, false, 1, 7, kBlack},
      {100, false, false, true, 2, 0, QColor(0, 128, 0)},
      {112, false, true, true, 3, 2, kYellow},
      {150, true, false, false, 0, -1, QColor(0, 128, 0)},
  };
  for (const Case& c : cases) {
    Settings.DieColorBase = static_cast<std::int16_t>(c.base);
    Settings.SoundOff = c.soundOff;
    Settings.SortDice = c.sort;
    Settings.MarkScorers = c.mark;
    Settings.ComputerSpeed = static_cast<std::uint8_t>(c.speed);
    auto dialog = Open();
    const std::string where = "base " + std::to_string(c.base);
    EXPECT_EQ(dialog->DiceColorList()->currentIndex(), c.listIndex) << where;
    // Exactly one of the three speed options is checked: the one whose index equals ComputerSpeed.
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(dialog->SpeedOption(s)->isChecked(), s == c.speed) << where;
    EXPECT_EQ(dialog->SoundOption(0)->isChecked(), c.soundOff) << where;
    EXPECT_EQ(dialog->SoundOption(1)->isChecked(), !c.soundOff) << where;
    EXPECT_EQ(dialog->SortBox()->isChecked(), c.sort) << where;
    EXPECT_EQ(dialog->MarkBox()->isChecked(), c.mark) << where;
    EXPECT_EQ(TrayColor(dialog->PreviewTray()), c.tray) << where;
    for (int i = 0; i < 6; ++i) {
      // A set's six faces are its base plus 1 to 6. Base 100, for example, gives bitmaps 101 to
      // 106.
      EXPECT_EQ(dialog->PreviewDie(i)->Bitmap(), c.listIndex < 0 ? 0 : c.base + i + 1) << where;
      EXPECT_EQ(dialog->PreviewDie(i)->BackColor(), c.tray) << where;
    }
  }
}

TEST_F(OptionsTest, OpensWithItsTopEdge350TwipsBelowTheTables) {
  auto dialog = Open();
  // 350 twips are converted to pixels, and the two outer frames' top edges are compared.
  EXPECT_EQ(Placement::OuterFrame(dialog.get()).top(),
            Placement::OuterFrame(window.get()).top() + Twips::ToPixels(350));
}

TEST_F(OptionsTest, EveryColorSetPreviewsItsSixFacesOnItsTrayColor) {
  auto dialog = Open();
  const auto& sets = Assets::kDieSets;
  // For each set in the catalogue: its name in the list, its tray colour and its six face bitmaps.
  for (int s = 0; s < Assets::kDieSetCount; ++s) {
    dialog->DiceColorList()->setCurrentIndex(s);
    EXPECT_EQ(dialog->DiceColorList()->currentText(), sets[s].name);
    EXPECT_EQ(TrayColor(dialog->PreviewTray()), Look::Color(sets[s].tray)) << sets[s].name;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog->PreviewDie(i)->Bitmap(), sets[s].base + i + 1);
  }
  // Index 2 is Purple, with base 112 and a yellow tray.
  EXPECT_EQ(sets[2].base, 112);
  EXPECT_EQ(Look::Color(sets[2].tray), kYellow) << "Purple dice stand on yellow";
}

// The dialog is made and destroyed inside the inner block, so the last line opens a fresh dialog.
TEST_F(OptionsTest, RedThenCancelChangesNothingAndTheNextOpeningShowsTheCurrentSet) {
  const std::vector<QColor> before = TableColors();
  {
    auto dialog = Open();
    ChooseSet(*dialog, "Red");
    dialog->CancelButton()->click();
    EXPECT_FALSE(dialog->isVisible());
  }
  // Blue, with base 100, is what Settings still holds after Cancel, and it is the set the next
  // opening shows.
  EXPECT_EQ(Settings.DieColorBase, 100);
  EXPECT_EQ(TableColors(), before);
  EXPECT_TRUE(IniBytes().isEmpty());
  EXPECT_EQ(Open()->DiceColorList()->currentText(), "Blue");
}

// Make Default writes Red's base (106) and the four other choices into the INI file but leaves
// Settings alone, so the table keeps its colours and the dialog stays open.
TEST_F(OptionsTest, MakeDefaultSavesForTheNextStartWhileTheGameKeepsItsColors) {
  const std::vector<QColor> before = TableColors();
  auto dialog = Open();
  ChooseSet(*dialog, "Red");
  dialog->MakeDefaultButton()->click();
  EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
  EXPECT_TRUE(Showed("BriskFarkle|Current Settings Saved."));
  dialog->CancelButton()->click();
  EXPECT_EQ(IniBytes(),
            "[Info]\nDieColor=106\nSoundFXOFF=0\nComputerFast=0\nSortDice=0\nMarkScorers=0\n");
  EXPECT_EQ(Settings.DieColorBase, 100);
  EXPECT_EQ(TableColors(), before);
}

// The existing file keeps its CRLF line ends, its comment, its other sections and "[Other]"'s
// DieColor. In "[info]", a match ignoring case, DIECOLOR, SoundFXOFF and MarkScorers keep their
// place and spelling and take new values. True is written as -1. The missing SortDice is added
// after the section's last line. ComputerFast=3 stays, because no speed button was checked.
TEST_F(OptionsTest, MakeDefaultRewritesOnlyItsFiveLinesAndKeepsEveryOtherByte) {
  WriteIni(
      "; my settings\r\n[Other]\r\nDieColor=999\r\n\r\n[info]\r\nscenery=/x/tbksk2.jpg\r\n"
      "DIECOLOR=100\r\nPlayToScore=10000\r\nSoundFXOFF=0\r\nComputerFast=3\r\nMarkScorers=0\r\n"
      "Extra = kept \r\n\r\n[Last]\r\nk=v");
  Settings.ComputerSpeed = 3;  // hand-edited: no speed button is selected
  auto dialog = Open();
  ChooseSet(*dialog, "Purple");
  dialog->SoundOption(0)->setChecked(true);
  dialog->SortBox()->setChecked(true);
  dialog->MarkBox()->setChecked(true);
  dialog->MakeDefaultButton()->click();
  EXPECT_EQ(IniBytes(),
            "; my settings\r\n[Other]\r\nDieColor=999\r\n\r\n[info]\r\nscenery=/x/tbksk2.jpg\r\n"
            "DIECOLOR=112\r\nPlayToScore=10000\r\nSoundFXOFF=-1\r\nComputerFast=3\r\n"
            "MarkScorers=-1\r\nExtra = kept \r\nSortDice=-1\r\n\r\n[Last]\r\nk=v");
  EXPECT_EQ(Settings.DieColorBase, 100) << "Settings are not touched";
  EXPECT_FALSE(Settings.SoundOff);
}

// The INI path points into a folder that does not exist, so writing fails. Exactly one box must
// appear, and it must say why.
TEST_F(OptionsTest, MakeDefaultThatCannotWriteSaysWhyAndNeverThatItSaved) {
  TheIni().SetIniFile(folder.filePath(QStringLiteral("missing/BriskFarkle.ini")));
  auto dialog = Open();
  dialog->MakeDefaultButton()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("Your settings could not be saved.\n\n"))
      << boxes.shown[0].text.toStdString();
  EXPECT_FALSE(Showed("BriskFarkle|Current Settings Saved."));
  EXPECT_TRUE(dialog->isVisible());
}

// Dice 2 and 11 show faces 3 and 5 in Blue (100 + face). After Done with Purple, the trays and die
// boxes turn yellow, but the dice keep their bitmaps until SetDie draws them again, which gives
// 112 + 3 = 115.
TEST_F(OptionsTest, PurpleAndDoneRecolorTheTableButShownDiceKeepTheirFacesUntilRedrawn) {
  window->AsTable().SetDie(2, 3);
  window->AsTable().SetDie(11, 5);
  auto dialog = Open();
  ChooseSet(*dialog, "Purple");
  dialog->DoneButton()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Settings.DieColorBase, 112);
  for (const QColor& c : TableColors()) EXPECT_EQ(c, kYellow);
  EXPECT_EQ(window->Die(2)->Bitmap(), 103) << "still the blue three";
  EXPECT_EQ(window->Die(11)->Bitmap(), 105);
  window->AsTable().SetDie(2, 3);
  EXPECT_EQ(window->Die(2)->Bitmap(), 115) << "drawn again: the purple three";
  EXPECT_TRUE(IniBytes().isEmpty()) << "Done writes nothing";
}

// Digi-1's base is 136; every other control's choice goes into Settings as well.
TEST_F(OptionsTest, DoneTakesEveryChoiceIntoSettings) {
  auto dialog = Open();
  ChooseSet(*dialog, "Digi-1");
  dialog->SpeedOption(2)->setChecked(true);
  dialog->SoundOption(0)->setChecked(true);
  dialog->SortBox()->setChecked(true);
  dialog->MarkBox()->setChecked(true);
  dialog->DoneButton()->click();
  EXPECT_EQ(Settings.DieColorBase, 136);
  EXPECT_EQ(Settings.ComputerSpeed, 2);
  EXPECT_TRUE(Settings.SoundOff);
  EXPECT_TRUE(Settings.SortDice);
  EXPECT_TRUE(Settings.MarkScorers);
}

// At each pause, the hook counts how many preview dice already show the Blue face for their place
// (101 + i). The counts 1 to 6 show that the dice appear one by one, with six pauses of 35. Cancel
// afterwards leaves Settings and the INI file as they were.
TEST_F(OptionsTest, BackspaceRestoresTheFactoryChoicesWithTheBlueDiceAppearingOneByOne) {
  auto dialog = Open();
  ChooseSet(*dialog, "Red");
  dialog->SpeedOption(2)->setChecked(true);
  dialog->SoundOption(0)->setChecked(true);
  dialog->SortBox()->setChecked(true);
  dialog->MarkBox()->setChecked(true);
  std::vector<int> shownAtEachPause;
  // The hook runs at each pause while the Backspace key is handled, and reads the dialog by
  // reference.
  host.onPause = [&] {
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += dialog->PreviewDie(i)->Bitmap() == 101 + i;
    shownAtEachPause.push_back(shown);
  };
  KeyIn(dialog->SortBox(), Qt::Key_Backspace);
  EXPECT_EQ(shownAtEachPause, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Only the timeline's pause entries are compared.
  EXPECT_EQ(timeline.Only({"pause"}), std::vector<std::string>(6, "pause 35"));
  EXPECT_EQ(dialog->DiceColorList()->currentText(), "Blue");
  EXPECT_EQ(TrayColor(dialog->PreviewTray()), QColor(0, 128, 0));
  EXPECT_TRUE(dialog->SpeedOption(0)->isChecked());
  EXPECT_TRUE(dialog->SoundOption(1)->isChecked());
  EXPECT_FALSE(dialog->SortBox()->isChecked());
  EXPECT_FALSE(dialog->MarkBox()->isChecked());
  EXPECT_TRUE(Showed("BriskFarkle|Original Settings Restored."));
  EXPECT_TRUE(dialog->isVisible());

  Settings.SoundOff = true;  // what the game had: Cancel leaves it so
  dialog->CancelButton()->click();
  EXPECT_TRUE(Settings.SoundOff);
  EXPECT_EQ(Settings.DieColorBase, 100);
  EXPECT_TRUE(IniBytes().isEmpty());
}

// Backspace restores Blue from the list, a speed option and the Done button. Delete and R change
// nothing. Three boxes mean one for each Backspace and none for the other keys.
TEST_F(OptionsTest, BackspaceActsFromEveryControlAndOtherKeysDoNothing) {
  auto dialog = Open();
  for (QWidget* control : std::vector<QWidget*>{dialog->DiceColorList(), dialog->SpeedOption(1),
                                                dialog->DoneButton()}) {
    ChooseSet(*dialog, "Green");
    KeyIn(control, Qt::Key_Backspace);
    EXPECT_EQ(dialog->DiceColorList()->currentText(), "Blue") << control->metaObject()->className();
  }
  ChooseSet(*dialog, "Green");
  KeyIn(dialog->SortBox(), Qt::Key_Delete);
  KeyIn(dialog->SortBox(), Qt::Key_R);
  EXPECT_EQ(dialog->DiceColorList()->currentText(), "Green");
  EXPECT_EQ(boxes.shown.size(), 3u) << "one message per Backspace";
}

// A speed of 3 has no button, so none is checked. Make Default then writes 3 back, and Done keeps
// it in Settings.
TEST_F(OptionsTest, AHandEditedSpeedOf3SelectsNoButtonAndSurvivesDoneAndMakeDefault) {
  WriteIni("[Info]\nComputerFast=3\n");
  Settings.ComputerSpeed = 3;
  auto dialog = Open();
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(dialog->SpeedOption(s)->isChecked());
  dialog->MakeDefaultButton()->click();
  EXPECT_TRUE(IniBytes().contains("ComputerFast=3\n"));
  dialog->DoneButton()->click();
  EXPECT_EQ(Settings.ComputerSpeed, 3);
}

// Unticking the box hides markers 0 and 3 as soon as Done is pressed. Ticking it again shows no
// marker until a later roll marks the scorers.
TEST_F(OptionsTest, UntickingTheMarksHidesThemAtOnceTickingShowsNoneUntilTheNextRoll) {
  StartGame(2);
  Settings.MarkScorers = true;
  for (int i : {0, 3}) window->AsTable().ShowMarker(i, true);
  auto dialog = Open();
  dialog->MarkBox()->setChecked(false);
  dialog->DoneButton()->click();
  EXPECT_FALSE(Settings.MarkScorers);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(window->Marker(i)->isVisible()) << i;

  auto again = Open();
  again->MarkBox()->setChecked(true);
  again->DoneButton()->click();
  EXPECT_TRUE(Settings.MarkScorers);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(window->Marker(i)->isVisible()) << i;
}

// Escape leaves the dialog open and Settings unchanged. Return closes it as accepted and takes
// Black's base, 124.
TEST_F(OptionsTest, EnterPressesDoneAndEscapeDoesNothing) {
  auto dialog = Open();
  ChooseSet(*dialog, "Black");
  KeyIn(dialog->DiceColorList(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Settings.DieColorBase, 100);
  KeyIn(dialog->DiceColorList(), Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Settings.DieColorBase, 124);
}

TEST_F(OptionsTest, TheOptionsButtonAndTheGameMenuOpenTheDialog) {
  int opened = 0;
  // The handler is set again before each opening, once for the button and once for the menu item,
  // so both openings are counted and cancelled.
  auto cancelWhenShown = [&] {
    WhenShown<frmOptions>([&](frmOptions* d) {
      ++opened;
      d->CancelButton()->click();
    });
  };
  cancelWhenShown();
  window->OptionsButton()->click();
  cancelWhenShown();
  MenuItem(window.get(), "&Options...")->trigger();
  EXPECT_EQ(opened, 2);
}

}  // namespace
