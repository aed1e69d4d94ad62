// The program in every language it has. A pseudo-language made at test time from the English
// texts (each a third longer and marked ⟦ ⟧) shows every text that escaped translation and every
// control too small for a longer one; the committed translations keep their places and give each
// menu unique accelerators; and each language's texts fit their controls.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <memory>

#include "Fit.h"
#include "RecordFixtures.h"
#include "WindowTest.h"
#include "app/Language.h"
#include "app/Words.h"
#include "engine/GameState.h"
#include "record/GameRecorder.h"
#include "windows/HelpViewer.h"
#include "windows/frmAbout.h"
#include "windows/frmCongrats.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"
#include "windows/frmOptions.h"
#include "windows/frmScenery.h"
#include "windows/frmScorePad.h"
#include "windows/frmStatistics.h"

namespace {

// The committed translations; TranslationFilesTest reads each one's .ts file, and LanguageTest
// runs once for each code.
const QStringList kLanguages = {"de", "fr", "es", "it"};

// Gives the path of a language's .ts file in the source tree. For example, "de" fills in the file
// name's %1.
QString TsFile(const QString& language) {
  return QStringLiteral(FARKLE_SOURCE_DIR "/translations/tarnwick-farkle_%1.ts").arg(language);
}

// One message element of a .ts file, with the name of the context it appeared under.
struct TsMessage {
  QString context, source;
  QStringList translations;  // one, or a form for each plural
  bool unfinished = false;
};

// Streams the .ts file once. Each context's name element sets the context for the messages after
// it. Each message element starts a new entry, and the source and translation elements that follow
// fill in that last entry. Plural messages take their forms from the numerusform elements instead.
std::vector<TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  // A failed open is reported, but parsing still goes on, so the test sees every failure and never
  // stops here.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TsMessage> messages;
  QString context;
  bool numerus = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // In a .ts file, a name element holds a context's name, so it is kept until the next context
    // replaces it.
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("message")) {
      // Each message sets this flag again, so one plural message never changes how the next
      // message is read.
      numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      // The source and translations start empty and are filled by the elements read next.
      messages.push_back({context, {}, {}, false});
    } else if (xml.name() == QLatin1String("source")) {
      messages.back().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("translation")) {
      // Unfinished, or left from a text the sources no longer have.
      messages.back().unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
      // A plural translation is not read as text here. The reader then goes on into its
      // numerusform children, which the next branch collects one by one. Reading it here would run
      // all the forms together into one string.
      if (!numerus)
        messages.back().translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("numerusform")) {
      messages.back().translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  // Reports malformed XML with its line number.
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ":" << xml.lineNumber() << ": "
                               << xml.errorString().toStdString();
  return messages;
}

// The places of a text, sorted: "%1", "%2", "%n" (and "%Ln" read as "%n").
QStringList Places(const QString& text) {
  QStringList places;
  // One digit or "n" after an optional "L". So "%L1" counts as "%1", and "%Ln" as "%n". Sorting
  // lets a translation reorder its places. Duplicates are kept, so "%1 %1" only matches a text
  // with two of them.
  static const QRegularExpression place(QStringLiteral("%L?(\\d|n)"));
  for (auto it = place.globalMatch(text); it.hasNext();)
    places << QLatin1Char('%') + it.next().captured(1);
  places.sort();
  return places;
}

// Every text a window shows or gives a screen reader.
QStringList ShownTexts(QWidget* top) {
  // The window title comes first; the texts of the widgets and menus follow.
  QStringList texts{top->windowTitle()};
  // A lambda cannot name itself, so it takes itself as `self` in order to recurse into each
  // submenu's actions.
  const auto addMenu = [&texts](const QList<QAction*>& actions, auto& self) -> void {
    for (QAction* a : actions) {
      texts << a->text();
      if (a->menu()) self(a->menu()->actions(), self);
    }
  };
  // findChildren leaves out the top widget itself. Prepending it includes the window's own
  // accessible name, description and tool tip.
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    // These three are read from every widget and are often empty. Empty strings then pass through
    // the empty first alternative of NeedsNoTranslation.
    texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
    if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    if (auto* l = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < l->count(); ++i) texts << l->item(i)->text();
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
    // Columns without a header item are skipped.
    if (auto* t = qobject_cast<QTableWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i)
        if (t->horizontalHeaderItem(i)) texts << t->horizontalHeaderItem(i)->text();
    // The menu bar's actions are walked with all of their submenus.
    if (auto* m = qobject_cast<QMenuBar*>(w)) addMenu(m->actions(), addMenu);
  }
  return texts;
}

