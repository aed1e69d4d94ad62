// The scenery dialog through the real dialog and table: the list of the folders, the preview,
// the stored choice, Apply, Cancel and More, and files that are no pictures.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "PictureFixtures.h"
#include "StandInOpener.h"
#include "WindowTest.h"
#include "app/IniFile.h"
#include "app/Resources.h"
#include "app/SceneryFolders.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "platform/Desktop.h"
#include "windows/Placement.h"
#include "windows/frmMain.h"
#include "windows/frmScenery.h"

namespace {

// The items that every listing starts with, in list order, so these are rows 0 to 5 in the tests
// below and a player's files begin at row 6. Flower is row 1 and Ocean is row 3.
const QStringList kBuiltIn = {"(None)", "Flower", "Galaxy", "Ocean", "Sunset", "Water"};
// The table's label colour after Apply of (None); kBrightGreen is the colour after a picture is
// applied.
const QColor kNavy(0, 0, 128);
const QColor kBrightGreen(0, 255, 0);

// The colour in the middle of a picture, as a name: "red", "blue" or "other".
std::string MiddleColor(const QPixmap& picture) {
  // A null pixmap is answered before toImage is reached, and "none" is what the cases below expect
  // for an empty preview.
  if (picture.isNull()) return "none";
  const QColor c = picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
  // The loose thresholds let a solid red or blue survive JPEG compression; the built-in pictures
  // come out as "other".
  if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return "red";
  if (c.blue() > 200 && c.red() < 60 && c.green() < 60) return "blue";
  return "other";
}

class SceneryTest : public WindowTest {
 protected:
  // Points the per-user data location at a fresh temporary directory, so each test starts with no
  // player's folder, as the first test checks.
  void SetUp() override {
    WindowTest::SetUp();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The folder beside the executable outlives a test, so it is removed here and in TearDown to
    // keep earlier files out of the listings.
    ProgramFolder().removeRecursively();
    // TempDir is given with a trailing slash. The built-in pictures are extracted into this same
    // directory, which BuiltIn(i) names.
    Settings.TempDir = temp.path().toStdString() + "/";
    // Resources 201 to 205 become tbksk1.jpg to tbksk5.jpg; BuiltIn(3) is the file the tests
    // expect to be stored for Ocean.
    for (int i = 1; i <= 5; ++i) ExtractResource(200 + i, QStringLiteral("CUSTOM"), BuiltIn(i));
    // The settings file lives in its own temporary directory; every test reads and writes the key
    // Scenery in section Info there.
    TheIni().SetIniFile(config.filePath(QStringLiteral("BriskFarkle.ini")));
    TheIni().SetIniSection(QStringLiteral("Info"));
  }
  void TearDown() override {
    ProgramFolder().removeRecursively();
    WindowTest::TearDown();
  }
  static QDir ProgramFolder() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/scenery"));
  }
  QString BuiltIn(int i) const { return temp.filePath(QStringLiteral("tbksk%1.jpg").arg(i)); }
  // Puts a file into a scenery folder (the player's unless told), making the folder.
  QString Put(const QString& name, const QByteArray& bytes, QString folder = {}) {
    if (folder.isEmpty()) folder = PlayerSceneryFolder();
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    EXPECT_TRUE(WriteFile(path, bytes)) << path.toStdString();
    return path;
  }
  void Store(const QString& value) {
    // The key is set before every write and read because TheIni() keeps one current key.
    // ASSERT_TRUE in a void helper ends only this helper, not the test.
    TheIni().SetIniKey(QStringLiteral("Scenery"));
    ASSERT_TRUE(TheIni().SetIniValue(value));
  }
  QString Stored() const {
    TheIni().SetIniKey(QStringLiteral("Scenery"));
    return TheIni().GetIniValue();
  }
  std::unique_ptr<frmScenery> Open() {
    // Parented to the main window and held in a unique_ptr, so each loop below destroys the
    // previous dialog when it opens the next.
    auto dialog = std::make_unique<frmScenery>(window.get());
    dialog->show();
    // Lets the showing and the dialog's first selection finish before any check reads the list or
    // the preview.
    Settle();
    return dialog;
  }
  static QStringList Items(const frmScenery& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.List()->count(); ++i) items << dialog.List()->item(i)->text();
    return items;
  }
  // The note over the preview, "" when hidden.
  static QString Note(const frmScenery& dialog) {
    // isVisibleTo the dialog rather than isVisible, so the answer stays meaningful after Apply or
    // Cancel has hidden the dialog itself.
    return dialog.NoSkinLabel()->isVisibleTo(&dialog) ? dialog.NoSkinLabel()->text() : QString();
  }
  QColor LabelColor() const { return window->StatusLabel()->palette().color(QPalette::WindowText); }

  // data stands in for the per-user data location, temp holds the built-in pictures and outside
  // files, and config holds the settings file. All are deleted with the fixture.
  QTemporaryDir data, temp, config;
};

