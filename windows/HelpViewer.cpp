/*
 * Reads a help folder into an index of context numbers and file names, shows its pages in a
 * QTextBrowser subclass, and keeps one help window for the whole run. ShowHelp makes the
 * HelpViewer only when the QPointer is empty; the window deletes itself on close, which empties
 * the pointer, so the next call makes a new one. Each ShowTopic reads the index again, then loads
 * the page's file URL or shows a problem page instead. problem_ marks that state: Topic returns 0
 * and PageChanged leaves the title alone while it is set. HelpBrowser::loadResource serves only
 * HTML files lying directly in its folder, plus the die: and bitmap: pictures.
 */
#include "windows/HelpViewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>

#include "engine/Settings.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/QtHost.h"
#include "windows/Accessibility.h"
#include "windows/Bitmaps.h"
#include "windows/Placement.h"
#include "windows/SpokenText.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"

namespace {

// The largest page read, in bytes. ReadHelpPage checks it against the size the file reports and
// again against what it actually reads.
constexpr qint64 kLargestPage = 1024 * 1024;
// Context number of the contents page, the one the Contents action opens.
constexpr int kContents = 1;
constexpr int kNarrowest = 380;  // pixels: the help window is not narrowed below this

// A QPointer, so it becomes null once the window is deleted on close; ShowHelp tests it to decide
// whether to build a new window.
QPointer<HelpViewer> theViewer;
// Empty until SetHelpFolder chooses a folder; HelpFolder then answers with it instead of the data
// folder.
QString chosenFolder;

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// What the viewer shows instead of a page it cannot show.
QString ProblemPage(const QString& problem) {
  // The problem text is inserted as HTML, so callers escape any folder or file name they put into
  // it, as the messages below do.
  return QStringLiteral(
             "<html><head><title>Help is not available</title></head><body>"
             "<h1>Help is not available</h1><p>%1</p></body></html>")
      .arg(problem);
}

QString MissingFolderProblem(const QString& folder) {
  // With no folder given, every place the data folder is looked for is listed; when a folder was
  // given, only that folder is listed.
  QStringList places = DataFolderCandidates(ExecutableDirectory(), QStringLiteral("help"));
  if (!folder.isEmpty()) places = QStringList{folder};
  QString list;
  for (const QString& place : places)
    list += QStringLiteral("<br><code>%1</code>").arg(Escaped(place));
  return QCoreApplication::translate(
             "HelpViewer",
             "The help pages could not be found. Tarnwick Farkle looks for them in:%1"
             "<br><br>Installing the game again puts them back.")
      .arg(list);
}

}  // namespace

// isFile is tested before opening, so a pipe or device is never opened. The size is tested before
// reading.
std::optional<QString> ReadHelpPage(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kLargestPage) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte over the limit is read, so a file that grew after the size check is still refused: a
  // file that reported 1,000 bytes but now holds 2 MB yields kLargestPage + 1 bytes and gives
  // nothing.
  const QByteArray bytes = file.read(kLargestPage + 1);
  if (bytes.size() > kLargestPage || file.error() != QFileDevice::NoError) return std::nullopt;
  return QString::fromUtf8(bytes);
}

HelpIndex ReadHelpIndex(const QString& folder) {
  HelpIndex index;
  index.folder = folder;
  // An empty path or a path that is not a directory gives an index with no pages and the
  // missing-folder message.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    index.problem = MissingFolderProblem(folder);
    return index;
  }
  // Compiled once. It matches the name attribute before content, in double quotes, with digits
  // only, so a negative or quoted-differently number is not indexed.
  static const QRegularExpression context(
      QStringLiteral(R"re(<meta\s+name\s*=\s*"help-context"\s+content\s*=\s*"(\d+)")re"),
      QRegularExpression::CaseInsensitiveOption);
  // Sorted by name, so when two pages claim one number, the first name alphabetically keeps it
  // (see the contains check below).
  const QStringList names =
      QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    const std::optional<QString> text = ReadHelpPage(folder + QLatin1Char('/') + name);
    // A page that cannot be read, or that carries no context number, is skipped without a message.
    if (!text) continue;
    const QRegularExpressionMatch match = context.match(*text);
    if (!match.hasMatch()) continue;
    const int number = match.captured(1).toInt();
    if (!index.pages.contains(number)) index.pages.insert(number, name);
  }
  // Set even when the folder holds .html files, if none of them carried a context number.
  if (index.pages.isEmpty())
    index.problem =
        QCoreApplication::translate("HelpViewer",
                                    "The help folder <code>%1</code> holds no help pages. "
                                    "Installing the game again puts them back.")
            .arg(Escaped(folder));
  return index;
}

