// The help book and its window, and the about box.
#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <utility>
#include <vector>

#include "WindowTest.h"
#include "app/Maker.h"
#include "engine/Settings.h"
#include "platform/Desktop.h"
#include "platform/Registry.h"
#include "windows/Bitmaps.h"
#include "windows/DiePicture.h"
#include "windows/HelpViewer.h"
#include "windows/Look.h"
#include "windows/Twips.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"

namespace {

// Folder of the built help pages, fixed at compile time by FARKLE_HELP_DIR; the book tests read it
// directly, and HelpTest points the viewer at it.
const QString kBuiltHelp = QStringLiteral(FARKLE_HELP_DIR);

// Reads the whole file as UTF-8 and returns an empty string when the file cannot be opened, so an
// unreadable page fails on its content checks rather than stopping the test.
QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every value of the attribute (href, src, name, id) in the page.
QStringList Attributes(const QString& page, const QString& attribute) {
  QStringList values;
  // Matches the attribute as a whole word, with optional spaces round '=', and a double-quoted
  // value only; single-quoted or unquoted values are not found. For example, with "href", the text
  // <a HREF = "keys.html#x"> yields keys.html#x.
  const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute),
                              QRegularExpression::CaseInsensitiveOption);
  // globalMatch walks every non-overlapping match in page order; capture 1 is the text between the
  // quotes.
  for (auto it = re.globalMatch(page); it.hasNext();) values << it.next().captured(1);
  return values;
}

// Counts the top-level HelpViewer windows, adding one for each successful cast, so the tests can
// show that repeated requests reuse a single window.
int HelpWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<HelpViewer*>(w) != nullptr;
  return n;
}

// Catches the addresses handed to the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Every address handed to Open, in the order it arrived.
  QList<QUrl> opened;
 public slots:
  // QDesktopServices::setUrlHandler names this slot by the string "Open", so the slot's name and
  // its QUrl parameter must stay as they are.
  void Open(const QUrl& url) { opened << url; }
};

}  // namespace

// Checks the built book as files on disk: every page has a title, every picture loads, every link
// stays inside the book and hits a real page and anchor, and a breadth-first walk from topic 1
// reaches every page.
TEST(HelpBookTest, EveryLinkAndPictureOfEveryPageResolvesAndTheContentsReachEveryPage) {
  // An empty problem means the index was read without complaint; pages maps context numbers to
  // file names.
  const HelpIndex index = ReadHelpIndex(kBuiltHelp);
  ASSERT_TRUE(index.problem.isEmpty()) << index.problem.toStdString();
  const QStringList files = QDir(kBuiltHelp).entryList({"*.html"}, QDir::Files);
  ASSERT_EQ(index.pages.size(), files.size()) << "every page carries its own context number";
  // Topic 1 is the contents page and the start of the reachability walk below.
  ASSERT_TRUE(index.pages.contains(1));

  QHash<QString, QSet<QString>> anchors;  // page -> its named places
  QHash<QString, QStringList> links;      // page -> the pages it links to
  for (const QString& file : files) {
    const QString page = ReadAll(kBuiltHelp + "/" + file);
    EXPECT_TRUE(page.contains(QRegularExpression("<title>[^<]+</title>"))) << file.toStdString();
    // Both name and id attributes count as places a fragment may point to.
    for (const QString& a : Attributes(page, "name") + Attributes(page, "id")) anchors[file] << a;
    for (const QString& src : Attributes(page, "src"))
      EXPECT_FALSE(HelpPicture(QUrl(src)).isNull())
          << file.toStdString() << ": " << src.toStdString();
    for (const QString& href : Attributes(page, "href")) {
      const QUrl url(href);
      EXPECT_TRUE(url.isRelative())
          << file.toStdString() << " links out of the book: " << href.toStdString();
      // A link that is only a fragment, such as "#x" in keys.html, has an empty path and so
      // targets the page it sits on.
      const QString target = url.path().isEmpty() ? file : url.path();
      EXPECT_TRUE(files.contains(target)) << file.toStdString() << ": " << href.toStdString();
      links[file] << target;
    }
  }
  // Fragments are checked in a second pass because a link may point at an anchor of a page that
  // comes later in the file list, whose anchors are only known after the first pass.
  for (const QString& file : files) {
    for (const QString& href : Attributes(ReadAll(kBuiltHelp + "/" + file), "href")) {
      const QUrl url(href);
      if (!url.hasFragment()) continue;
      EXPECT_TRUE(anchors[url.path().isEmpty() ? file : url.path()].contains(url.fragment()))
          << file.toStdString() << ": " << href.toStdString();
    }
  }

  // Breadth-first search: a page is queued only when first added to reached, so each page is
  // expanded once and the loop ends.
  QSet<QString> reached{index.pages[1]};
  QStringList queue{index.pages[1]};
  while (!queue.isEmpty())
    for (const QString& next : links[queue.takeFirst()])
      if (!reached.contains(next)) reached << next, queue << next;
  for (const QString& file : files) EXPECT_TRUE(reached.contains(file)) << file.toStdString();
}

