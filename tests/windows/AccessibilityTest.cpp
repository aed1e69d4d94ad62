// What a screen reader is told: the words for dice, rolls and rows; the name of every control of
// every window; what is read out as the game goes on; and a focus that never rests on a hidden or
// disabled control. Qt hands its accessibility updates on only while assistive technology listens,
// which it cannot on the offscreen platform: the updates are heard here through the listener of
// windows/Accessibility.h, which sees the same events Qt is given (the end-to-end suite hears them
// through a real AT-SPI client).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <set>

#include "WindowTest.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "windows/Accessibility.h"
#include "windows/DiePicture.h"
#include "windows/HelpViewer.h"
#include "windows/SpokenText.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"

namespace {

// RollSummary lists the faces in ascending order whatever their slots, so {5, 3, 1, 6, 4, 5} reads
// 1, 3, 4, 5, 5, 6, and it builds the scoring clause from the per-slot tags; dice tagged "0" add
// nothing, and all "0" reads "nothing scores".
TEST(SpokenTextTest, ARollIsToldInAscendingOrderWithWhatScores) {
  struct Case {
    std::vector<int> faces;
    std::vector<std::string> tags;
    const char* said;
  };
  const Case cases[] = {
      {{5, 3, 1, 6, 4, 5},
       {"5", "0", "1", "0", "0", "5"},
       "Rolled 1, 3, 4, 5, 5, 6; 1 and 5s score"},
      {{2, 6, 2, 2}, {"b", "0", "b", "b"}, "Rolled 2, 2, 2, 6; three 2s score"},
      {{1, 1, 1, 1, 5, 3},
       {"g", "g", "g", "g", "5", "0"},
       "Rolled 1, 1, 1, 1, 3, 5; four 1s and 5 score"},
      {{4, 4, 4, 3, 3, 3},
       {"d", "d", "d", "c", "c", "c"},
       "Rolled 3, 3, 3, 4, 4, 4; three 3s and three 4s score"},
      {{6, 5, 4, 3, 2, 1},
       {"y", "y", "y", "y", "y", "y"},
       "Rolled 1, 2, 3, 4, 5, 6; a straight scores"},
      {{2, 2, 4, 4, 6, 6},
       {"z", "z", "z", "z", "z", "z"},
       "Rolled 2, 2, 4, 4, 6, 6; three pairs score"},
      {{5}, {"5"}, "Rolled 5; 5 scores"},
      {{1, 1}, {"1", "1"}, "Rolled 1, 1; 1s score"},
      {{6, 6, 6, 6, 6, 6}, {"x", "x", "x", "x", "x", "x"}, "Rolled 6, 6, 6, 6, 6, 6; six 6s score"},
      {{3, 4, 2, 6, 6, 2},
       {"0", "0", "0", "0", "0", "0"},
       "Rolled 2, 2, 3, 4, 6, 6; nothing scores"},
  };
  for (const Case& c : cases) EXPECT_EQ(Spoken::RollSummary(c.faces, c.tags), c.said);
}

// DieName takes the tray, a 0-based slot told as 1-based, the face, and whether the die scores;
// face 0 reads "empty", and the held tray leaves out the scoring word even when asked for it.
TEST(SpokenTextTest, DiceRowsAndPlayersAreToldInWords) {
  EXPECT_EQ(Spoken::DieName(false, 1, 5, true), "Roll tray, die 2: five, scores");
  EXPECT_EQ(Spoken::DieName(false, 3, 2, false), "Roll tray, die 4: two");
  EXPECT_EQ(Spoken::DieName(true, 0, 1, true), "Held tray, die 1: one")
      << "held dice are not said to score";
  EXPECT_EQ(Spoken::DieName(true, 5, 0, false), "Held tray, die 6: empty");
  EXPECT_EQ(Spoken::HeldSummary({5, 1, 5}), "Set aside: 1, 5, 5");
  EXPECT_EQ(Spoken::HeldSummary({}), "Nothing set aside");
  // Points groups thousands with commas, keeps a leading minus, and reaches the largest 32-bit
  // value.
  for (auto [n, said] : {std::pair<std::int64_t, const char*>{0, "0"},
                         {999, "999"},
                         {1350, "1,350"},
                         {10000, "10,000"},
                         {2147483647, "2,147,483,647"},
                         {-2500, "-2,500"}})
    EXPECT_EQ(Spoken::Points(n), said);
  EXPECT_EQ(Spoken::TurnScore("1350"), "Score this Turn: 1,350");
  EXPECT_EQ(Spoken::PadRow(0, "Player1", 1350, true, false),
            "Player1, 1,350 points, current player");
  EXPECT_EQ(Spoken::PadRow(1, "Computer", 500, false, true),
            "Computer, 500 points, computer player");
  // A seat with no name is told by its 1-based number, so seat index 2 reads "Seat 3, no name",
  // and a current player of -1 reads "none".
  EXPECT_EQ(Spoken::PadRow(2, "", 0, false, false), "Seat 3, no name, 0 points");
  EXPECT_EQ(Spoken::CurrentPlayer(1, "Computer", true),
            "Current Player: Computer, computer player");
  EXPECT_EQ(Spoken::CurrentPlayer(2, "", false), "Current Player: seat 3, no name");
  EXPECT_EQ(Spoken::CurrentPlayer(-1, "", false), "Current Player: none");
  EXPECT_EQ(Spoken::Champion("Player3"), "Farkle Champion: Player3");
}

// The object must have an accessible interface, because the result is used without a check.
QString NameOf(QObject* o) {
  return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

// Every update the windows send out, as a listener sees it. What a screen reader reads out is the
// text each live region puts in; what it says unprompted is each notification shown, by its name.
struct Listener {
  // Handle is a static function, so it reaches the running test's vectors only through these
  // pointers, which SetUp sets.
  static inline std::vector<QString>* said = nullptr;
  static inline std::vector<QString>* spoken = nullptr;
  static inline std::vector<QPointer<QObject>>* messages = nullptr;
  static inline std::vector<std::pair<QObject*, QAccessible::Event>>* events = nullptr;
  static void Handle(QAccessibleEvent* event) {
    // Every event is kept, as object and type, for tests that count name changes or text updates
    // per widget.
    events->emplace_back(event->object(), event->type());
    // Text inserted by a TextUpdated event is what a live region reads out; insertions with no
    // text are skipped.
    if (event->type() == QAccessible::TextUpdated) {
      const QString text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
      if (!text.isEmpty()) said->push_back(text);
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    // A notification shown is a message spoken unprompted: its Name goes to spoken and its object
    // to messages, where a QPointer shows later whether it was deleted.
    if (event->type() == QAccessible::ObjectShow && iface &&
        iface->role() == QAccessible::Notification) {
      spoken->push_back(iface->text(QAccessible::Name));
      messages->push_back(event->object());
    }
  }
};

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Listener::said = &said;
    Listener::spoken = &spoken;
    Listener::messages = &messages;
    Listener::events = &events;
    // The listener is installed only after the pointers aim at this fixture, and TearDown removes
    // it before the fixture's vectors are destroyed.
    Accessibility::SetListener(&Listener::Handle);
  }
  void TearDown() override {
    Accessibility::SetListener(nullptr);
    WindowTest::TearDown();
  }
  // What was read out since the last call.
  std::vector<QString> Heard() { return std::exchange(said, {}); }
  // What a screen reader said unprompted since the last call.
  std::vector<QString> Said() { return std::exchange(spoken, {}); }

  std::vector<QString> said;
  std::vector<QString> spoken;
  std::vector<QPointer<QObject>> messages;  // the notification of each message, in order
  // Every accessibility event in order; tests clear or drain it to start a fresh count.
  std::vector<std::pair<QObject*, QAccessible::Event>> events;
};

// Dice 0 to 5 are the roll tray and 10 onward the held tray. Heard() first throws away whatever
// starting the game read out.
TEST_F(AccessibilityTest, AWholeTurnOfEachPlayerIsReadOut) {
  StartGame(2);
  Heard();
  // With one argument the roll is animated, because seat 0 is a person.
  random.PushRoll({1, 5, 1, 2, 1, 3});
  Key(Qt::Key_R);
  EXPECT_EQ(NameOf(window->Die(0)), "Roll tray, die 1: one, scores");
  EXPECT_EQ(NameOf(window->Die(3)), "Roll tray, die 4: two");
  EXPECT_EQ(NameOf(window->Die(1)), "Roll tray, die 2: five, scores");
  EXPECT_EQ(NameOf(window->Die(10)), "Held tray, die 1: empty");
  EXPECT_EQ(window->Tray(1)->accessibleName(), "Roll tray");
  // Setting the 1s aside empties their roll slots and fills the held tray from its first slot,
  // while the 5 left behind still reads as scoring.
  Key(Qt::Key_1);  // the three 1s
  EXPECT_EQ(NameOf(window->Die(10)), "Held tray, die 1: one");
  EXPECT_EQ(NameOf(window->Die(0)), "Roll tray, die 1: empty");
  EXPECT_EQ(NameOf(window->Die(1)), "Roll tray, die 2: five, scores") << "the 5 still scores";
  // The held tray sums up its dice in its Description.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window->Tray(2))->text(QAccessible::Description),
            "Set aside: 1, 1, 1");
  // Passing banks the 1,000 from the three 1s; Player2's roll that follows has no scorer, so the
  // turn comes back to Player1.
  Key(Qt::Key_P);
  random.PushRoll({2, 3, 4, 6, 6, 2});
  Key(Qt::Key_R);  // Player2 farkles