// What needs no translation: names, numbers, addresses, the boxes' title, the product's name,
// and the name a live region carries for its own interface (never read out).
bool NeedsNoTranslation(const QString& text) {
  // The whole trimmed text must match one alternative. The empty alternative accepts blank texts.
  // The next accepts texts made only of digits, spaces and punctuation, such as "1,350" or "3 ×
  // 5".
  static const QRegularExpression plain(QStringLiteral(
      "^(|[\\d\\s,.:;%()×x\\-\\x{2013}/]*|\\s*Tarnwick Farkle|BriskFarkle|\\x{00a9} 2026 Tarnwick "
      "Software|Player\\d|Computer|Ann|Computer 2|Computer 2, \\d+ points|Player\\d, \\d+ "
      "points|live|www|https://www\\.tarnwick\\.example/|support@tarnwick\\.example|"
      // Qt's own, translated by Qt's translations
      "Scroll Left|Scroll Right)$"));
  // The text is trimmed first, so padding around a name or number does not make it count as
  // untranslated.
  return plain.match(text.trimmed()).hasMatch();
}

// The program's windows, made as the player meets them: the table holds a game in play.
struct EveryWindow {
  // Writes a one-turn record into the temporary folder first, so the statistics window opened
  // below has a game to show.
  explicit EveryWindow(frmMain* table) {
    const std::string path = folder / "games.sqlite";
    WriteOneTurnRecord(path);
    auto newGame = std::make_unique<frmNewGame>(table);
    // Option 7 is clicked before the window is kept, so its texts are read with that choice made.
    newGame->NumPlayersOption(7)->click();
    windows.push_back(std::move(newGame));
    // The goal is set before the score pad is made and activated, so the pad builds its texts with
    // a goal of 10000.
    GameState.GoalScore = 10000;
    auto pad = std::make_unique<frmScorePad>(table);
    pad->Form_Activate();
    windows.push_back(std::move(pad));
    windows.push_back(std::make_unique<frmCongrats>(table));
    windows.push_back(std::make_unique<frmAbout>(table));
    windows.push_back(std::make_unique<frmOptions>(table));
    windows.push_back(std::make_unique<frmScenery>(table));
    // The statistics window reads the record written above, and it is shown so that its pages get
    // laid out.
    auto stats =
        std::make_unique<frmStatistics>(StatisticsSource{QString::fromStdString(path), {}});
    stats->show();
    // A plain pointer is kept so that callers can step through its tabs; the vector still owns the
    // window.
    statistics = stats.get();
    windows.push_back(std::move(stats));
    auto help = std::make_unique<HelpViewer>(QStringLiteral(FARKLE_HELP_DIR));
    // The help is opened at topic 1 and shown, so a page is on screen when its texts are read.
    help->ShowTopic(1);
    help->show();
    windows.push_back(std::move(help));
  }
  // Members are destroyed in reverse order, so the windows, which include the statistics window
  // that reads games.sqlite, close before the folder holding the file is removed.
  TempFolder folder;
  std::vector<std::unique_ptr<QWidget>> windows;
  frmStatistics* statistics = nullptr;
};

// The status texts the rules show.
const MessageId kStatusMessages[] = {MessageId::PressF2,          MessageId::Rolling,
                                     MessageId::SelectDice,       MessageId::SelectOrPass,
                                     MessageId::AllDiceScore,     MessageId::RollTheDice,
                                     MessageId::RollOrPass,       MessageId::SelectOrRoll,
                                     MessageId::RollSelectOrPass, MessageId::RollTheDiceUndo,
                                     MessageId::SelectDiceUndo,   MessageId::PassTheDiceUndo,
                                     MessageId::SelectOrPassUndo, MessageId::RollOrPassUndo,
                                     MessageId::SelectOrRollUndo, MessageId::RollSelectOrPassUndo,
                                     MessageId::Farkle,           MessageId::FarkleMarquee,
                                     MessageId::FarklePassed};