TEST(HelpBookTest, TheLicencePageHoldsTheLicenceText) {
  const HelpIndex index = ReadHelpIndex(kBuiltHelp);
  ASSERT_TRUE(index.pages.contains(7));
  QTextDocument page;
  page.setHtml(ReadAll(kBuiltHelp + "/" + index.pages[7]));
  // simplified() collapses runs of whitespace on both sides, so line breaks in the HTML and in the
  // LICENSE file do not affect the comparison.
  const QString shown = page.toPlainText().simplified();
  const QString licence = ReadAll(QStringLiteral(FARKLE_SOURCE_DIR "/LICENSE")).simplified();
  // Without this guard an empty licence file would make the contains check pass trivially.
  ASSERT_FALSE(licence.isEmpty());
  EXPECT_TRUE(shown.contains(licence)) << shown.toStdString();
}

TEST(HelpBookTest, DiePicturesFollowThePlayersColoursAndFallBackToBlue) {
  Settings.DieColorBase = 106;  // red
  // With base 106, face 5 is expected to be bitmap 111, that is 106 + 5.
  EXPECT_EQ(HelpPicture(QUrl("die:5")).toImage(), QPixmap(":/BITMAP/111").toImage());
  Settings.DieColorBase = 0;  // no such set
  // A base with no pictures falls back to the set whose face 5 is bitmap 105.
  EXPECT_EQ(HelpPicture(QUrl("die:5")).toImage(), QPixmap(":/BITMAP/105").toImage());
  // Faces outside 1 to 6, a non-number, an unknown bitmap and an unknown scheme must all give a
  // null pixmap.
  for (const char* none : {"die:0", "die:7", "die:x", "bitmap:9999", "file:index.html"})
    EXPECT_TRUE(HelpPicture(QUrl(none)).isNull()) << none;
}

class HelpTest : public WindowTest {
 protected:
  // Points help at the built book for each test; TearDown clears the folder so that later tests do
  // not inherit it.
  void SetUp() override {
    WindowTest::SetUp();
    SetHelpFolder(kBuiltHelp);
  }
  void TearDown() override {
    SetHelpFolder({});
    WindowTest::TearDown();
  }
  // Plain text of the page the shared help viewer shows at the moment.
  QString Shown() const { return TheHelpViewer()->Browser()->toPlainText(); }
};