  // Everything read out from the first roll to Player1's next turn, in order, status messages of
  // both turns included.
  const std::vector<QString> turn = {
      "Rolling...",
      "Rolled 1, 1, 1, 2, 3, 5; three 1s and 5 score",
      "Select Dice.",
      "Score this Turn: 1,000",
      "Set aside: 1, 1, 1",
      "Roll, select, or pass the dice.",
      "Score this Turn: 0",
      "Nothing set aside",
      "Current Player: Player2",
      "Roll the dice.",
      "Rolling...",
      "Rolled 2, 2, 3, 4, 6, 6; nothing scores",
      "FARKLE !!!",
      "FARKLE - Passing the dice.",
      "Current Player: Player1",
      "Roll the dice.",
  };
  EXPECT_EQ(Heard(), turn);
  // Each score pad row names the seat, its banked points, and whether it is current.
  EXPECT_EQ(NameOf(window->ScorePad()->PlayerLabel(0)), "Player1, 1,000 points, current player");
  EXPECT_EQ(NameOf(window->ScorePad()->PlayerLabel(1)), "Player2, 0 points");
  EXPECT_EQ(NameOf(window->StatusLabel()), "Roll the dice.");
}

// ShowStatusStep with empty text is a flash: the label's accessible name and its text both keep
// the last message.
TEST_F(AccessibilityTest, TheStatusLineIsAStatusBarWhoseNameFollowsEveryMessage) {
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->StatusLabel());
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  window->AsTable().ShowStatus("FARKLE !!!");
  window->AsTable().ShowStatusStep("");  // a flash: shown, but the message stands
  EXPECT_EQ(status->text(QAccessible::Name), "FARKLE !!!");
  ASSERT_NE(status->textInterface(), nullptr);
  EXPECT_EQ(status->textInterface()->text(0, status->textInterface()->characterCount()),
            "FARKLE !!!");
  // Some event must be a NameChanged for the status label itself.
  bool nameChanged = false;
  for (const auto& [object, type] : events)
    nameChanged =
        nameChanged || (object == window->StatusLabel() && type == QAccessible::NameChanged);
  EXPECT_TRUE(nameChanged) << "a listener that keeps names hears of the change";
  EXPECT_EQ(Heard(), std::vector<QString>{"FARKLE !!!"});
  // Showing the same message again inserts no text, so nothing is read out twice.
  window->AsTable().ShowStatus("FARKLE !!!");
  EXPECT_TRUE(Heard().empty()) << "the same message again shows no change";
}

// Said() is what is spoken unprompted: a repeated message and a blank flash add nothing, while a
// die set aside and the turn's points make one sentence.
TEST_F(AccessibilityTest, TheStatusLineSaysEachNewMessageAndTheTableSaysWhatChanged) {
  Said();
  window->AsTable().ShowStatus("FARKLE !!!");
  window->AsTable().ShowStatusStep("");
  window->AsTable().ShowStatus("FARKLE !!!");
  window->AsTable().ShowStatus("Roll the dice.");
  EXPECT_EQ(Said(), (std::vector<QString>{"FARKLE !!!", "Roll the dice."}))
      << "a message is said when it changes, and a blank flash says nothing";
  StartGame(2);
  Said();
  random.PushRoll({1, 5, 2, 2, 4, 6});
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  EXPECT_EQ(Said(), (std::vector<QString>{"Rolling...", "Rolled 1, 2, 2, 4, 5, 6; 1 and 5 score",
                                          "Select Dice.", "Set aside 1. Score this Turn: 100",
                                          "Select dice or roll."}))
      << "the roll, and the die set aside with the turn's points, in their places";
}