TEST_F(SceneryTest, AMissingOrEmptyFolderGivesTheSixBuiltInItemsAndThePlayersFolderIsMade) {
  ASSERT_FALSE(QFileInfo::exists(PlayerSceneryFolder()));
  // The first Open makes the folder. The second Open then lists it while it is empty, and still
  // only the built-in items appear.
  EXPECT_EQ(Items(*Open()), kBuiltIn);
  EXPECT_TRUE(QFileInfo(PlayerSceneryFolder()).isDir()) << "made at the first opening";
  EXPECT_EQ(Items(*Open()), kBuiltIn) << "empty";
}

TEST_F(SceneryTest, EveryPlainVisibleFileFollowsByItsBaseNameInTheFoldersOrder) {
  Put("beach.jpg", Encode(Filled(40, 50, Qt::red), "jpeg"));
  Put("notes.txt", "not a picture\n");
  Put(".hidden.jpg", Encode(Filled(4, 4, Qt::red), "jpeg"));
  QDir(PlayerSceneryFolder()).mkdir("folder.jpg");
  QStringList expected = kBuiltIn;
  // The expected order comes from the folder's own listing, so no sort order is assumed. The text
  // file counts; the hidden file and the directory do not, which makes 6 + 2 = 8 items.
  for (const QString& name : ListFiles(PlayerSceneryFolder(), "*")) expected << BaseName(name);
  auto dialog = Open();
  EXPECT_EQ(Items(*dialog), expected);
  ASSERT_EQ(Items(*dialog).size(), 8);

  dialog->List()->setCurrentRow(int(Items(*dialog).indexOf("beach")));
  EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), "red");
  EXPECT_EQ(Note(*dialog), "");
  // Selecting a row sets CustomSceneryPath to the file's full path, extension included, though the
  // list shows only the base name.
  EXPECT_EQ(dialog->CustomSceneryPath, PlayerSceneryFolder() + "/beach.jpg");

  dialog->List()->setCurrentRow(int(Items(*dialog).indexOf("notes")));
  EXPECT_TRUE(dialog->Preview()->Picture().isNull());
  EXPECT_EQ(Note(*dialog), "(Not a Picture)");

  dialog->List()->setCurrentRow(0);
  EXPECT_TRUE(dialog->Preview()->Picture().isNull());
  EXPECT_EQ(Note(*dialog), "(No Scenery)");
}

// Both rows resolve to whichever "sea" file the folder lists first, so the expected colour follows
// the name in first rather than the row.
TEST_F(SceneryTest, TwoFilesOfOneBaseNameAreListedTwiceAndBothPreviewTheFirstListed) {
  Put("sea.jpg", Encode(Filled(40, 50, Qt::red), "jpeg"));
  Put("sea.bmp", Encode(Filled(40, 50, Qt::blue), "bmp"));
  const QString first = ListFiles(PlayerSceneryFolder(), "*").first();
  auto dialog = Open();
  EXPECT_EQ(Items(*dialog), kBuiltIn + QStringList({"sea", "sea"}));
  for (int row : {6, 7}) {
    dialog->List()->setCurrentRow(row);
    EXPECT_EQ(dialog->CustomSceneryPath, PlayerSceneryFolder() + "/" + first) << row;
    EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), first == "sea.jpg" ? "red" : "blue");
  }
}

TEST_F(SceneryTest, EachFolderIsListedInTurnAndItsItemsUseTheirOwnFolder) {
  const QString program =
      Put("sea.png", Encode(Filled(40, 50, Qt::red), "png"), ProgramFolder().absolutePath());
  const QString player = Put("sea.png", Encode(Filled(40, 50, Qt::blue), "png"));
  auto dialog = Open();
  EXPECT_EQ(Items(*dialog), kBuiltIn + QStringList({"sea", "sea"}));
  dialog->List()->setCurrentRow(6);
  EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), "red") << "the program's folder first";
  dialog->List()->setCurrentRow(7);
  EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), "blue");
  dialog->ApplyButton()->click();
  EXPECT_EQ(Stored(), player);
}