TEST_F(HelpTest, F1AndTheMenuOpenTheContentsAndTheLicenceButtonTopicSevenInTheSameWindow) {
  Key(Qt::Key_F1);
  HelpViewer* viewer = TheHelpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->Topic(), 1);
  EXPECT_TRUE(Shown().contains("Contents"));
  EXPECT_EQ(viewer->windowTitle(), "Tarnwick Farkle Help - Contents");
  // The table's icon, in the sizes title bars use: no large picture read for it.
  EXPECT_EQ(viewer->windowIcon().availableSizes(), Bitmaps::ProgramIcon().availableSizes());

  // The about box is parented to the table window, as the program opens it.
  frmAbout about(window.get());
  about.show();
  about.LicenceButton()->click();
  // The licence button does not open a new viewer; it changes the topic of the one that F1 opened.
  EXPECT_EQ(TheHelpViewer(), viewer) << "a second request reuses the window";
  EXPECT_EQ(viewer->Topic(), 7);
  EXPECT_TRUE(Shown().contains("Permission is hereby granted"));
  EXPECT_EQ(HelpWindows(), 1);

  // The history runs contents then licence: Back returns to topic 1, Forward to 7, and Contents
  // jumps to 1 as a new entry.
  viewer->BackAction()->trigger();
  EXPECT_EQ(viewer->Topic(), 1);
  viewer->ForwardAction()->trigger();
  EXPECT_EQ(viewer->Topic(), 7);
  viewer->ContentsAction()->trigger();
  EXPECT_EQ(viewer->Topic(), 1);

  // Topic 7 is shown first so that the menu's return to topic 1 is visible in the result.
  viewer->ShowTopic(7);
  MenuItem(window.get(), "&Help...")->trigger();
  // Lets the queued events that follow the menu action run before the checks.
  Settle();
  EXPECT_EQ(TheHelpViewer(), viewer);
  EXPECT_EQ(viewer->Topic(), 1);
  EXPECT_EQ(HelpWindows(), 1);

  // Closing destroys the viewer, so TheHelpViewer becomes null until the next request builds a new
  // one.
  viewer->close();
  Settle();
  EXPECT_EQ(TheHelpViewer(), nullptr) << "closed, the window is gone; the next request makes one";
  Key(Qt::Key_F1);
  ASSERT_NE(TheHelpViewer(), nullptr);
  EXPECT_EQ(TheHelpViewer()->Topic(), 1);
}

TEST_F(HelpTest, AMissingOrDamagedFolderShowsAMessageInTheWindow) {
  // The temporary root and everything below it are removed when the test ends.
  QTemporaryDir root;
  const QString missing = root.path() + "/gone";
  const QString empty = root.path() + "/empty";
  const QString damaged = root.path() + "/damaged";
  QDir().mkpath(empty);
  QDir().mkpath(damaged);
  // The contents page is a pipe, which would block a reader; the licence page is fine.
  ASSERT_EQ(mkfifo(QFile::encodeName(damaged + "/index.html").constData(), 0600), 0);
  // The licence page is copied in so that topic 7 still resolves in the damaged folder.
  QFile::copy(kBuiltHelp + "/licence.html", damaged + "/licence.html");

  struct Case {
    QString folder;
    int topic;
    const char* says;
  };
  // Each case pairs a folder with the fragment of the message the viewer must both report and
  // display.
  const Case cases[] = {
      {missing, 1, "The help pages could not be found"},
      {empty, 1, "holds no help pages"},
      {damaged, 1, "Help topic 1 is not in the help folder"},
  };
  for (const Case& c : cases) {
    // Each viewer is built on its own folder, without the shared help window.
    HelpViewer viewer(c.folder);
    viewer.ShowTopic(c.topic);
    // Topic 0 means no page was shown.
    EXPECT_EQ(viewer.Topic(), 0) << c.says;
    EXPECT_TRUE(viewer.Problem().contains(c.says)) << viewer.Problem().toStdString();
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(c.says));
    // fileName() is the folder's last path component, for example "gone".
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QFileInfo(c.folder).fileName()))
        << "the message names the folder";
  }

  HelpViewer viewer(damaged);
  viewer.ShowTopic(7);
  EXPECT_EQ(viewer.Topic(), 7) << "the pages that are there still show";
  // Opening the pipe must not hang the viewer; it shows the could-not-be-read message instead.
  viewer.Browser()->setSource(QUrl::fromLocalFile(damaged + "/index.html"));
  EXPECT_TRUE(viewer.Browser()->toPlainText().contains("could not be read"));
  // A readable page outside the viewer's own folder is refused all the same.
  viewer.Browser()->setSource(QUrl::fromLocalFile(kBuiltHelp + "/index.html"));
  EXPECT_TRUE(viewer.Browser()->toPlainText().contains("could not be read"))
      << "pages come from the help folder only";
}