// Say puts each message into a notification in the window of the widget it is given, so a message
// for the OK button lands in the dialog.
TEST_F(AccessibilityTest, EachMessageIsANotificationOfItsOwnInAStatusBarThatKeepsTheLast64) {
  QWidget* dialog = new QWidget(window.get(), Qt::Dialog);
  auto* button = new QPushButton(QStringLiteral("OK"), dialog);
  Accessibility::Say(button, QStringLiteral("Rolled 1, 5; 1 and 5 score"));
  Accessibility::Say(window.get(), QStringLiteral("Select Dice."));
  // An empty message is dropped, while the same words said twice are both kept.
  Accessibility::Say(window.get(), QString());
  Accessibility::Say(button, QStringLiteral("Select Dice."));
  EXPECT_EQ(Said(),
            (std::vector<QString>{"Rolled 1, 5; 1 and 5 score", "Select Dice.", "Select Dice."}))
      << "in order, the same words again too, and nothing for no words";
  ASSERT_EQ(messages.size(), 3u);
  std::set<QObject*> distinct;
  // Each notification is a hidden widget whose accessible parent is a status bar.
  for (const QPointer<QObject>& message : messages) {
    ASSERT_TRUE(message);
    distinct.insert(message);
    auto* w = static_cast<QWidget*>(message.data());
    EXPECT_FALSE(w->isVisible()) << "nothing is shown";
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w)->parent();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar) << "so Orca does not say \"notification\"";
  }
  EXPECT_EQ(distinct.size(), 3u) << "each message keeps its own words for a reader that asks late";
  EXPECT_EQ(static_cast<QWidget*>(messages[0].data())->window(), dialog);
  EXPECT_EQ(static_cast<QWidget*>(messages[1].data())->window(), window.get());

  // The main window now holds kMessagesKept + 6 messages, messages[1] plus the new ones. The six
  // oldest must go, while the dialog's messages[2] stays, so the limit counts per window.
  for (int i = 0; i < Accessibility::kMessagesKept + 5; ++i)
    Accessibility::Say(window.get(), QStringLiteral("Message %1").arg(i));
  Said();
  EXPECT_FALSE(messages[1]) << "the oldest go";
  EXPECT_TRUE(messages[2]) << "another window's messages stay";
  int kept = 0;
  // Counts the survivors among the new batch; a QPointer reads null once its notification is
  // deleted.
  for (auto it = messages.begin() + 3; it != messages.end(); ++it) kept += *it ? 1 : 0;
  EXPECT_EQ(kept, Accessibility::kMessagesKept);
  EXPECT_TRUE(messages.back());
  delete dialog;
}

// The text a screen reader reads of the help page.
QString ReadText(HelpViewer& help) {
  // The browser must have an accessible interface; a missing text interface reads as empty.
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(help.Browser())->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

// Each picture is read by its alt words and an empty alt adds nothing; two worded pictures side by
// side are joined by a comma ("a one, two"), and paragraphs are joined by a newline.
TEST_F(AccessibilityTest, TheHelpPageIsADocumentReadLineByLineWithItsPicturesInWords) {
  HelpViewer help(QStringLiteral(FARKLE_HELP_DIR));
  help.resize(900, 400);
  help.show();
  help.Browser()->setHtml(
      "<p>Roll <img src=\"die:5\" alt=\"three fives\"><img src=\"die:5\" alt=\"\">"
      "<img src=\"die:5\" alt=\"\"> and <img src=\"die:1\" alt=\"a one\">"
      "<img src=\"die:2\" alt=\"two\"> now.</p><p>Next line</p>");
  QApplication::processEvents();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(help.Browser());
  EXPECT_EQ(iface->role(), QAccessible::Document);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_TRUE(iface->state().multiLine);
  EXPECT_TRUE(help.Browser()->textInteractionFlags() & Qt::TextSelectableByKeyboard)
      << "the arrow keys move a caret, whose line is read";
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  const QString read = "Roll three fives and a one, two now.\nNext line";
  ASSERT_EQ(text->text(0, text->characterCount()), read);

  // The caret, where the document has it and where the text read has it.
  QTextCursor cursor = help.Browser()->document()->find(QStringLiteral("and"));
  // The document holds one character per picture, while the read text holds its words, so
  // positions differ: "and" sits at 9 in the document (five letters, three pictures, a space) but
  // at 17 in the read text.
  cursor.setPosition(cursor.selectionStart());
  help.Browser()->setTextCursor(cursor);
  EXPECT_EQ(text->cursorPosition(), read.indexOf("and"));
  text->setCursorPosition(int(read.indexOf("Next")));
  EXPECT_EQ(help.Browser()->textCursor().block().text(), "Next line");
  EXPECT_EQ(help.Browser()->textCursor().positionInBlock(), 0);
  // Selecting "a one" in the read text selects the single picture character behind it in the
  // document, and reading the selection back gives "a one" again.
  text->setSelection(0, int(read.indexOf("a one")), int(read.indexOf(", two")));
  EXPECT_EQ(help.Browser()->textCursor().selectedText(),
            QString(QChar::ObjectReplacementCharacter));
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(read.mid(start, end - start), "a one");

  // A line keeps its trailing newline and starts at 0; the second paragraph is its own line.
  EXPECT_EQ(text->textAtOffset(int(read.indexOf("now")), QAccessible::LineBoundary, &start, &end),
            "Roll three fives and a one, two now.\n");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(text->textAtOffset(int(read.indexOf("line")), QAccessible::LineBoundary, &start, &end),
            "Next line");
  // The whole text is one attribute run, whatever the offset asked about.
  text->attributes(5, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, int(read.size())));

  // A paragraph that wraps is read a laid-out line at a time.
  help.resize(240, 400);
  // At 240 pixels wide the 200 characters of forty words must wrap, so LineBoundary returns only
  // the first laid-out line, and the next line starts where that one ends.
  help.Browser()->setHtml(QStringLiteral("<p>%1</p>").arg(QString("word ").repeated(40)));
  QApplication::processEvents();
  const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  EXPECT_GT(first.size(), 5);
  EXPECT_LT(first.size(), 150);
  EXPECT_EQ(text->textAtOffset(end, QAccessible::LineBoundary, &start, &end).isEmpty(), false);
  EXPECT_EQ(start, int(first.size()));
}