TEST_F(SceneryTest, AStoredPlayersFlowerIsFoundAsTheBuiltInFlower) {
  // The stored path is the player's Flower.jpg. Matching by base name selects the built-in Flower
  // at row 1, and the preview is the built-in picture rather than the red file.
  Store(Put("Flower.jpg", Encode(Filled(40, 50, Qt::red), "jpeg")));
  auto dialog = Open();
  EXPECT_EQ(dialog->List()->currentRow(), 1);
  EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), "other") << "the built-in picture";
  EXPECT_EQ(Note(*dialog), "");
}

TEST_F(SceneryTest, TheStoredChoiceIsSelectedByItsBaseName) {
  Put("beach.png", Encode(Filled(40, 50, Qt::red), "png"));
  const QString outside = temp.filePath("elsewhere.png");
  ASSERT_TRUE(WriteFile(outside, Encode(Filled(40, 50, Qt::blue), "png")));
  struct Case {
    QString stored;
    int row;
    std::string middle;
    QString note;
  };
  // In the last two cases no item's base name matches. "/gone/BEACH.png" differs from "beach" only
  // in case and has no file, so nothing is shown and the note appears. The outside file exists, so
  // its blue picture is previewed while row 0 stays selected and the note is hidden.
  const Case cases[] = {
      {"(None)", 0, "none", "(No Scenery)"},
      // A built-in picture of another user's run: the file is gone, the name still selects it.
      {"/tmp/someone-else/tbksk3.jpg", 3, "other", ""},
      {BuiltIn(5), 5, "other", ""},
      {PlayerSceneryFolder() + "/beach.png", 6, "red", ""},
      {"/gone/BEACH.png", 0, "none", "(No Scenery)"},  // case matters; nothing to preview
      {outside, 0, "blue", ""},  // (None) stays selected under the stored picture's preview
  };
  for (const Case& c : cases) {
    Store(c.stored);
    // Every case opens a fresh dialog, so the stored value is read again each time.
    auto dialog = Open();
    EXPECT_EQ(dialog->List()->currentRow(), c.row) << c.stored.toStdString();
    EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), c.middle) << c.stored.toStdString();
    EXPECT_EQ(Note(*dialog), c.note) << c.stored.toStdString();
  }
}

TEST_F(SceneryTest, ApplyOfNoneClearsTheBackgroundTurnsTheLabelsNavyAndStoresNone) {
  // A background is set first so that Apply of (None) has something to clear.
  ASSERT_TRUE(window->SetBackground(BuiltIn(5)));
  auto dialog = Open();
  dialog->List()->setCurrentRow(0);
  dialog->ApplyButton()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(window->Background().isNull());
  EXPECT_EQ(LabelColor(), kNavy);
  EXPECT_EQ(Stored(), "(None)");
}

TEST_F(SceneryTest, ApplyOfAPictureShowsItTurnsTheLabelsGreenAndStoresItsFullPath) {
  const QString beach = Put("beach.png", Encode(Filled(400, 500, Qt::red), "png"));
  // The background is cleared and the labels made navy first, so that the green colour and the
  // picture can only come from Apply.
  window->ClearBackground();
  window->SetTableLabelColor(kNavy);
  struct Case {
    QString item;
    QString stored;
  };
  for (const Case& c : {Case{"Ocean", BuiltIn(3)}, Case{"beach", beach}}) {
    auto dialog = Open();
    dialog->List()->setCurrentRow(int(Items(*dialog).indexOf(c.item)));
    dialog->ApplyButton()->click();
    EXPECT_FALSE(dialog->isVisible()) << c.item.toStdString();
    EXPECT_FALSE(window->Background().isNull());
    // The 400 × 500 picture ends up exactly BackgroundPixelSize, so the stored file is decoded to
    // the window's size rather than kept at its own.
    EXPECT_EQ(window->Background().size(), window->BackgroundPixelSize()) << "decoded to fit";
    EXPECT_EQ(LabelColor(), kBrightGreen);
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_TRUE(window->SetBackground(Stored())) << "the next start can show it";
  }
  // The loop ends with the player's red beach, so the background's middle is red.
  EXPECT_EQ(MiddleColor(window->Background()), "red");
}