namespace {

// Writes a small page in a language subfolder, creating the folders first. The context number goes
// into a help-context meta tag. ASSERT_TRUE in a void function returns early if the file cannot be
// opened.
void WritePage(const QString& path, int context, const QString& title, const QString& body) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("<html lang=\"de\"><head><meta name=\"help-context\" content=\"%1\">"
                            "<title>%2</title></head><body>%3</body></html>")
                 .arg(context)
                 .arg(title, body)
                 .toUtf8());
}

// The built help book with a few pages translated: German has the contents and the scoring
// page, Italian the keys page.
struct TranslatedHelp {
  // root is declared before folder because folder's initializer calls root.path(); members are
  // built in declaration order.
  QTemporaryDir root;
  QString folder = root.path() + "/help";
  TranslatedHelp() {
    QDir().mkpath(folder);
    // Only the top-level pages are copied, giving the English book that the translations sit
    // beside.
    for (const QString& name : QDir(kBuiltHelp).entryList({"*.html"}, QDir::Files))
      QFile::copy(kBuiltHelp + "/" + name, folder + "/" + name);
    // The German contents links to playing.html, which has no German page, and to anchor x of
    // scoring.html, which has one.
    WritePage(folder + "/de/index.html", 1, QStringLiteral("Inhalt"),
              QStringLiteral("<p><a href=\"playing.html\">Einen Zug spielen</a> "
                             "<a href=\"scoring.html#x\">Wertung</a></p>"));
    WritePage(folder + "/de/scoring.html", 3, QStringLiteral("Wertung"),
              QStringLiteral("<p><a name=\"x\"></a><a href=\"index.html\">Inhalt</a></p>"));
    // Only Italian has keys.html, with context 8, so any language list without "it" falls back to
    // English for it.
    WritePage(folder + "/it/keys.html", 8, QStringLiteral("La tastiera"), QStringLiteral("<p>"));
  }
  QString Page(const QString& name) const { return folder + "/" + name; }
};

// Local path of the page the browser shows now, after language resolution.
QString ShownFile(const HelpViewer& viewer) { return viewer.Browser()->source().toLocalFile(); }

}  // namespace

TEST(HelpLanguageTest, EachPageIsTakenFromTheFirstLanguageThatHasItElseEnglish) {
  const TranslatedHelp help;
  struct Case {
    QStringList languages;
    const char* name;
    const char* file;  // within the help folder
  };
  const Case cases[] = {
      {{"de", "en"}, "index.html", "de/index.html"},
      {{"de", "en"}, "keys.html", "keys.html"},
      {{"it", "de", "en"}, "keys.html", "it/keys.html"},
      {{"it", "de", "en"}, "index.html", "de/index.html"},
      {{"fr", "en"}, "index.html", "index.html"},
      {{"en", "de"}, "index.html", "index.html"},
      {{}, "index.html", "index.html"},
      {{"de", "en"}, "missing.html", "missing.html"},
      // Never a path made of a language code.
      {{"..", "de/..", "", "en"}, "index.html", "index.html"},
  };
  // For example, with it, de, en and index.html there is no it/index.html, so de/index.html is the
  // first that exists.
  for (const Case& c : cases)
    EXPECT_EQ(LocalHelpPage(help.folder, c.name, c.languages), help.Page(c.file))
        << c.languages.join(':').toStdString() << " " << c.name;
}