// Every window's texts fit, and every status text fits the status line.
void ExpectEveryWindowFits(frmMain* table, const QString& language) {
  // Tags every failure below with the language being checked.
  SCOPED_TRACE(language.toStdString());
  // Sets the player text to "Player8" before the table's texts are measured.
  table->AsTable().SetPlayerText("Player8");
  ExpectAllFit(table);
  // Shows each status text in turn and measures it against the status label. Overflows returns an
  // empty string when the text fits.
  for (MessageId id : kStatusMessages) {
    table->AsTable().ShowStatus(id);
    const QString problem = Overflows(table->StatusLabel(), table->StatusLabel()->text());
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  }
  // Puts back the first status text before the other windows are made.
  table->AsTable().ShowStatus(MessageId::PressF2);
  EveryWindow every(table);
  for (const auto& w : every.windows) {
    // The statistics window is skipped here, because it is measured page by page below with the
    // second argument set.
    if (w.get() != every.statistics) ExpectAllFit(w.get());
  }
  for (int page = 0; page < every.statistics->Tabs()->count(); ++page) {
    every.statistics->Tabs()->setCurrentIndex(page);
    // Events run after each page change, so the new page is laid out before it is measured.
    QCoreApplication::processEvents();
    ExpectAllFit(every.statistics, true);
  }
}

// The letters after "&" in the texts, one for each; "&&" is an ampersand.
QString Accelerators(const QList<QAction*>& actions) {
  // Takes one letter for each item. "&&" is removed first, so an escaped ampersand never counts:
  // "Save && &Quit" becomes "Save  &Quit" and gives "q". Only the first "&" followed by a letter
  // is counted, and letters are lowercased, so "N" and "n" clash.
  QString letters;
  static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const auto m = mnemonic.match(QString(a->text()).replace(QLatin1String("&&"), QString()));
    if (m.hasMatch()) letters += m.captured(1).toLower();
  }
  return letters;
}

void ExpectUniqueAccelerators(frmMain* table, const QString& language) {
  // Checks the menu bar's own items, then the items of each menu directly under it.
  const QList<QAction*> top = table->menuBar()->actions();
  std::vector<QList<QAction*>> menus{top};
  for (QAction* a : top)
    if (a->menu()) menus.push_back(a->menu()->actions());
  for (const QList<QAction*>& menu : menus) {
    const QString letters = Accelerators(menu);
    int named = 0;
    for (QAction* a : menu) named += a->isSeparator() ? 0 : 1;
    // Each non-separator item adds at most one letter. If the letter count equals the item count,
    // every item has a letter.
    EXPECT_EQ(letters.size(), named) << language.toStdString() << ": an item has no accelerator";
    // Each letter must appear exactly once among the menu's letters.
    for (const QChar c : letters)
      EXPECT_EQ(letters.count(c), 1) << language.toStdString() << ": \"" << QString(c).toStdString()
                                     << "\" is used twice in " << letters.toStdString();
  }
}

}  // namespace

// The pseudo-language, made once for the suite from the sources as they stand.
class PseudoLanguageTest : public WindowTest {
 protected:
  // Builds the pseudo-language once for all of its tests. The update script writes a fresh "xx"
  // .ts file into TS_DIR, the temporary folder. The Python script turns it into pseudo.ts, and
  // lrelease compiles that into the .qm file the tests load.
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    const QString dir = folder_->path();
    QProcess lupdate;
    // Copies the whole session environment, so the script keeps PATH and the rest, and only adds
    // TS_DIR.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TS_DIR"), dir);
    lupdate.setProcessEnvironment(env);
    lupdate.start(QStringLiteral(FARKLE_SOURCE_DIR "/scripts/update-translations.sh"),
                  {QStringLiteral("xx")});
    // Fails if the script takes longer than 120 seconds or exits with a non-zero code, and shows
    // its error output.
    ASSERT_TRUE(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0)
        << lupdate.readAllStandardError().toStdString();
    const QString ts = dir + QStringLiteral("/tarnwick-farkle_xx.ts");
    const QString pseudo = dir + QStringLiteral("/pseudo.ts");
    const QString qm = dir + QStringLiteral("/tarnwick-farkle_xx.qm");
    ASSERT_EQ(
        QProcess::execute(
            QStringLiteral("python3"),
            {QStringLiteral(FARKLE_SOURCE_DIR "/tests/windows/pseudo_language.py"), ts, pseudo}),
        0);
    ASSERT_EQ(QProcess::execute(QStringLiteral(FARKLE_LRELEASE),
                                {QStringLiteral("-silent"), pseudo, QStringLiteral("-qm"), qm}),
              0);
    // qm_ is set only after all three steps have passed their asserts.
    qm_ = qm;
  }
  static void TearDownTestSuite() {
    // Deleting the QTemporaryDir removes the folder and the files made in it.
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    // The translation is installed before WindowTest::SetUp, so anything it builds already uses
    // the pseudo-language.
    ASSERT_TRUE(Language::UseProgramTranslation(qm_));
    WindowTest::SetUp();
  }
  void TearDown() override {
    // Runs in the reverse order of SetUp: the window is torn down first, then the translation is
    // changed.
    WindowTest::TearDown();
    Language::UseProgramTranslation({});
  }
  static inline QTemporaryDir* folder_ = nullptr;
  static inline QString qm_;
};