// index.pages maps each topic number to its file. Every page must read as non-empty, and no
// picture may be left as a bare object character.
TEST_F(AccessibilityTest, EveryPictureOfEveryHelpPageIsReadInWords) {
  HelpViewer help(QStringLiteral(FARKLE_HELP_DIR));
  const HelpIndex index = ReadHelpIndex(QStringLiteral(FARKLE_HELP_DIR));
  ASSERT_FALSE(index.pages.isEmpty());
  for (auto it = index.pages.constBegin(); it != index.pages.constEnd(); ++it) {
    help.ShowTopic(it.key());
    const QString read = ReadText(help);
    EXPECT_FALSE(read.isEmpty()) << it.value().toStdString();
    EXPECT_FALSE(read.contains(QChar::ObjectReplacementCharacter))
        << it.value().toStdString() << " has a picture without words";
  }
  help.ShowTopic(1);
  EXPECT_TRUE(ReadText(help).contains("a one scores 100 and a five scores 50"));
  // QMap::key returns 0 when no page has that file, hence the check before the page is shown.
  const int scoring = index.pages.key(QStringLiteral("scoring.html"));
  ASSERT_NE(scoring, 0);
  help.ShowTopic(scoring);
  // Each table row reads its picture's words, then a newline, then what the row says.
  for (const char* row :
       {"a one\na single 1", "three fives\n500", "one, two, three, four, five, six\na straight",
        "two twos, two fours, two sixes\nthree pairs", "four ones, two fives\nfour 1s"})
    EXPECT_TRUE(ReadText(help).contains(row)) << row;
}

// Tab and Backtab walk the page's links. Each is said with its text and ", link", and that link's
// text is left selected with the focus still in the browser.
TEST_F(AccessibilityTest, TabReachesTheHelpLinksOneByOneAndSaysEach) {
  HelpViewer help(QStringLiteral(FARKLE_HELP_DIR));
  help.ShowTopic(1);
  help.show();
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  help.Browser()->setFocus();
  Said();
  QTest::keyClick(help.Browser(), Qt::Key_Tab);
  QTest::keyClick(help.Browser(), Qt::Key_Tab);
  QTest::keyClick(help.Browser(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Said(), (std::vector<QString>{"Starting a game, link", "How to play a turn, link",
                                          "Starting a game, link"}));
  EXPECT_EQ(help.Browser()->textCursor().selectedText(), "Starting a game");
  EXPECT_TRUE(help.Browser()->hasFocus());

  // The page a link opens is said by its title, and so is the one Back goes back to.
  QTest::keyClick(help.Browser(), Qt::Key_Return);
  EXPECT_EQ(help.windowTitle(), "Tarnwick Farkle Help - Starting a game");
  help.BackAction()->trigger();
  // After Back the Contents page, topic 1, is already showing, so showing it again adds no third
  // sentence.
  help.ShowTopic(1);
  EXPECT_EQ(Said(), (std::vector<QString>{"Starting a game", "Contents"}))
      << "a topic shown again says nothing";

  // The caret the arrow keys move is not drawn: the page looks as it did.
  QTextCursor top(help.Browser()->document());
  help.Browser()->setTextCursor(top);
  // The viewport is grabbed before and after a Right arrow; equal images show that the caret moved
  // without being painted.
  const QImage atTop = help.Browser()->viewport()->grab().toImage();
  QTest::keyClick(help.Browser(), Qt::Key_Right);
  EXPECT_NE(help.Browser()->textCursor().position(), 0);
  EXPECT_EQ(help.Browser()->viewport()->grab().toImage(), atTop);
}

// A small window with a labelled field, shown and active so that keys reach the field.
struct Form {
  QWidget window;
  // The & marks a mnemonic, which accessible names leave out.
  QLabel* label = new QLabel(QStringLiteral("Dice &colour:"), &window);
  // Lays out the label and the field side by side, then waits until the window is active so that
  // key clicks reach the field.
  void Show(QWidget* field) {
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QApplication::processEvents();
  }
};

// Label() ties the label to the box, and MakeReadable gives the box a text interface: the box is
// named by its label, related to it as Label, and read as its current value, with no child items.
TEST_F(AccessibilityTest, ADropDownListIsReadWithItsLabelAndItsValueAndSaysANewValue) {
  Form form;
  auto* box = new QComboBox(&form.window);
  box->addItems({"Blue", "Red", "Purple"});
  Accessibility::Label(form.label, box);
  Accessibility::MakeReadable(box);
  form.Show(box);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(iface->role(), QAccessible::ComboBox);
  EXPECT_EQ(iface->text(QAccessible::Name), "Dice colour:");
  const auto labels = iface->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  // The label relation points back at the QLabel object itself.
  EXPECT_EQ(labels[0].first->object(), form.label);
  EXPECT_EQ(iface->childCount(), 0) << "the value is read from the text, not from a child";
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "Blue");
  int start = -1, end = -1;
  text->attributes(2, &start, &end);
  // The run covers all four characters of "Blue", from 0 to 4.
  EXPECT_EQ(std::pair(start, end), std::pair(0, 4)) << "one run over the whole value";

  Said();
  // Up and Down on the closed box change the value, and each new value is said.
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(Said(), (std::vector<QString>{"Red", "Purple", "Red"}));
  EXPECT_EQ(text->text(0, text->characterCount()), "Red");
  box->showPopup();
  ASSERT_TRUE(box->view()->isVisible());
  // A choice made in the open list produces no notification here.
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(box->currentText(), "Purple");
  EXPECT_TRUE(Said().empty()) << "a value picked from the open list is read as it closes";
  box->clearFocus();
  box->setCurrentIndex(0);
  EXPECT_TRUE(Said().empty()) << "a list changed while the player is elsewhere says nothing";
}

// The field's name comes from its label without the &, its Value is the whole text, and the
// editable interface writes back into the QLineEdit.
TEST_F(AccessibilityTest, ATextFieldIsReadWithItsLabelAndItsWholeValue) {
  Form form;
  form.label->setText(QStringLiteral("Name of player &1:"));
  auto* field = new QLineEdit(QStringLiteral("Player1"), &form.window);
  Accessibility::Label(form.label, field);
  Accessibility::MakeReadable(field);
  form.Show(field);
  field->selectAll();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), "Name of player 1:");
  EXPECT_EQ(iface->text(QAccessible::Value), "Player1");
  EXPECT_TRUE(iface->state().editable);
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  int start = -1, end = -1;
  // Offset 7 is one past the last character; all three offsets must report the single run 0 to 7.
  for (int offset : {0, 6, 7}) {
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 7))
        << "a run that ends where it began makes Orca leave out the last character";
  }
  // LineBoundary at the end offset still returns the whole one-line text.
  EXPECT_EQ(text->textAtOffset(7, QAccessible::LineBoundary, &start, &end), "Player1");
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 7));
  // Replacing characters 6 to 7, the "1", with "2" edits the widget's own text.
  iface->editableTextInterface()->replaceText(6, 7, QStringLiteral("2"));
  EXPECT_EQ(field->text(), "Player2");

  // In password mode the state says so, and the text interface must not give out the real
  // characters.
  field->setEchoMode(QLineEdit::Password);
  EXPECT_TRUE(iface->state().passwordEdit);
  EXPECT_NE(text->text(0, text->characterCount()), "Player2") << "a hidden text stays hidden";
  field->setEchoMode(QLineEdit::Normal);
  field->setReadOnly(true);
  EXPECT_TRUE(iface->state().readOnly);
  iface->editableTextInterface()->deleteText(0, 7);
  EXPECT_EQ(field->text(), "Player2") << "a read-only field keeps its text";
}