TEST(HelpLanguageTest, LinksStayInThePlayersLanguageWherePagesAreTranslated) {
  const TranslatedHelp help;
  // The language list is passed directly here, so the environment plays no part.
  HelpViewer viewer(help.folder, {"de", "en"});
  viewer.ShowTopic(1);
  EXPECT_EQ(ShownFile(viewer), help.Page("de/index.html"));
  EXPECT_EQ(viewer.Topic(), 1);
  EXPECT_EQ(viewer.windowTitle(), "Tarnwick Farkle Help - Inhalt");

  // A link of the German contents to a page not translated shows the English one...
  viewer.show();
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  viewer.Browser()->setFocus();
  // Tab moves the focus to the first link, the one to playing.html, and Return follows it.
  QTest::keyClick(viewer.Browser(), Qt::Key_Tab);
  QTest::keyClick(viewer.Browser(), Qt::Key_Return);
  EXPECT_EQ(ShownFile(viewer), help.Page("playing.html"));
  EXPECT_EQ(viewer.Topic(), 2);
  // The English page is shown, found by text from the English book.
  EXPECT_TRUE(viewer.Browser()->toPlainText().contains("Scoring"));
  // ...whose links lead back into German where the page is translated.
  viewer.Browser()->setSource(QUrl::fromLocalFile(help.Page("index.html")));
  EXPECT_EQ(ShownFile(viewer), help.Page("de/index.html"));
  // The relative address and its fragment are kept while the page is resolved to the German
  // translation.
  viewer.Browser()->setSource(QUrl(QStringLiteral("scoring.html#x")));
  EXPECT_EQ(ShownFile(viewer), help.Page("de/scoring.html"));
  EXPECT_EQ(viewer.Browser()->source().fragment(), "x");
  EXPECT_EQ(viewer.Topic(), 3);
  viewer.Browser()->setSource(QUrl(QStringLiteral("keys.html")));
  EXPECT_EQ(ShownFile(viewer), help.Page("keys.html")) << "Italian is not the player's";

  // Back goes to the page shown before keys.html, the German scoring page.
  viewer.BackAction()->trigger();
  EXPECT_EQ(ShownFile(viewer), help.Page("de/scoring.html"));
  // No German licence page exists, so topic 7 comes from the English book.
  viewer.ShowTopic(7);
  EXPECT_EQ(ShownFile(viewer), help.Page("licence.html"));
  EXPECT_TRUE(viewer.Browser()->toPlainText().contains("Permission is hereby granted"));

  // A page of a language folder that is not the player's is not read.
  viewer.Browser()->setSource(QUrl::fromLocalFile(help.Page("it/keys.html")));
  EXPECT_TRUE(viewer.Browser()->toPlainText().contains("could not be read"));
}

TEST(HelpLanguageTest, TheWindowFollowsTheLanguageTheProgramRunsIn) {
  const TranslatedHelp help;
  // Only LANGUAGE speaks here: the locale variables the tests run under are set aside.
  const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // Saves each variable that was set, so that the tests' own locale can be put back at the end.
  std::vector<std::pair<const char*, QByteArray>> saved;
  for (const char* name : names) {
    if (qEnvironmentVariableIsSet(name)) saved.emplace_back(name, qgetenv(name));
    qunsetenv(name);
  }
  // A German locale gives the German contents title; "C" and an empty value fall back to English.
  for (const auto& [language, title] : {std::pair{"de_DE.UTF-8", "Inhalt"},
                                        std::pair{"C", "Contents"}, std::pair{"", "Contents"}}) {
    qputenv("LANGUAGE", language);
    // No language list is passed, so this viewer takes its languages from the environment.
    HelpViewer viewer(help.folder);
    viewer.ShowTopic(1);
    EXPECT_EQ(viewer.Browser()->documentTitle(), title) << language;
  }
  // LANGUAGE is cleared before the saved values go back, which also covers the case where it was
  // not set before.
  qunsetenv("LANGUAGE");
  for (const auto& [name, value] : saved) qputenv(name, value);
}

class AboutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Each test starts with the about box already shown over the table and its events settled.
    about = std::make_unique<frmAbout>(window.get());
    about->show();
    Settle();
  }
  void TearDown() override {
    // The dialog is destroyed before the base TearDown, while its parent window still exists.
    about.reset();
    WindowTest::TearDown();
  }
  std::unique_ptr<frmAbout> about;
};