TEST_F(SceneryTest, ApplyOfAFileThatCannotBeShownSaysWhyStoresNothingAndStaysOpen) {
  struct Case {
    const char* name;
    QByteArray bytes;
    PictureRead::Problem problem;
    QSize size;
  };
  const QByteArray jpeg = Encode(Speckled(200), "jpeg");
  // A text file is not a picture, and a JPEG cut to two thirds is damaged. The PNG only claims
  // 50000 × 50000 in its header, and only that case passes a size for the message. The JPEG with
  // extra passes is refused as too slow.
  const Case cases[] = {
      {"notes.txt", "just words\n", PictureRead::Problem::NotAPicture, {}},
      {"cut.jpg", jpeg.left(jpeg.size() * 2 / 3), PictureRead::Problem::Damaged, {}},
      {"huge.png", PngClaiming(50000, 50000), PictureRead::Problem::TooLarge, {50000, 50000}},
      {"passes.jpg", JpegWithExtraPasses(1000, 4000), PictureRead::Problem::TooSlow, {}},
  };
  Store("(None)");
  for (const Case& c : cases) {
    // The folder is emptied each round, so the one file always sits at row 6 after the six
    // built-in items.
    QDir(PlayerSceneryFolder()).removeRecursively();
    Put(c.name, c.bytes);
    auto dialog = Open();
    // Cleared after Open, so the single box counted is the one Apply shows.
    boxes.shown.clear();
    dialog->List()->setCurrentRow(6);
    EXPECT_EQ(Note(*dialog), frmScenery::NoteFor(c.problem)) << c.name;
    dialog->ApplyButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
    EXPECT_EQ(boxes.shown[0].text, frmScenery::ApplyProblemText(c.problem, c.name, c.size));
    EXPECT_TRUE(dialog->isVisible()) << c.name;
    EXPECT_EQ(Stored(), "(None)") << c.name;
    EXPECT_TRUE(window->Background().isNull()) << c.name;
  }
  EXPECT_TRUE(
      frmScenery::ApplyProblemText(PictureRead::Problem::TooLarge, "huge.png", {50000, 50000})
          .contains("50000 \u00d7 50000"));
}

TEST_F(SceneryTest, AFileNameWithALineBreakIsNeverStored) {
  Store("(None)");
  // The picture itself is fine and previews red. Only its name is refused by Apply.
  Put("two\nlines.png", Encode(Filled(40, 50, Qt::red), "png"));
  auto dialog = Open();
  dialog->List()->setCurrentRow(6);
  EXPECT_EQ(MiddleColor(dialog->Preview()->Picture()), "red");
  dialog->ApplyButton()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains("line break"));
  EXPECT_EQ(Stored(), "(None)");
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SceneryTest, ApplyWhoseSaveFailsShowsThePictureAndSaysItWasNotSaved) {
  // The settings file's directory does not exist, so saving fails. Unlike an unreadable picture,
  // the dialog still closes and the background is still shown.
  TheIni().SetIniFile(config.filePath("missing/BriskFarkle.ini"));
  window->ClearBackground();
  auto dialog = Open();
  dialog->List()->setCurrentRow(2);
  dialog->ApplyButton()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("Your settings could not be saved.\n\n"));
  EXPECT_FALSE(window->Background().isNull());
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SceneryTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  Store(BuiltIn(5));
  ASSERT_TRUE(window->SetBackground(BuiltIn(5)));
  const QImage before = window->Background().toImage();
  const std::vector<std::function<void(frmScenery&)>> leave = {
      [](frmScenery& d) { d.CancelButton()->click(); },
      [](frmScenery& d) { QTest::keyClick(d.List(), Qt::Key_Escape); },
      [](frmScenery& d) { d.close(); },
  };
  for (const auto& how : leave) {
    auto dialog = Open();
    // (None) is selected before leaving, so any leak of the choice would clear the background or
    // store "(None)".
    dialog->List()->setCurrentRow(0);
    how(*dialog);
    Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Stored(), BuiltIn(5));
    EXPECT_EQ(window->Background().toImage(), before);
    // Green is the colour a shown picture gives the labels, and it must survive leaving the
    // dialog.
    EXPECT_EQ(LabelColor(), kBrightGreen);
  }
}