// Every shown text must carry the pseudo-language's opening mark ⟦ or be on the list of texts that
// need no translation. Each text that fails is listed once, with its window's class name.
TEST_F(PseudoLanguageTest, EveryTextShownIsTranslatedButNamesAndNumbers) {
  QStringList untranslated;
  const auto check = [&untranslated](QWidget* w) {
    for (const QString& text : ShownTexts(w)) {
      // 0x27e6 is the opening mark ⟦ that the pseudo-language puts on each text it translates.
      if (!text.contains(QChar(0x27e6)) && !NeedsNoTranslation(text))
        untranslated << QStringLiteral("%1: \"%2\"").arg(w->metaObject()->className(), text);
    }
  };
  check(window.get());
  EveryWindow every(window.get());
  for (const auto& w : every.windows) check(w.get());
  // Each statistics page is made current, and events run, before its texts are read.
  for (int page = 0; page < every.statistics->Tabs()->count(); ++page) {
    every.statistics->Tabs()->setCurrentIndex(page);
    QCoreApplication::processEvents();
    check(every.statistics);
  }
  // Windows share texts, so one missed text would otherwise be listed many times.
  untranslated.removeDuplicates();
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
  // The rules' messages too: the status line shows the language's text.
  EXPECT_TRUE(window->StatusLabel()->text().startsWith(QChar(0x27e6)))
      << window->StatusLabel()->text().toStdString();
}

TEST_F(PseudoLanguageTest, EveryLongerTextFitsItsControl) {
  ExpectEveryWindowFits(window.get(), QStringLiteral("pseudo-language"));
}

TEST_F(PseudoLanguageTest, TheMenusKeepTheirAccelerators) {
  ExpectUniqueAccelerators(window.get(), QStringLiteral("pseudo-language"));
}

// Every non-empty translation, and every plural form of one, must have the same sorted places as
// its source. For example, "%1 von %2" passes for "%2 of %1", but "%1" alone does not.
TEST(TranslationFilesTest, EveryTranslationKeepsExactlyThePlacesOfItsSource) {
  for (const QString& language : kLanguages) {
    for (const TsMessage& m : ReadTs(TsFile(language))) {
      for (const QString& translation : m.translations) {
        // An empty translation is skipped; EveryTextIsTranslated catches messages that are still
        // unfinished.
        if (translation.isEmpty()) continue;
        EXPECT_EQ(Places(translation), Places(m.source))
            << language.toStdString() << ", " << m.context.toStdString() << ": \""
            << m.source.toStdString() << "\" -> \"" << translation.toStdString() << "\"";
      }
    }
  }
}

// Each language as the build compiled it: its menus and its texts in every window.
class LanguageTest : public WindowTest, public ::testing::WithParamInterface<QString> {
 protected:
  // Loads the .qm file the build compiled for this language. The existence assert first gives a
  // clear message that names the missing path.
  void SetUp() override {
    const QString qm =
        QStringLiteral(FARKLE_TRANSLATIONS_DIR "/tarnwick-farkle_%1.qm").arg(GetParam());
    ASSERT_TRUE(QFile::exists(qm)) << qm.toStdString();
    ASSERT_TRUE(Language::UseProgramTranslation(qm));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    Language::UseProgramTranslation({});
  }
};

TEST_P(LanguageTest, EachMenusAcceleratorsAreUnique) {
  ExpectUniqueAccelerators(window.get(), GetParam());
}

TEST_P(LanguageTest, EveryTextFitsItsControl) { ExpectEveryWindowFits(window.get(), GetParam()); }

// Every text of every language is translated: a text left unfinished would show in English.
TEST_P(LanguageTest, EveryTextIsTranslated) {
  // A message is counted as unfinished when its translation element has any type attribute.
  QStringList unfinished;
  for (const TsMessage& m : ReadTs(TsFile(GetParam())))
    if (m.unfinished) unfinished << m.context + QStringLiteral(": ") + m.source;
  EXPECT_TRUE(unfinished.isEmpty()) << unfinished.size() << " unfinished:\n"
                                    << unfinished.join(QLatin1Char('\n')).toStdString();
}

// Runs LanguageTest for each code in kLanguages. The name generator gives test names that end in
// the code, such as ".../de".
INSTANTIATE_TEST_SUITE_P(Translations, LanguageTest, ::testing::ValuesIn(kLanguages.toVector()),
                         [](const auto& info) { return info.param.toStdString(); });