TEST_F(AboutTest, StandsCentredOverTheTable350TwipsAboveItAndClosesWithEnterOrEscape) {
  const QRect t = window->frameGeometry();
  const QRect a = about->frameGeometry();
  // Twips::ToPixels converts the 350-twip offset into pixels for the comparison.
  EXPECT_EQ(a.top(), t.top() - Twips::ToPixels(350));
  // Centred horizontally: for example, a table 600 wide at x 100 and a box 400 wide give 100 -
  // (400 - 600) / 2 = 200.
  EXPECT_EQ(a.left(), t.left() - (a.width() - t.width()) / 2);
  EXPECT_EQ(about->size(), QSize(Twips::ToPixels(frmAbout::kClientWidth),
                                 Twips::ToPixels(frmAbout::kClientHeight)));
  EXPECT_EQ(about->windowTitle(), " About Tarnwick Farkle");
  EXPECT_TRUE(about->OkButton()->isDefault());
  // The button's geometry is relative to OuterFrame, so it is moved by the frame's position into
  // the dialog's own coordinates.
  const QRect lowest = about->SysInfoButton()->geometry().translated(about->OuterFrame()->pos());
  EXPECT_LE(lowest.bottom(), about->height()) << "the System Info button is whole";

  QTest::keyClick(about.get(), Qt::Key_Escape);
  EXPECT_FALSE(about->isVisible());
  about->show();
  // The focus is put on OK so that Return activates it after the box is shown again.
  about->OkButton()->setFocus();
  QTest::keyClick(about.get(), Qt::Key_Return);
  EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutTest, ALinkTurnsRedUnderThePointerAndBothTurnNavyOverAFrame) {
  // Reads the WindowText colour that the link labels are drawn with.
  auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
  // The pointer moving over a control, with no button held, as the window system delivers it.
  auto moveTo = [this](QWidget* w, QPoint at = {}) {
    // A null point stands for the centre, so the exact point (0, 0) cannot be asked for.
    const QPoint local = at.isNull() ? w->rect().center() : at;
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    Settle();
  };
  QLabel* url = about->UrlLabel();
  QLabel* mail = about->MailLabel();
  EXPECT_EQ(colour(url), Look::kNavy);
  moveTo(url);
  EXPECT_EQ(colour(url), Look::kRed);
  EXPECT_EQ(colour(mail), Look::kNavy);
  // Moving from one link to the other leaves the first one red; only a frame turns both links back
  // to navy.
  moveTo(mail);  // straight from one link to the other
  EXPECT_EQ(colour(url), Look::kRed);
  EXPECT_EQ(colour(mail), Look::kRed);
  moveTo(about->SysInfoButton());  // another control: no change
  EXPECT_EQ(colour(url), Look::kRed);
  // A point inside the mail frame, 10 pixels from its left edge and 6 above its bottom.
  moveTo(about->MailFrame(), QPoint(10, about->MailFrame()->height() - 6));
  EXPECT_EQ(colour(url), Look::kNavy);
  EXPECT_EQ(colour(mail), Look::kNavy);
  moveTo(url);
  // A point 4000 twips down inside the outer frame turns the first link back to navy on its own.
  moveTo(about->OuterFrame(), QPoint(5, Twips::ToPixels(4000)));
  EXPECT_EQ(colour(url), Look::kNavy);
}

TEST_F(AboutTest, TheLinksHandTheWebAddressAndAMailAddressToTheDesktop) {
  UrlCatcher catcher;
  // Routes https and mailto addresses to the catcher instead of the desktop.
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
  QTest::mouseClick(about->UrlLabel(), Qt::LeftButton);
  QTest::mouseClick(about->MailLabel(), Qt::LeftButton);
  // The handlers are removed before the ASSERT below, which would otherwise return early with them
  // still installed.
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("mailto");
  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened[0], QUrl(Maker::kWebSite));
  EXPECT_EQ(catcher.opened[1], QUrl(QString("mailto:") + Maker::kSupportMail));
  EXPECT_TRUE(QString(Maker::kWebSite).contains(".example/"));
  EXPECT_TRUE(QString(Maker::kSupportMail).endsWith(".example"));
}