// The computer seat is named as such on the pad; the winner is then written into GameState
// directly rather than played for.
TEST_F(AccessibilityTest, AComputerSeatSaysSoAndTheWinnerIsReadOut) {
  Settings.ComputerSpeed = 2;
  StartGame(2, {false, true}, 5000);
  EXPECT_EQ(NameOf(window->ScorePad()->PlayerLabel(1)), "Player2, 0 points, computer player");
  GameState.PlayerScore[1] = 6000;
  GameState.OutPlayer = 1;
  GameState.Winner = 1;
  // WhenShown runs the checks once the congratulations dialog appears, and done(0) then ends that
  // dialog.
  WhenShown<frmCongrats>([this](frmCongrats* w) {
    Settle();
    EXPECT_EQ(NameOf(w->WinnerLabel()), "Farkle Champion: Player2");
    EXPECT_EQ(NameOf(w->ContinueButton()), "Continue");
    w->done(0);
  });
  window->ShowWinner();
  // The champion's line must be among the texts read out, wherever it falls.
  const std::vector<QString> heard = Heard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Farkle Champion: Player2"), heard.end());
}

// renamed() drains events and counts NameChanged on roll slots 0 to 5 and held slots 10 and 11, so
// each call counts only what happened since the previous one.
TEST_F(AccessibilityTest, ARollTellsOfTheDiceNamesOnlyForTheDieWithTheFocus) {
  StartGame(2);
  const auto renamed = [this] {
    int count = 0;
    for (const auto& [object, type] : std::exchange(events, {}))
      for (int i : {0, 1, 2, 3, 4, 5, 10, 11})
        count += object == window->Die(i) && type == QAccessible::NameChanged;
    return count;
  };
  renamed();
  random.PushRoll({1, 5, 2, 2, 4, 6});
  Key(Qt::Key_R);
  EXPECT_EQ(renamed(), 0) << "a flood of name changes makes Orca drop the messages around it";
  EXPECT_EQ(NameOf(window->Die(1)), "Roll tray, die 2: five, scores");
  window->activateWindow();
  window->Die(1)->setFocus();
  // With die 1 focused, the 5 key sets that die aside, and exactly one name change, for that die,
  // must follow.
  Key(Qt::Key_5);
  EXPECT_EQ(NameOf(window->Die(1)), "Roll tray, die 2: empty");
  EXPECT_EQ(renamed(), 1) << "the die with the focus";
}

TEST_F(AccessibilityTest, ADieIsPressedThroughItsAction) {
  StartGame(2);
  random.PushRoll({3, 5, 2, 2, 4, 6});
  Key(Qt::Key_R);
  QAccessibleActionInterface* action =
      QAccessible::queryAccessibleInterface(window->Die(1))->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // Pressing die 1, a 5, through the action sets it aside: 50 points, with the first held slot now
  // showing a five.
  action->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(GameState.TurnScore, 50);
  EXPECT_EQ(NameOf(window->Die(10)), "Held tray, die 1: five");
}

// Every control of a window, as a screen reader finds it, has a name.
void ExpectEveryControlNamed(QWidget* top) {
  // The roles counted as controls; widgets with any other role are skipped.
  static const QList<QAccessible::Role> controls = {
      QAccessible::Button,   QAccessible::CheckBox,     QAccessible::RadioButton,
      QAccessible::ComboBox, QAccessible::EditableText, QAccessible::StaticText,
      QAccessible::Graphic,  QAccessible::List,         QAccessible::StatusBar,
      QAccessible::Link,     QAccessible::Grouping,     QAccessible::Document};
  int checked = 0;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    // Only widgets that would show with the window are checked, so hidden rows and controls need
    // no name.
    if (!w->isVisibleTo(top)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || !controls.contains(iface->role())) continue;
    ++checked;
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
        << top->metaObject()->className() << ": a " << w->metaObject()->className() << " at "
        << w->x() << "," << w->y() << " has no name";
  }
  // More than three controls must be found, so a window whose widgets expose no interfaces cannot
  // pass with nothing checked.
  EXPECT_GT(checked, 3) << top->metaObject()->className();
}

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasAName) {
  // A computer seat, a roll, a die set aside, a marker and a divider bring their widgets onto the
  // table, so that they are checked as well.
  StartGame(3, {false, true, false});
  random.PushRoll({1, 5, 2, 2, 4, 6});
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  Settings.MarkScorers = true;
  window->AsTable().ShowMarker(1, true);
  window->AsTable().ShowDivider(545);
  ExpectEveryControlNamed(window.get());
  ExpectEveryControlNamed(window->ScorePad());
  frmNewGame dialog(window.get());
  // Option 7 and row 3 as a computer are chosen first, so the rows and controls those choices show
  // are checked too.
  dialog.NumPlayersOption(7)->click();
  dialog.ComputerBox(3)->setChecked(true);
  ExpectEveryControlNamed(&dialog);
  frmCongrats winner(window.get());
  ExpectEveryControlNamed(&winner);
  frmAbout about(window.get());
  ExpectEveryControlNamed(&about);
  frmOptions options(window.get());
  ExpectEveryControlNamed(&options);
  frmScenery scenery(window.get());
  ExpectEveryControlNamed(&scenery);
  HelpViewer help(QStringLiteral(FARKLE_HELP_DIR));
  help.show();
  ExpectEveryControlNamed(&help);
  // Rows and dice are told 1-based: row index 3 is "Player 4", and preview die 2 is "die 3".
  EXPECT_EQ(NameOf(dialog.ComputerBox(3)), "Player 4 is a computer player");
  EXPECT_EQ(NameOf(options.PreviewDie(2)), "Preview, die 3: three");
}