TEST_F(SceneryTest, EnterApplies) {
  auto dialog = Open();
  dialog->List()->setCurrentRow(0);
  // The dialog is made the active window and the list takes the focus, so the Return key press is
  // delivered as in real use.
  QApplication::setActiveWindow(dialog.get());
  dialog->List()->setFocus();
  QTest::keyClick(dialog->List(), Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Stored(), "(None)");
}

TEST_F(SceneryTest, MoreTellsWhereThePlayersOwnPicturesGoAndOffersToOpenThatFolder) {
  auto dialog = Open();
  dialog->MoreButton()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  const FakeBoxes::Box& box = boxes.shown[0];
  EXPECT_EQ(box.kind, FakeBoxes::Kind::MessageWithButton);
  EXPECT_EQ(box.answer, "Open Folder");
  // The text must be exactly two paragraphs separated by one blank line: the folder's path first,
  // then the fixed advice.
  const QStringList paragraphs = box.text.split("\n\n");
  ASSERT_EQ(paragraphs.size(), 2);
  EXPECT_TRUE(paragraphs[0].contains(PlayerSceneryFolder()));
  EXPECT_EQ(paragraphs[1],
            "You can make your own background scenes too!  To learn how, take a look at "
            "\"Frequently Asked Questions\" in Tarnwick Farkle's Help File (click on Help | Help "
            "from the main window.)");
  EXPECT_TRUE(dialog->isVisible());
}

// Open Folder runs the opener and tells the player, without stopping anything, when it did not
// open the folder; an opener that opened it is not heard of.
TEST_F(SceneryTest, OpenFolderSaysWhenTheOpenerFailsOrCannotStartAndNamesTheFolder) {
  const struct {
    const char* opener;  // "" for none at all
    const char* says;    // "" for nothing
  } rows[] = {
      {"exit 3", "The program for opening folders (xdg-open) failed (exit status 3)."},
      {"", "No program for opening folders (xdg-open) could be started."},
      {"kill -KILL $$", "The program for opening folders (xdg-open) stopped before it was done."},
      {"exit 0", ""},
  };
  for (const auto& row : rows) {
    StandInOpener opener;
    if (*row.opener) opener.Install(row.opener);
    boxes.shown.clear();
    // The fake box answers the More box with its Open Folder button.
    boxes.yes = {true};  // Open Folder
    auto dialog = Open();
    // The folder is removed after Open, so the check below shows that Open Folder makes it again
    // before running the opener.
    QDir(PlayerSceneryFolder()).removeRecursively();
    dialog->MoreButton()->click();
    // The opener runs on its own. Waiting until it is gone and then settling lets its answer, and
    // any box it leads to, arrive before the checks.
    ASSERT_TRUE(StandInOpener::WaitUntilGone());
    Settle();
    EXPECT_TRUE(QFileInfo(PlayerSceneryFolder()).isDir()) << "made for the opener";
    if (*row.opener) {
      EXPECT_EQ(opener.Calls().join('|').toStdString(), "1|" + PlayerSceneryFolder().toStdString());
    }
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, FakeBoxes::Kind::MessageWithButton);
    if (!*row.says) {
      EXPECT_EQ(boxes.shown.size(), 1u) << "an opener that opened the folder is not heard of";
      continue;
    }
    ASSERT_EQ(boxes.shown.size(), 2u) << row.opener;
    const FakeBoxes::Box& box = boxes.shown[1];
    EXPECT_EQ(box.kind, FakeBoxes::Kind::Notice) << "a box that does not stop the game";
    EXPECT_EQ(box.title, "Open Folder");
    // The path is shown with native separators between the reason and the advice.
    EXPECT_EQ(box.text, "Your scenery folder could not be opened:\n" +
                            QDir::toNativeSeparators(PlayerSceneryFolder()) + "\n\n" + row.says +
                            "  Open it with your file manager; you can copy its name from here.");
  }
}