TEST_F(AboutTest, TheDiePicturesClickEvenWithSoundOffAndOnlyTheLeftTellsTheJokeWithUpHeld) {
  InstallKeyTracker();
  Settings.SoundOff = true;
  Settings.TempDir = "/private/tmp/";
  QTest::mouseClick(about->LeftDie(), Qt::LeftButton);
  QTest::mouseClick(about->RightDie(), Qt::LeftButton);
  // Each die plays its own sound in the order of the clicks, even though SoundOff is set.
  EXPECT_EQ(timeline.All(), (std::vector<std::string>{"sound 33d.wav", "sound 11d.wav"}));
  EXPECT_TRUE(boxes.shown.empty()) << "no joke without the Up arrow";

  QTest::keyPress(about.get(), Qt::Key_Up);
  ASSERT_TRUE(UpArrowDown());
  QTest::mouseClick(about->RightDie(), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty()) << "the right die only clicks";
  QTest::mouseClick(about->LeftDie(), Qt::LeftButton);
  QTest::keyRelease(about.get(), Qt::Key_Up);
  // One message box is expected for each line of the joke, in order.
  ASSERT_EQ(boxes.shown.size(), kAboutJoke.size());
  for (std::size_t i = 0; i < kAboutJoke.size(); ++i) {
    EXPECT_EQ(boxes.shown[i].kind, FakeBoxes::Kind::Message);
    EXPECT_EQ(boxes.shown[i].text, QString::fromUtf8(kAboutJoke[i]));
  }
  const std::vector<std::string>& heard = timeline.All();
  // The left die was clicked twice in this test, so its sound is heard twice.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound 33d.wav"), 2);
}

TEST_F(AboutTest, SystemInfoStartsTheFirstProgramOfTheListFoundOnThePath) {
  // PATH is saved so it can be restored at the end.
  const QByteArray savedPath = qgetenv("PATH");
  QTemporaryDir bin;
  const QString marker = bin.path() + "/started";
  // Two of the listed programs are installed; the earlier in the list is the one started.
  const QStringList programs = SystemInfoPrograms();
  // At least four names are needed for programs[3].
  ASSERT_GE(programs.size(), 4);
  // Only entries 3 and 1 are installed; each script writes its own path, $0, to the marker, so the
  // marker shows which one ran.
  for (const QString& name : {programs[3], programs[1]}) {
    QFile script(bin.path() + "/" + name);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\necho \"$0\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    // The owner execute bit lets the PATH search find the script and run it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  qputenv("PATH", QFile::encodeName(bin.path()));

  QString value;
  // The lookup answers with the full path of the earliest listed program found on PATH,
  // programs[1] rather than programs[3].
  EXPECT_TRUE(frmAbout::GetKeyValue(RegistryRoot::LocalMachine, kSystemInfoKey, "PATH", value));
  EXPECT_EQ(value, bin.path() + "/" + programs[1]);
  EXPECT_TRUE(frmAbout::GetKeyValue(RegistryRoot::LocalMachine, kSharedToolsKey, "msinfo", value));
  EXPECT_EQ(value, bin.path());
  // An unknown key returns false and clears the value to an empty string.
  EXPECT_FALSE(frmAbout::GetKeyValue(RegistryRoot::LocalMachine, "SOFTWARE\\Other", "PATH", value));
  EXPECT_EQ(value, "");

  about->SysInfoButton()->click();
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(marker) && waited.elapsed() < 10000) QTest::qWait(20);
  // A short extra wait lets the script finish writing before the marker is read.
  QTest::qWait(50);
  EXPECT_EQ(ReadAll(marker).trimmed(), bin.path() + "/" + programs[1]);
  EXPECT_TRUE(boxes.shown.empty());

  QTemporaryDir nothing;
  // A PATH holding only an empty folder leaves nothing to start, so the button shows the
  // unavailable message.
  qputenv("PATH", QFile::encodeName(nothing.path()));
  EXPECT_FALSE(frmAbout::GetKeyValue(RegistryRoot::LocalMachine, kSystemInfoKey, "PATH", value));
  about->SysInfoButton()->click();
  EXPECT_TRUE(Showed("BriskFarkle|System Information Is Unavailable At This Time"));
  qputenv("PATH", savedPath);
}

TEST_F(AboutTest, TheHelpMenuOpensItModallyOverTheTable) {
  // The fixture's dialog is dropped so that only the one the menu creates is seen.
  about.reset();
  bool shown = false;
  // Runs when the menu's dialog appears: it records whether the dialog is modal, then clicks OK so
  // that the modal call returns.
  WhenShown<frmAbout>([&shown](frmAbout* box) {
    shown = box->isModal();
    box->OkButton()->click();
  });
  MenuItem(window.get(), "&About Tarnwick Farkle...")->trigger();
  EXPECT_TRUE(shown);
}

#include "HelpAboutTest.moc"