// The controls Tab visits, from the focus a window opens with, until it comes round again.
std::vector<QWidget*> TabChain(QWidget* window) {
  // Starts from whatever the window focuses when it is activated and presses Tab until the focus
  // repeats or disappears; 60 steps bound a chain that never repeats.
  window->activateWindow();
  QApplication::processEvents();
  std::vector<QWidget*> chain;
  for (int i = 0; i < 60; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || std::find(chain.begin(), chain.end(), focus) != chain.end()) break;
    chain.push_back(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return chain;
}

// With three players, the chain is the player count, the checked play-to button (whichever it is),
// OK, and then for rows 0 to 2 each name followed by its computer box.
TEST_F(AccessibilityTest, TabVisitsOnlyShownEnabledControlsInTheOrderTheyAreRead) {
  frmNewGame* dialog = new frmNewGame(window.get());
  dialog->NumPlayersOption(2)->click();  // three rows shown, five hidden
  dialog->show();
  const std::vector<QWidget*> chain = TabChain(dialog);
  for (QWidget* w : chain) {
    EXPECT_TRUE(w->isVisible() && w->isEnabled()) << w->metaObject()->className();
    // Every stop belongs to the dialog, so Tab never reaches the main window behind it.
    EXPECT_EQ(w->window(), dialog);
  }
  const std::vector<QWidget*> expected = {
      dialog->NumPlayersOption(2),
      dialog->PlayToOption(0)->isChecked() ? dialog->PlayToOption(0) : dialog->PlayToOption(1),
      dialog->OkButton(),
      dialog->NameBox(0),
      dialog->ComputerBox(0),
      dialog->NameBox(1),
      dialog->ComputerBox(1),
      dialog->NameBox(2),
      dialog->ComputerBox(2)};
  EXPECT_EQ(chain, expected);
  delete dialog;

  frmOptions options(window.get());
  options.show();
  const std::vector<QWidget*> optionChain = TabChain(&options);
  for (QWidget* w : optionChain) EXPECT_TRUE(w->isVisible() && w->isEnabled());
  // The options window starts at the dice colour list and must reach Make Default somewhere in its
  // chain.
  EXPECT_EQ(optionChain.front(), options.DiceColorList());
  EXPECT_NE(std::find(optionChain.begin(), optionChain.end(), options.MakeDefaultButton()),
            optionChain.end());
}

TEST_F(AccessibilityTest, FocusNeverRestsOnAHiddenOrDisabledControl) {
  StartGame(2);
  // The Roll button had the focus and is disabled by its own roll.
  window->RollButton()->setFocus();
  random.PushRoll({1, 5, 2, 2, 4, 6});
  Key(Qt::Key_R);
  // The roll disables the Roll button that had the focus, so the focus must have moved onto
  // something shown and enabled.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->isVisible() && focus->isEnabled()) << focus->metaObject()->className();

  // A row's style list had the focus when fewer players were chosen.
  frmNewGame* dialog = new frmNewGame(window.get());
  // Seven players with row 6 as a computer come first, so that row's style list can take the
  // focus.
  dialog->NumPlayersOption(7)->click();
  dialog->ComputerBox(6)->setChecked(true);
  dialog->show();
  dialog->activateWindow();
  dialog->StyleList(6)->setFocus();
  QApplication::processEvents();
  // Choosing fewer players while the style list has the focus must move the focus off it.
  dialog->NumPlayersOption(1)->click();
  QApplication::processEvents();
  focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->isVisible() && focus->isEnabled()) << focus->metaObject()->className();
  delete dialog;
}

// The fourth argument changes the wording only together with a name: "Computer" with true reads
// "rolls on" and with false "rolled", while an empty name with true still reads "Rolled".
TEST(SpokenTextTest, TheGameIsToldInSentences) {
  EXPECT_EQ(Spoken::RollSummary({5, 1}, {"5", "1"}, "", true), "Rolled 1, 5; 1 and 5 score");
  EXPECT_EQ(Spoken::RollSummary({5, 1}, {"5", "1"}, "Computer", false),
            "Computer rolled 1, 5; 1 and 5 score");
  EXPECT_EQ(Spoken::RollSummary({3}, {"0"}, "Computer", true),
            "Computer rolls on: 3; nothing scores");
  EXPECT_EQ(Spoken::SetAside({5, 1, 5}, 1350), "Set aside 1, 5, 5. Score this Turn: 1,350");
  EXPECT_EQ(Spoken::SetAside({1}, 100, "Computer"), "Computer set aside 1. Score this Turn: 100");
  EXPECT_EQ(Spoken::TakenBack({5, 1}, 0), "Taken back 1, 5. Score this Turn: 0");
  EXPECT_EQ(Spoken::Banked(0, "Player1", 650, 1150), "Player1 banks 650 points: 1,150 in all");
  EXPECT_EQ(Spoken::Banked(2, "", 500, 500), "Seat 3 banks 500 points: 500 in all");
  // ComputerTurn says "once" for a single roll; a farkle says "no points" in place of the banked
  // points and total, and leaves out the set-aside clause when nothing was set aside.
  EXPECT_EQ(Spoken::ComputerTurn("Computer", 3, {1, 5, 5, 5}, false, 700, 1950),
            "Computer rolled 3 times, set aside 1, 5, 5, 5 and banked 700 points: 1,950 in all")
      << "the dice in the order they went aside";
  EXPECT_EQ(Spoken::ComputerTurn("Computer", 2, {5}, true, 0, 400),
            "Computer rolled 2 times, set aside 5, and farkled: no points");
  EXPECT_EQ(Spoken::ComputerTurn("Computer", 1, {}, true, 0, 0),
            "Computer rolled once, and farkled: no points");
  EXPECT_EQ(Spoken::GoneOut(1, "Normal", 5050),
            "Normal has gone out with 5,050 points. Last Roll: everybody else gets one more turn");
  // An entry with an empty name in the final scores is told by its position, so the second entry
  // is "Seat 2".
  EXPECT_EQ(Spoken::FinalScores("Player1", {{"Player1", 5150}, {"", 4800}}),
            "Farkle Champion: Player1. Final scores: Player1, 5,150 points; Seat 2, 4,800 points");
}