// "die:3" has the path "3"; a path that is not a whole number gives a null pixmap, and so does any
// scheme other than die and bitmap.
QPixmap HelpPicture(const QUrl& name) {
  bool ok = false;
  const int number = name.path().toInt(&ok);
  if (!ok) return {};
  if (name.scheme() == QLatin1String("die")) {
    if (number < 1 || number > 6) return {};
    // The player's colours, as the table draws them.
    return Bitmaps::Load(Bitmaps::DieFace(Settings.DieColorBase, number));
  }
  if (name.scheme() == QLatin1String("bitmap")) return Bitmaps::Load(number);
  return {};
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  Accessibility::MakeDocument(this);
}

// QTextBrowser moves the selection to the next or previous link; a link is spoken only while focus
// stayed here and a link is selected, so leaving the page after the last link says nothing.
bool HelpBrowser::focusNextPrevChild(bool next) {
  const bool moved = QTextBrowser::focusNextPrevChild(next);
  // Tab selects the next link while there is one, and leaves the page after the last.
  const QTextCursor link = textCursor();
  if (moved && hasFocus() && link.hasSelection())
    Accessibility::Say(this, Spoken::Link(link.selectedText()));
  return moved;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::ImageResource) {
    const QPixmap picture = HelpPicture(name);
    if (picture.isNull()) return {};
    // Enlarged by a whole factor for the screen's scale, so page pictures stay as sharp as the
    // table's.
    return Bitmaps::Crisp(picture, devicePixelRatioF());
  }
  if (type == QTextDocument::HtmlResource) {
    const QString path = name.toLocalFile();
    // The file's own directory must equal the folder exactly: a page in a subfolder or anywhere
    // else fails this test.
    const bool inFolder = name.isLocalFile() && !folder_.isEmpty() &&
                          QFileInfo(path).absolutePath() == QFileInfo(folder_).absoluteFilePath();
    if (inFolder) {
      if (std::optional<QString> text = ReadHelpPage(path)) return *text;
    }
    // Any page not served from the folder, unreadable or too large, becomes a problem page naming
    // the URL, escaped.
    return ProblemPage(QCoreApplication::translate(
                           "HelpViewer", "The help page <code>%1</code> could not be read.")
                           .arg(Escaped(name.toDisplayString())));
  }
  // Resources of any other type, such as style sheets, load as nothing.
  return {};
}

HelpViewer::HelpViewer(const QString& folder) {
  setWindowTitle(QCoreApplication::translate("HelpViewer", "Tarnwick Farkle Help"));
  setWindowIcon(Bitmaps::ProgramIcon());
  // Only the folder is stored here; the pages are first read by ShowTopic.
  index_.folder = folder;

  browser_ = new HelpBrowser(this);
  browser_->SetFolder(folder);
  browser_->setOpenExternalLinks(true);
  browser_->setAccessibleName(QCoreApplication::translate("HelpViewer", "Help page"));
  QFont font = browser_->font();
  // At least 11 points; a larger system font is kept.
  font.setPointSizeF(qMax<qreal>(font.pointSizeF(), 11));
  browser_->setFont(font);
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("h1, h2, h3 { color: #000080; }"
                     "th { background-color: #e0e0e0; }"
                     "p.nav { margin-bottom: 0; }"));
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar(QCoreApplication::translate("HelpViewer", "Navigation"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                         QCoreApplication::translate("HelpViewer", "&Back"), browser_,
                         &QTextBrowser::backward);
  back_->setShortcut(QKeySequence::Back);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                            QCoreApplication::translate("HelpViewer", "&Forward"), browser_,
                            &QTextBrowser::forward);
  forward_->setShortcut(QKeySequence::Forward);
  contents_ = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                             QCoreApplication::translate("HelpViewer", "&Contents"), this,
                             [this] { ShowTopic(kContents); });
  contents_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable them
  // once there is history.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  // Every page change, whether by link, Back or Forward, passes through PageChanged to update the
  // title.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { PageChanged(); });

  // Starting size; PlaceBesideTable may narrow it on first showing.
  resize(540, 620);
}

void HelpViewer::ShowTopic(int context) {
  // Read afresh each time, so that a folder put back while the window is open is found.
  index_ = ReadHelpIndex(index_.folder);
  if (!index_.problem.isEmpty()) {
    ShowProblem(index_.problem);
    return;
  }
  const auto page = index_.pages.constFind(context);
  // The folder has pages, but none with this number.
  if (page == index_.pages.constEnd()) {
    ShowProblem(
        QCoreApplication::translate("HelpViewer",
                                    "Help topic %1 is not in the help folder <code>%2</code>. "
                                    "Installing the game again puts it back.")
            .arg(context)
            .arg(Escaped(index_.folder)));
    return;
  }
  const QUrl url = QUrl::fromLocalFile(index_.folder + QLatin1Char('/') + *page);
  // Taken before problem_ is cleared, so that a return from a message to the page shown before it
  // can be recognised.
  const bool showingProblem = !problem_.isEmpty();
  problem_.clear();
  // The same page again after a message: load it anew, since the browser would keep the message.
  if (showingProblem && browser_->source() == url)
    browser_->reload();
  else
    browser_->setSource(url);
  // Called here as well as from sourceChanged, so the title follows the page on each path through
  // this method; problem_ is already cleared, so the page's own title is used.
  PageChanged();
}