// English, as the program has always spoken it, has unique accelerators too.
class EnglishTest : public WindowTest {};

// No translation is installed, so the check covers the program's English menus.
TEST_F(EnglishTest, EachMenusAcceleratorsAreUnique) {
  ExpectUniqueAccelerators(window.get(), QStringLiteral("en"));
}

// The environment, as a player's session sets it: texts by LANGUAGE, LC_ALL, LC_MESSAGES, LANG;
// numbers by LC_ALL, LC_NUMERIC, LANG.
class LocaleTest : public ::testing::Test {
 protected:
  // qgetenv returns a null QByteArray for an unset variable, so TearDown can tell "unset" from
  // "set to empty".
  void SetUp() override {
    for (const char* name : kNames) saved_.emplace(name, qgetenv(name));
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      // Puts every variable back as it was: unset again, or set to its old value.
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }
  // All six variables are cleared first, so each case sees only the variables it lists.
  static void Set(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : kNames) qunsetenv(name);
    for (const auto& [name, value] : values) qputenv(name, value);
  }
  // LC_TIME is also saved and cleared, so that no leftover from the session affects a case.
  static constexpr const char* kNames[] = {"LANGUAGE",   "LC_ALL",  "LC_MESSAGES",
                                           "LC_NUMERIC", "LC_TIME", "LANG"};
  // The keys are the pointers from kNames, one for each name.
  std::map<const char*, QByteArray> saved_;
};

// Each case lists the variables set, the languages wanted and the codes used. For example, with
// LANG=fr and LC_MESSAGES=it, LC_MESSAGES wins and gives "it_IT","it". With LC_ALL=es, LC_ALL
// beats LC_MESSAGES.
TEST_F(LocaleTest, TheLanguageComesFromTheFirstVariableSet) {
  struct Case {
    std::initializer_list<std::pair<const char*, const char*>> env;
    QStringList wanted;
    QStringList codes;
  };
  // In the LANGUAGE case "pt_BR:fr:de", every entry is wanted in order. The codes list
  // "pt","fr","de" and then "en" last.
  const Case cases[] = {
      {{}, {}, {"en"}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}, {"de", "en"}},
      {{{"LANG", "C.UTF-8"}}, {}, {"en"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, {"it_IT", "it"}, {"it", "en"}},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, {"es_ES", "es"}, {"es", "en"}},
      {{{"LANGUAGE", "pt_BR:fr:de"}, {"LANG", "pt_BR.UTF-8"}},
       {"pt_BR", "pt", "fr", "de"},
       {"pt", "fr", "de", "en"}},
      // the C locale speaks English
      {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, {}, {"en"}},
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "en_GB.UTF-8"}}, {"en", "de"}, {"en", "de"}},
  };
  // Set clears the environment between cases, so no case inherits a variable from the one before.
  for (const Case& c : cases) {
    Set(c.env);
    EXPECT_EQ(Language::Wanted(), c.wanted) << c.wanted.join(',').toStdString();
    // The help's pages are looked for in the same languages, English last.
    EXPECT_EQ(Language::Codes(), c.codes) << c.wanted.join(',').toStdString();
  }
}

// Both messages are built before any locale is set, and each Words call formats them under the
// environment of that moment. 96.44 in tenths shows as 96.4, and 1350 is grouped by the number
// locale.
TEST_F(LocaleTest, NumbersFollowTheNumberLocaleAndEnglishStaysAsItWas) {
  const Message points = Message(MessageId::HintBank).Points(1350);
  const Message share = Message(MessageId::CoachPercent).Tenths(96.44);
  Set({{"LANG", "C.UTF-8"}});
  EXPECT_EQ(Words(points), "Bank 1,350");
  EXPECT_EQ(Words(share), "96.4%");
  // Under the C locale, Words and Render must give the same English text.
  EXPECT_EQ(Words(points).toStdString(), Render(points));
  Set({{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}});
  // With LC_NUMERIC=de_DE, the group separator becomes "." and the decimal mark ",", while the
  // words stay English because of LANG.
  EXPECT_EQ(Words(points), "Bank 1.350");
  EXPECT_EQ(Words(share), "96,4%");
  Set({{"LC_ALL", "fr_FR.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}});
  // LC_ALL=fr_FR overrides LC_NUMERIC=de_DE, so 1350 is grouped with a narrow no-break space.
  EXPECT_EQ(Words(points), QStringLiteral("Bank 1\u202f350")) << "LC_ALL comes first";
}
