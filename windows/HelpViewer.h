// The help book's window: the HTML pages of the program's data folder "help", each carrying its
// context number in <meta name="help-context" content="N">. It is not modal, and there is one for
// the whole run: a second request shows the new topic in the same window. A page translated into
// the player's language lies in a folder of that language's code beside the English pages
// (help/de/scoring.html); each page is shown in the player's language where it is translated,
// else in English, and a link goes to the page of the same name the same way.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QTextBrowser>
#include <optional>

class QAction;

// The pages of a help folder by context number. `problem` says in a player's words what is wrong
// when there is no folder or it holds no help page.
struct HelpIndex {
  QString folder;
  QMap<int, QString> pages;  // context number -> file name within the folder
  QString problem;
};
HelpIndex ReadHelpIndex(const QString& folder);

// The text of a help page: a plain file of at most a megabyte (never a pipe or a device, which
// would block); nothing when it cannot be read.
std::optional<QString> ReadHelpPage(const QString& path);

// The file of the page of this name in the first of the languages ("de", "en") that has it:
// <folder>/<language>/<name>, or <folder>/<name> for English and for a page no language has.
QString LocalHelpPage(const QString& folder, const QString& name, const QStringList& languages);

// A picture a page names: "die:N" is face N (1 to 6) in the player's dice colours, "bitmap:ID" the
// game's bitmap with that id; a null pixmap for anything else.
QPixmap HelpPicture(const QUrl& name);

// Shows pages from the help folder and its languages' folders only, and the pictures of
// HelpPicture. A screen reader reads it as a document, and says each link that Tab reaches
// ("Scoring, link").
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  void SetFolder(const QString& folder) { folder_ = folder; }
  // The player's languages, best first (Language::Codes()).
  void SetLanguages(const QStringList& languages) { languages_ = languages; }
  QVariant loadResource(int type, const QUrl& name) override;
  // A page of the help folder, wherever a link or a topic names it, in the player's language;
  // anything else as it is.
  QUrl LocalPage(const QUrl& link) const;

 protected:
  bool focusNextPrevChild(bool next) override;
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  bool InHelpFolder(const QString& path) const;

  QString folder_;
  QStringList languages_;
};

class HelpViewer : public QMainWindow {
  Q_OBJECT
 public:
  // languages: the player's, best first; Language::Codes() when not given.
  explicit HelpViewer(const QString& folder);
  HelpViewer(const QString& folder, const QStringList& languages);

  // Shows the page of this context number, or a message saying what is missing.
  void ShowTopic(int context);
  // The context number of the page shown; 0 while a message is shown.
  int Topic() const;
  // The problem shown instead of a page, or "" while a page is shown.
  QString Problem() const { return problem_; }

  HelpBrowser* Browser() const { return browser_; }
  QAction* BackAction() const { return back_; }
  QAction* ForwardAction() const { return forward_; }
  QAction* ContentsAction() const { return contents_; }

 private:
  void ShowProblem(const QString& text);
  void PageChanged();

  HelpIndex index_;
  HelpBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* contents_ = nullptr;
  QString problem_;
};

// Opens the help at the topic: the first time in a new window beside the table, afterwards in the
// same window, raised. Returns at once; the program does not wait for the window.
void ShowHelp(int context);
// The help window while it is open.
HelpViewer* TheHelpViewer();

// Where the help pages are read from: the data folder "help", unless a test chose another.
QString HelpFolder();
void SetHelpFolder(const QString& folder);  // "" goes back to the data folder