TEST(SpokenTextTest, ARefusedRollOrPassSaysWhy) {
  using F = Spoken::TurnFacts;
  // A person's turn: dice in play, each of them scores, one set aside from the last roll, any held,
  // a bank allowed, the turn's points.
  const auto turn = [](bool inPlay, bool everyScores, bool setAside, bool held, bool mayBank,
                       int points) {
    F f;
    f.game = true;
    f.anyInPlay = inPlay;
    f.everyInPlayScores = everyScores;
    f.setAsideThisRoll = setAside;
    f.heldAny = held;
    f.mayBank = mayBank;
    f.turn = points;
    return f;
  };
  const F none;
  F computer = turn(true, false, false, false, false, 0);
  computer.computer = QStringLiteral("Computer");
  const F start = turn(false, false, false, false, false, 0);     // a person's turn begins
  const F afterRoll = turn(true, false, false, false, false, 0);  // nothing set aside yet
  const F allScore = turn(true, true, false, false, true, 300);   // every die thrown scores
  const F allLeft = turn(true, true, true, true, true, 700);      // every die left scores
  const F under500 = turn(true, false, true, true, false, 300);   // 300 set aside, none banked
  const F hotDice = turn(false, false, true, true, true, 1500);   // all six set aside
  const F onBoardFirstRoll = turn(true, false, false, false, true, 0);
  // afterRoll and onBoardFirstRoll differ only in mayBank: without it, Pass explains the 500
  // points needed for a first bank and quotes the turn's points; with it, Pass asks for a scoring
  // die. hotDice has nothing in play but dice set aside, so Pass is refused because all six must
  // be rolled.
  const struct {
    F facts;
    const char* roll;
    const char* pass;
  } cases[] = {
      {none, "No roll: no game. Press F2 to start a game",
       "No pass: no game. Press F2 to start a game"},
      {computer, "No roll: it is Computer's turn", "No pass: it is Computer's turn"},
      {start, "No roll: set aside at least one scoring die first",
       "No pass: nothing to bank yet, roll the dice"},
      {afterRoll, "No roll: set aside at least one scoring die first",
       "No pass: you need 500 points in this turn to bank your first points, and this turn has "
       "0"},
      {allScore, "No roll: every die scores, set them all aside first",
       "No pass: every die scores, set them all aside first"},
      {allLeft, "No roll: every die left scores, set them all aside first",
       "No pass: every die left scores, set them all aside first"},
      {under500, "No roll: set aside at least one scoring die first",
       "No pass: you need 500 points in this turn to bank your first points, and this turn has "
       "300"},
      {hotDice, "No roll: set aside at least one scoring die first",
       "No pass: all six dice are set aside, you must roll them again"},
      {onBoardFirstRoll, "No roll: set aside at least one scoring die first",
       "No pass: set aside at least one scoring die first"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Spoken::RefusedRoll(c.facts), c.roll);
    EXPECT_EQ(Spoken::RefusedPass(c.facts), c.pass);
  }
}

// Keys pressed when not allowed are spoken as refusals. Backspace takes back every die set aside
// since the roll in one sentence, and the status line marks the undo.
TEST_F(AccessibilityTest, APersonsTurnIsSaidWithTheKeysItRefusedAndAnUndoSaidOnce) {
  StartGame(2);
  Said();
  // P with nothing rolled, and the second R before any die is set aside, are both refused aloud.
  Key(Qt::Key_P);
  random.PushRoll({1, 5, 2, 3, 3, 6});
  Key(Qt::Key_R);
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  Key(Qt::Key_5);
  Key(Qt::Key_Backspace);  // both dice come back, one after the other
  Key(Qt::Key_1);
  Key(Qt::Key_5);
  // Four dice are left after the 1 and the 5; the one-argument PushRoll animates the roll because
  // seat 0 is a person.
  random.PushRoll({1, 1, 1, 4});
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  Key(Qt::Key_Backspace);  // three dice come back
  Key(Qt::Key_1);
  Key(Qt::Key_P);
  EXPECT_EQ(Said(), (std::vector<QString>{
                        "No pass: nothing to bank yet, roll the dice",
                        "Rolling...",
                        "Rolled 1, 2, 3, 3, 5, 6; 1 and 5 score",
                        "Select Dice.",
                        "No roll: set aside at least one scoring die first",
                        "Set aside 1. Score this Turn: 100",
                        "Select dice or roll.",
                        "Set aside 5. Score this Turn: 150",
                        "Roll the dice.",
                        "Taken back 1, 5. Score this Turn: 0",
                        "Select Dice. (Undo)",
                        "Set aside 1. Score this Turn: 100",
                        "Select dice or roll.",
                        "Set aside 5. Score this Turn: 150",
                        "Roll the dice.",
                        "Rolling...",
                        "Rolled 1, 1, 1, 4; three 1s score",
                        "Select Dice.",
                        "Set aside 1, 1, 1. Score this Turn: 1,150",
                        "Roll or pass the dice.",
                        "Taken back 1, 1, 1. Score this Turn: 150",
                        "Select Dice. (Undo)",
                        "Set aside 1, 1, 1. Score this Turn: 1,150",
                        "Roll or pass the dice.",
                        "Player1 banks 1,150 points: 1,150 in all",
                        "Current Player: Player2",
                        "Roll the dice.",
                    }));
}

// At speed 2 the computer's roll is scripted without animation, as the one-argument PushRoll would
// choose, and its whole turn is then said as one sentence.
TEST_F(AccessibilityTest, AComputerTurnAtOnceIsOneSentenceAndTellsTheRegionsOnceWhenOver) {
  Settings.ComputerSpeed = 2;
  StartGame(2, {false, true});
  random.PushRoll({2, 2, 3, 4, 6, 6});         // the person farkles
  random.PushRoll({1, 1, 1, 5, 2, 3}, false);  // the computer keeps its scorers and banks
  Said();
  events.clear();
  Key(Qt::Key_R);
  Settle();
  EXPECT_EQ(Said(), (std::vector<QString>{
                        "Rolling...",
                        "Rolled 2, 2, 3, 4, 6, 6; nothing scores",
                        "FARKLE !!!",
                        "FARKLE - Passing the dice.",
                        "Current Player: Player2, computer player",
                        "Player2 rolled once, set aside 1, 1, 1, 5 and banked 1,050 points: "
                        "1,050 in all",
                        "Current Player: Player1",
                        "Roll the dice.",
                    }));
  // Between the hand-over to the computer and the hand-over back, each region of the table told
  // of two changes at most, however long the turn: how the turn ended, and the table cleared for
  // the next seat.
  std::vector<std::size_t> handOvers;
  // The current-player label updates twice, at the hand-over to the computer and again back to
  // Player1; the events in between belong to the computer's turn.
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].first == window->PlayerLabel() && events[i].second == QAccessible::TextUpdated)
      handOvers.push_back(i);
  // Exactly two updates are needed, or the span counted below would not be the computer's turn.
  ASSERT_EQ(handOvers.size(), 2u);
  const auto told = [&](QWidget* region) {
    int count = 0;
    // Counts the text updates of one region inside that span only.
    for (std::size_t i = handOvers[0]; i < handOvers[1]; ++i)
      count += events[i].first == region && events[i].second == QAccessible::TextUpdated;
    return count;
  };
  for (QWidget* region :
       {window->Tray(1), window->Tray(2), static_cast<QWidget*>(window->StatusLabel()),
        static_cast<QWidget*>(window->TurnScoreLabel())})
    EXPECT_LE(told(region), 2) << region->objectName().toStdString();
  const std::vector<QString> heard = Heard();
  // The computer's roll still reaches the trays as text to read, although it is not among what is
  // spoken.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Rolled 1, 1, 1, 2, 3, 5; three 1s and 5 score"),
            heard.end())
      << "the computer's roll is there to read";
  EXPECT_EQ(GameState.PlayerScore[1], 1050);
}

