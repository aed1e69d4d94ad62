// Every fixed text of the windows fits its control in the font actually used.
#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include "Fit.h"
#include "RecordFixtures.h"
#include "WindowTest.h"
#include "engine/GameState.h"
#include "record/GameRecorder.h"
#include "windows/WrappingButton.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"
#include "windows/frmStatistics.h"

namespace {

// Every text the status line shows, the longest marquee step and the "(Undo)" texts included.
const char* const kStatusTexts[] = {"Press \"F2\" to start a game.",
                                    "Rolling...",
                                    "Select Dice.",
                                    "Select Dice or Pass Dice.",
                                    "All dice score - You must roll.",
                                    "Roll the dice.",
                                    "Roll or pass the dice.",
                                    "Select dice or roll.",
                                    "Roll, select, or pass the dice.",
                                    "Roll the dice. (Undo)",
                                    "Select Dice. (Undo)",
                                    "Pass The Dice. (Undo)",
                                    "Select Dice or Pass Dice. (Undo)",
                                    "Roll or pass the dice. (Undo)",
                                    "Select dice or roll. (Undo)",
                                    "Roll, select, or pass the dice. (Undo)",
                                    "FARKLE !!!",
                                    "FARKLE - Passing the dic",
                                    "FARKLE - Passing the dice",
                                    "FARKLE - Passing the dice.",
                                    "(Last Roll)"};

}  // namespace

class FitTest : public WindowTest {};

// QFontInfo reports the family actually resolved, not the one requested, so this checks that the
// substitutes are in use; the other measurements depend on these families.
TEST_F(FitTest, TheDesignFacesAreReplacedByTheirMetricCompatibleFonts) {
  EXPECT_EQ(QFontInfo(window->StatusLabel()->font()).family(), "Liberation Sans");
  frmScorePad pad(window.get());
  EXPECT_EQ(QFontInfo(pad.GoalLabel()->font()).family(), "Comic Neue");
}

TEST_F(FitTest, EveryStatusTextFitsTheStatusLine) {
  // Each text is measured against the status label without being set on it; Overflows reads only
  // the label's font, size and wrap setting.
  for (const char* text : kStatusTexts) {
    const QString problem = Overflows(window->StatusLabel(), QString::fromLatin1(text));
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  }
}

TEST_F(FitTest, EveryCaptionAndLabelOfEveryWindowFits) {
  // The seat name "Player8" is set before the check, so the player caption is measured with its
  // longest name.
  window->AsTable().SetPlayerText("Player8");
  ExpectAllFit(window.get());
  // Menu titles are not measured, only required to be nonempty.
  for (QAction* a : window->menuBar()->actions()) {
    EXPECT_FALSE(a->text().isEmpty());
  }
  frmNewGame dialog(window.get());
  // Option 7 means eight players, so every row is shown and measured.
  dialog.NumPlayersOption(7)->click();
  ExpectAllFit(&dialog);
  // The five-digit goal is set before the pad is activated, so the goal label is measured with its
  // longer text.
  GameState.GoalScore = 10000;
  frmScorePad pad(window.get());
  pad.Form_Activate();
  ExpectAllFit(&pad);
  frmCongrats winner(window.get());
  ExpectAllFit(&winner);
  frmAbout about(window.get());
  ExpectAllFit(&about);
  frmOptions options(window.get());
  ExpectAllFit(&options);
  frmScenery scenery(window.get());
  ExpectAllFit(&scenery);
}

TEST_F(FitTest, EveryTextOfTheStatisticsWindowFitsOnEachPage) {
  TempFolder folder;
  const std::string path = folder / "games.sqlite";
  // A record with one turn gives the pages data to show.
  WriteOneTurnRecord(path);
  frmStatistics stats({QString::fromStdString(path), {}});
  stats.show();
  // Each tab is made current and settled before only its visible controls are measured.
  for (int page = 0; page < stats.Tabs()->count(); ++page) {
    stats.Tabs()->setCurrentIndex(page);
    Settle();
    ExpectAllFit(&stats, true);
  }
  // A path to a file that does not exist gives the window with no records, whose texts differ.
  frmStatistics empty({QString::fromStdString(folder / "none.sqlite"), {}});
  empty.show();
  Settle();
  ExpectAllFit(&empty, true);
}

TEST_F(FitTest, EveryNoteOverTheSceneryPreviewFitsItsLabel) {
  frmScenery scenery(window.get());
  using Problem = PictureRead::Problem;
  // The note for each of the six problems is measured against the same label.
  for (Problem p : {Problem::Missing, Problem::Unreadable, Problem::NotAPicture, Problem::Damaged,
                    Problem::TooLarge, Problem::TooSlow}) {
    const QString problem = Overflows(scenery.NoSkinLabel(), frmScenery::NoteFor(p));
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  }
}