// The boxes as the player has them: the folder's path in More... can be selected and copied, and
// the failure is told in a box over the Scenery dialog that takes clicks while the dialog waits,
// stays when it closes, and leaves the table playing.
TEST_F(SceneryTest, TheFolderCanBeCopiedAndTheFailureBoxLeavesTheTablePlaying) {
  // Real message boxes are used, because selection, modality and clicks can only be tested on
  // them.
  SetBoxes(nullptr);  // the real boxes
  StandInOpener opener;
  opener.Install("exit 3");
  StartGame(2);
  const auto label = [](QMessageBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  };
  const auto shownBox = [](const QString& title) -> QMessageBox* {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->isVisible() && box->windowTitle() == title) return box;
    }
    return nullptr;
  };
  // A click as the window system delivers it, which a window blocked by a modal one never gets.
  const auto systemClick = [](QWidget* widget) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
  };
  QString selected;
  Qt::TextInteractionFlags moreFlags, noticeFlags;
  bool noticeModal = true, noticeTookTheClick = false;
  QPointer<QMessageBox> notice;
  // The handler arms the More box handler, then clicks More. The More handler selects all of the
  // label's text with Ctrl+A, then presses Open Folder.
  WhenShown<frmScenery>([&](frmScenery* dialog) {
    WhenShown<QMessageBox>([&](QMessageBox* more) {
      QLabel* text = label(more);
      moreFlags = text->textInteractionFlags();
      text->setFocus();
      QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
      selected = text->selectedText();
      for (QPushButton* b : more->findChildren<QPushButton*>())
        if (b->text() == "Open Folder") b->click();
    });
    dialog->MoreButton()->click();
    // The More box has closed; the opener's answer comes while the dialog still waits.
    const QDeadlineTimer enough(30000);
    PollForWidget([&, dialog, enough] {
      notice = shownBox("Open Folder");
      if (!notice && enough.hasExpired()) dialog->CancelButton()->click();
      if (!notice) return enough.hasExpired();
      // Both the modal flag and the window modality are checked, since either one would block the
      // table.
      noticeModal = notice->isModal() || notice->windowModality() != Qt::NonModal;
      noticeFlags = label(notice)->textInteractionFlags();
      // A box blocked by the waiting dialog would never get this click; it goes to the text,
      // which takes the focus, so that the box stays up for what follows.
      systemClick(label(notice));
      noticeTookTheClick = QApplication::focusWidget() == label(notice);
      // Closing the dialog while the notice is up lets the test check that the notice outlives it.
      dialog->CancelButton()->click();
      return true;
    });
  });
  window->cmdSkins_Click();
  Settle();

  EXPECT_TRUE(moreFlags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
  EXPECT_TRUE(selected.contains(QDir::toNativeSeparators(PlayerSceneryFolder())))
      << selected.toStdString();
  ASSERT_TRUE(notice) << "no box said that the folder did not open";
  EXPECT_FALSE(noticeModal);
  EXPECT_TRUE(noticeFlags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
  EXPECT_TRUE(noticeTookTheClick) << "the box took no click while the Scenery dialog waited";
  EXPECT_TRUE(label(notice)->text().contains(QDir::toNativeSeparators(PlayerSceneryFolder())));
  EXPECT_TRUE(notice->isVisible()) << "it stays when the Scenery dialog closes";

  // The table plays on under it: Roll Dice takes a click, and so does the box's OK.
  random.PushRoll({2, 3, 4, 6, 6, 1});
  systemClick(window->RollButton());
  Settle();
  EXPECT_EQ(GameState.Actions, "s") << "the table took no click while the box was up";
  // QPointer becomes null if the box is deleted, so a closed box passes whether it was hidden or
  // destroyed.
  systemClick(notice->button(QMessageBox::Ok));
  Settle();
  EXPECT_TRUE(!notice || !notice->isVisible());
}

TEST_F(SceneryTest, OpensLevelWithTheTableAndCentredOverIt) {
  auto dialog = Open();
  const QRect t = Placement::OuterFrame(window.get());
  const QRect d = Placement::OuterFrame(dialog.get());
  EXPECT_EQ(d.top(), t.top());
  // Centred on the table: a table 800 wide at left 100 and a dialog 600 wide give a left of 100 −
  // (600 − 800) / 2 = 200.
  EXPECT_EQ(d.left(), t.left() - (d.width() - t.width()) / 2);
}

TEST_F(SceneryTest, TheSceneryButtonAndTheGameMenuOpenTheDialog) {
  int opened = 0;
  auto cancelWhenShown = [&] {
    WhenShown<frmScenery>([&](frmScenery* d) {
      ++opened;
      d->CancelButton()->click();
    });
  };
  // The handler is armed again before each way of opening, so the count of 2 shows that both the
  // button and the menu opened the dialog.
  cancelWhenShown();
  window->SceneryButton()->click();
  cancelWhenShown();
  MenuItem(window.get(), "&Scenery...")->trigger();
  EXPECT_EQ(opened, 2);
}

}  // namespace