// At speed 0 each step is its own sentence carrying the seat's name, and the person's prompts such
// as "Select Dice." are left out; what was said is taken from the computer's hand-over onward.
TEST_F(AccessibilityTest, AComputerTurnAtNormalSpeedIsSaidStepByStepWithoutThePersonsStatus) {
  Settings.ComputerSpeed = 0;
  StartGame(2, {false, true});
  random.PushRoll({2, 2, 3, 4, 6, 6});        // the person farkles
  random.PushRoll({1, 5, 2, 3, 3, 6}, true);  // the computer keeps the 1 and rolls on
  random.PushRoll({1, 1, 1, 5, 2}, true);     // three 1s and the 5, and banks
  Key(Qt::Key_R);
  Settle();
  const std::vector<QString> said = Said();
  const std::vector<QString> computer(
      std::find(said.begin(), said.end(), "Current Player: Player2, computer player"), said.end());
  EXPECT_EQ(computer, (std::vector<QString>{
                          "Current Player: Player2, computer player",
                          "Player2 rolled 1, 2, 3, 3, 5, 6; 1 and 5 score",
                          "Player2 set aside 1. Score this Turn: 100",
                          "Player2 rolls on: 1, 1, 1, 2, 5; three 1s and 5 score",
                          "Player2 set aside 1, 1, 1. Score this Turn: 1,100",
                          "Player2 set aside 5. Score this Turn: 1,150",
                          "Player2 banks 1,150 points: 1,150 in all",
                          "Current Player: Player1",
                          "Roll the dice.",
                      }));
}

TEST_F(AccessibilityTest, TheKeyboardStartsAtRollDiceAndGoesToTheDiceNotToOptions) {
  StartGame(2);
  EXPECT_EQ(QApplication::focusWidget(), window->RollButton()) << "a new game starts at Roll";
  // Tab: Roll Dice, Pass Dice (when enabled), the roll tray's dice, the held tray's, Options...
  std::vector<QWidget*> chain = TabChain(window.get());
  // Roll slots 0 to 5 come first, then held slots 10 to 15, then Options and Scenery.
  std::vector<QWidget*> expected = {window->RollButton()};
  for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) expected.push_back(window->Die(i));
  expected.insert(expected.end(), {window->OptionsButton(), window->SceneryButton()});
  ASSERT_GE(chain.size(), expected.size());
  EXPECT_EQ(std::vector<QWidget*>(chain.begin(), chain.begin() + long(expected.size())), expected);

  window->RollButton()->setFocus();
  random.PushRoll({3, 5, 2, 1, 4, 4});
  Key(Qt::Key_R);
  // After a roll the focus jumps to the first scoring die: slot 1 holds the 5, while slot 0 holds
  // a 3.
  EXPECT_EQ(QApplication::focusWidget(), window->Die(1)) << "the first scoring die";
  Key(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), window->Die(2));
  Key(Qt::Key_Right);
  // Two Rights reach slot 3, the 1, and Space sets it aside into held slot 10 for 100 points.
  Key(Qt::Key_Space);  // the 1
  EXPECT_EQ(GameState.TurnScore, 100);
  EXPECT_EQ(window->Die(10)->Face(), 1);
  Key(Qt::Key_Down);
  // Down keeps the column, so roll slot 3 leads to held slot 13; three Lefts then reach slot 10,
  // where the Return key takes the 1 back to roll slot 3.
  EXPECT_EQ(QApplication::focusWidget(), window->Die(13)) << "the held tray, the same place";
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);  // the held 1: taken back
  EXPECT_EQ(GameState.TurnScore, 0);
  EXPECT_EQ(window->Die(3)->Face(), 1);

  // Pass Dice with the focus goes grey as it passes: the keyboard stays on the table's dice.
  Key(Qt::Key_1);
  // Five dice remain once the 1 is set aside again; the three 1s add 1,000, so 1,100 is banked.
  random.PushRoll({1, 1, 1, 2, 3}, true);
  Key(Qt::Key_R);
  Key(Qt::Key_1);
  ASSERT_TRUE(window->PassButton()->isEnabled());
  window->PassButton()->setFocus();
  // Space on the focused Pass button banks and disables it, and the focus must land on a die
  // rather than move on to Options.
  Key(Qt::Key_Space);
  EXPECT_EQ(GameState.PlayerScore[0], 1100);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(focus, window->OptionsButton());
  EXPECT_TRUE(qobject_cast<DiePicture*>(focus)) << focus->metaObject()->className();
}

TEST_F(AccessibilityTest, SpaceOnADieInTheComputersTurnDoesNothing) {
  Settings.ComputerSpeed = 0;
  StartGame(2, {false, true});
  random.PushRoll({2, 2, 3, 4, 6, 6});        // the person farkles
  random.PushRoll({1, 5, 2, 3, 3, 6}, true);  // the computer's first roll
  // Seeded draws take over once the scripted ones run out, so the rest of the computer's turn
  // needs no script.
  random.FallBackTo(7);
  bool pressed = false;
  // onYield runs each time the host yields; it presses Space once, on die 1, while the computer is
  // playing and that die is still in play.
  host.onYield = [&] {
    if (pressed || !CurrentIsComputer() || !GameState.DieInPlay[1]) return;
    pressed = true;
    window->Die(1)->setFocus();
    QTest::keyClick(window->Die(1), Qt::Key_Space);
    EXPECT_TRUE(GameState.DieInPlay[1]) << "the computer's dice are its own";
  };
  Key(Qt::Key_R);
  Settle();
  EXPECT_TRUE(pressed);
}

}  // namespace