// Reverse lookup by file name over the index; 0 also for a shown page that has no context number
// in the index.
int HelpViewer::Topic() const {
  if (!problem_.isEmpty()) return 0;
  const QString name = QFileInfo(browser_->source().toLocalFile()).fileName();
  for (auto it = index_.pages.constBegin(); it != index_.pages.constEnd(); ++it)
    if (it.value() == name) return it.key();
  return 0;
}

void HelpViewer::ShowProblem(const QString& text) {
  problem_ = text;
  // The title is reset here because PageChanged returns early while problem_ is set.
  browser_->setHtml(ProblemPage(text));
  setWindowTitle(QCoreApplication::translate("HelpViewer", "Tarnwick Farkle Help"));
}

void HelpViewer::PageChanged() {
  // While a message is shown, the title keeps the plain name set by ShowProblem.
  if (!problem_.isEmpty()) return;
  const QString title = browser_->documentTitle();
  const QString before = windowTitle();
  setWindowTitle(
      title.isEmpty()
          ? QCoreApplication::translate("HelpViewer", "Tarnwick Farkle Help")
          : QCoreApplication::translate("HelpViewer", "Tarnwick Farkle Help - %1").arg(title));
  // A screen reader hears of a new title in a form it cannot speak: the page a link, Back or a
  // topic opened in the open window is said by its title.
  if (isVisible() && windowTitle() != before && !title.isEmpty()) Accessibility::Say(this, title);
}

namespace {

// Left of the table where the screen has room (the score pad stands on its right), else right of
// it; where neither side has room for the whole window, it is narrowed to the wider side.
void PlaceBesideTable(HelpViewer* viewer) {
  const frmMain* table = MainWindow();
  // Without a visible main window, the viewer stays where the window system put it.
  if (!table || !table->isVisible()) return;
  const QRect t = Placement::OuterFrame(table);
  const QScreen* screen = table->screen();
  // With no screen known, the table's own frame serves as the screen, leaving no room on either
  // side.
  const QRect s = screen ? screen->availableGeometry() : t;
  const int gap = Twips::ToPixels(120);
  // Free width on each side of the table, less the gap. Example: screen 0..1919, table 600..1400,
  // gap 8: roomLeft 592, roomRight 511.
  const int roomLeft = t.left() - gap - s.left();
  const int roomRight = s.right() - t.right() - gap;
  QRect w = Placement::OuterFrame(viewer);
  // The window frame's width, so that the client area can be resized to give a chosen outer width.
  const int border = w.width() - viewer->width();
  if (w.width() > roomLeft && w.width() > roomRight) {
    const int narrower = qMax(roomLeft, roomRight);
    // Narrowed only while the client area keeps at least kNarrowest pixels; otherwise it keeps its
    // width and the clamping below makes it overlap the table.
    if (narrower - border >= kNarrowest) {
      viewer->resize(narrower - border, viewer->height());
      w = Placement::OuterFrame(viewer);
    }
  }
  // Left of the table when it fits there or the left is roomier. Example: an outer width of 560
  // and roomLeft 592 give left = 600 − 8 − 560 = 32.
  int left = w.width() <= roomLeft || roomLeft >= roomRight ? t.left() - gap - w.width()
                                                            : t.right() + 1 + gap;
  // The screen's right and bottom are inclusive, hence the + 1 when the window is clamped onto the
  // screen.
  left = qMax(s.left(), qMin(left, s.right() + 1 - w.width()));
  const int top = qMax(s.top(), qMin(t.top(), s.bottom() + 1 - w.height()));
  Placement::MoveOuterTo(viewer, QPoint(left, top));
}

}  // namespace

void ShowHelp(int context) {
  // Once the program is ending, no window is made or shown.
  if (QtHost::Ending()) return;
  const bool fresh = !theViewer;
  if (fresh) {
    theViewer = new HelpViewer(HelpFolder());
    theViewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  theViewer->ShowTopic(context);
  // A minimised window is restored, not just shown.
  if (theViewer->isMinimized())
    theViewer->showNormal();
  else
    theViewer->show();
  // Placed only when new and after showing, once its outer frame can be measured; a window the
  // player has moved stays where they put it.
  if (fresh) PlaceBesideTable(theViewer);
  theViewer->raise();
  theViewer->activateWindow();
}

HelpViewer* TheHelpViewer() { return theViewer; }

QString HelpFolder() {
  // An empty chosenFolder means the data folder "help".
  return chosenFolder.isEmpty() ? DataFolder(QStringLiteral("help")) : chosenFolder;
}

void SetHelpFolder(const QString& folder) { chosenFolder = folder; }
