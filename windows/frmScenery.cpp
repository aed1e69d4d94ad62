/*
 * Runs the Scenery dialog, which lists "(None)", the built-in scenes and then each file found in
 * the scenery folders, and shows a scaled preview of the chosen picture. folders_ runs parallel to
 * the folder rows and gives each one its folder. A change of row runs lstSkin_Click, which reads
 * the picture at the preview's size and shows a short note when it cannot be shown. Apply reads
 * the picture again at the table's background size, reports a problem in a message box, otherwise
 * puts it on the table and stores its path through StoreScenery. More... explains where the
 * player's own pictures go and can open that folder without waiting for the result.
 */
#include "windows/frmScenery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QShowEvent>

#include "app/LabelColors.h"
#include "app/SaveFailure.h"
#include "app/SceneryFolders.h"
#include "app/SceneryPath.h"
#include "app/SettingsFile.h"
#include "assets/Catalogue.h"
#include "engine/Settings.h"
#include "platform/Boxes.h"
#include "platform/Desktop.h"
#include "windows/Accessibility.h"
#include "windows/ControlNames.h"
#include "windows/GrowToFit.h"
#include "windows/Look.h"
#include "windows/Placement.h"
#include "windows/Twips.h"
#include "windows/frmMain.h"

namespace {

// The list: "(None)", the built-in scenes, then the files of the scenery folders.
constexpr int kFirstFolderItem = 1 + Assets::kSceneCount;

// Formats a size as width × height, for example 8192 × 4096.
QString DisplaySize(const QSize& size) {
  return QStringLiteral("%1 \u00d7 %2").arg(size.width()).arg(size.height());
}

}  // namespace

// A null image clears the picture; update schedules the repaint.
void ScenePreview::SetPicture(const QImage& image) {
  picture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  update();
}

// The area inside the 1-pixel border, in device pixels: a 233 × 305 widget at ratio 2 gives (231 ×
// 303) × 2 = 462 × 606.
QSize ScenePreview::PictureArea() const { return (size() - QSize(2, 2)) * devicePixelRatioF(); }

void ScenePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  // The border is drawn first and stays visible when there is no picture.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (picture_.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is stretched to fill the inside of the border, whatever its proportions.
  p.drawPixmap(rect().adjusted(1, 1, -1, -1), picture_);
}

// Returns the first listed file named exactly item, or item followed by a dot and an extension.
// Item "Lake" matches "Lake.jpg" or "Lake" but not "Lakeside.png"; the result is empty when
// nothing matches.
QString FindSceneryFile(const QString& folder, const QString& item) {
  const QString withDot = item + QLatin1Char('.');
  for (const QString& name : ListFiles(folder, QStringLiteral("*")))
    if (name.startsWith(withDot) || name == item) return name;
  return {};
}

frmScenery::frmScenery(frmMain* table)
    : QDialog(table, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      table_(table) {
  setWindowTitle(QCoreApplication::translate("frmScenery", "Scenery"));
  QPalette navy = palette();
  navy.setColor(QPalette::WindowText, Look::kNavy);
  navy.setColor(QPalette::Text, Look::kNavy);

  lstSkin_ = new QListWidget(this);
  Twips::Place(lstSkin_, 120, 240, 1455, 2940);
  lstSkin_->setFont(Look::Comic(9, true));
  lstSkin_->setPalette(navy);
  lstSkin_->setSelectionMode(QAbstractItemView::SingleSelection);
  // "(None)" is what the settings file keeps; the list shows it in the player's words.
  lstSkin_->addItem(QCoreApplication::translate("frmScenery", "(None)"));
  // The built-in scenes' titles, for the translators: the list maps rows to scenes by index.
  [[maybe_unused]] static const char* const kTitles[] = {
      QT_TRANSLATE_NOOP("frmScenery", "Flower"), QT_TRANSLATE_NOOP("frmScenery", "Galaxy"),
      QT_TRANSLATE_NOOP("frmScenery", "Ocean"), QT_TRANSLATE_NOOP("frmScenery", "Sunset"),
      QT_TRANSLATE_NOOP("frmScenery", "Water")};
  // Rows 1 to kSceneCount are the built-in scenes in kScenes order; row r is scene r - 1.
  for (const Assets::Scene& scene : Assets::kScenes)
    lstSkin_->addItem(QCoreApplication::translate("frmScenery", scene.title));
  // currentRowChanged also fires on setCurrentRow, so each programmatic selection redraws the
  // preview.
  connect(lstSkin_, &QListWidget::currentRowChanged, this, [this] { lstSkin_Click(); });
  Accessibility::Describe(lstSkin_, QCoreApplication::translate("frmScenery", "Scenery"));

  Image1_ = new ScenePreview(this);
  Twips::Place(Image1_, 1680, 240, 3495, 4575);
  Accessibility::Describe(Image1_, QCoreApplication::translate("frmScenery", "Preview"));
  lblNoSkin_ = new QLabel(QCoreApplication::translate("frmScenery", "(No Scenery)"), this);
  Twips::Place(lblNoSkin_, 2040, 1800, 2775, 495);
  lblNoSkin_->setFont(Look::Comic(14.25));
  lblNoSkin_->setPalette(navy);
  lblNoSkin_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto button = [this](const char* text, int top) {
    auto* b = new QPushButton(QCoreApplication::translate("frmScenery", text), this);
    Twips::Place(b, 240, top, 1215, 375);
    b->setFont(Look::Sans(8.25));
    return b;
  };
  cmdOK_ = button(QT_TRANSLATE_NOOP("frmScenery", "Apply"), 3480);
  cmdCancel_ = button(QT_TRANSLATE_NOOP("frmScenery", "Cancel"), 3960);
  cmdMoreSkins_ = button(QT_TRANSLATE_NOOP("frmScenery", "More..."), 4440);
  ControlNames::Name({{lstSkin_, "lstSkin"},
                      {Image1_, "Image1"},
                      {lblNoSkin_, "lblNoSkin"},
                      {cmdOK_, "cmdOK"},
                      {cmdCancel_, "cmdCancel"},
                      {cmdMoreSkins_, "cmdMoreSkins"}});
  cmdOK_->setDefault(true);
  Accessibility::Describe(
      cmdOK_, cmdOK_->text(),
      QCoreApplication::translate("frmScenery", "Puts the chosen picture behind the table"));
  Accessibility::Describe(cmdCancel_, cmdCancel_->text(),
                          QCoreApplication::translate("frmScenery", "Keeps the table as it is"));
  Accessibility::Describe(
      cmdMoreSkins_, cmdMoreSkins_->text(),
      QCoreApplication::translate("frmScenery", "Where to put pictures of your own"));
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdMoreSkins_, &QPushButton::clicked, this, [this] { cmdMoreSkins_Click(); });

  // Window size is fixed in twips.
  setFixedSize(Twips::ToPixels(5295), Twips::ToPixels(4995));
  GrowToFit(this);  // a longer translation widens its control within the window
}

void frmScenery::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // ListSceneryFolders appends rows and folders_ entries; running it on a later show as well would
  // list each file twice.
  if (!activated_) {
    activated_ = true;
    Form_Activate();
  }
}

// Every step is tried in turn; one that fails is passed over without a word.
void frmScenery::Form_Activate() {
  if (table_) Placement::CentreOverTable(this, table_, 0);
  repaint();
  // With no executable directory the steps stop here: the list holds only the fixed rows and none
  // is selected.
  if (ExecutableDirectory().isEmpty()) {
    Boxes().Message(QStringLiteral("Undefined App.Path"));
    return;
  }
  ListSceneryFolders();
  // setCurrentRow(0) emits nothing when row 0 is already current, so the preview is drawn directly
  // in that case.
  if (lstSkin_->currentRow() == 0)
    lstSkin_Click();
  else
    lstSkin_->setCurrentRow(0);
  const QString stored = StoredScenery();
  // The stored picture is previewed first, hiding the "(No Scenery)" note.
  if (stored != kNoScenery) {
    // A built-in picture stored in another run's temporary folder is read from ours.
    const QString file = SceneryFileToRead(stored, QString::fromStdString(Settings.TempDir));
    const PictureRead read = ReadPicture(file, Image1_->PictureArea());
    if (read.problem == PictureRead::Problem::None) {
      Image1_->SetPicture(read.image);
      lblNoSkin_->hide();
    }
  }
  // Selecting the stored row fires lstSkin_Click, which redraws the preview from that row.
  SelectStoredChoice(stored);
}

void frmScenery::ListSceneryFolders() {
  // The player's folder is made on the first opening, so that there is a place to put pictures.
  MakePlayerSceneryFolder();
  for (const QString& folder : SceneryFolders()) {
    // Each file becomes one row showing its base name, and its folder goes into folders_ at the
    // same position, so row kFirstFolderItem + k belongs to folders_[k].
    for (const QString& name : ListFiles(folder, QStringLiteral("*"))) {
      lstSkin_->addItem(BaseName(name));
      folders_ << folder;
    }
  }
}

void frmScenery::SelectStoredChoice(const QString& stored) {
  // Stored paths are matched by base name, so "(None)" is recognised with or without a folder in
  // front.
  const QString base = BaseName(stored);
  if (base == kNoScenery) {
    lstSkin_->setCurrentRow(0);
    return;
  }
  if (const int scene = BuiltInSceneOf(stored); scene >= 0) {
    lstSkin_->setCurrentRow(1 + scene);
    return;
  }
  // By the built-in scenes' own titles, not as the list shows them in the player's language.
  for (int i = 1; i < lstSkin_->count(); ++i) {
    const QString name = i < kFirstFolderItem ? QString::fromLatin1(Assets::kScenes[i - 1].title)
                                              : lstSkin_->item(i)->text();
    if (name == base) {
      lstSkin_->setCurrentRow(i);
      return;
    }
  }
}

QString frmScenery::FolderOf(int index) const {
  // Rows before the folder files give an empty folder. For example, with 5 built-in scenes the
  // folder rows start at 6, and row 8 gives folders_[2].
  const int at = index - kFirstFolderItem;
  return at >= 0 && at < folders_.size() ? folders_[at] : QString();
}

QString frmScenery::PictureFileOf(int index) {
  // A built-in row resolves to its file in the temporary folder.
  if (index >= 1 && index < kFirstFolderItem)
    return BuiltInSceneFile(index - 1, QString::fromStdString(Settings.TempDir));
  const QString folder = FolderOf(index);
  const QString name = FindSceneryFile(folder, lstSkin_->item(index)->text());
  // The shared CustomSceneryPath is set on every folder-row lookup: the found path, or empty when
  // no file matches.
  CustomSceneryPath = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
  return CustomSceneryPath;
}

void frmScenery::ShowNote(const QString& note) {
  lblNoSkin_->setText(note);
  // An empty note hides the label so the picture shows through.
  lblNoSkin_->setVisible(!note.isEmpty());
  // The preview tells what it shows: the chosen item, or the note that stands for it.
  const int index = lstSkin_->currentRow();
  // With no current row the preview is described as empty.
  const QString item = index >= 0 ? lstSkin_->item(index)->text() : QString();
  Accessibility::Redescribe(Image1_, note.isEmpty() ? item : note);
}

void frmScenery::lstSkin_Click() {
  const int index = lstSkin_->currentRow();
  // -1 means no row is current, and nothing is drawn.
  if (index < 0) return;
  if (index == 0) {
    // Row 0 clears the preview and shows the "(No Scenery)" note.
    Image1_->SetPicture({});
    ShowNote(QCoreApplication::translate("frmScenery", "(No Scenery)"));
    return;
  }
  const PictureRead read = ReadPicture(PictureFileOf(index), Image1_->PictureArea());
  Image1_->SetPicture(read.image);
  ShowNote(NoteFor(read.problem));
}

// Short captions for the preview; None gives an empty note, which ShowNote turns into a hidden
// label.
QString frmScenery::NoteFor(PictureRead::Problem problem) {
  switch (problem) {
    case PictureRead::Problem::None:
      return {};
    case PictureRead::Problem::Missing:
      return QCoreApplication::translate("frmScenery", "(Not Found)");
    case PictureRead::Problem::Unreadable:
      return QCoreApplication::translate("frmScenery", "(Cannot Open)");
    case PictureRead::Problem::NotAPicture:
      return QCoreApplication::translate("frmScenery", "(Not a Picture)");
    case PictureRead::Problem::Damaged:
      return QCoreApplication::translate("frmScenery", "(Damaged)");
    case PictureRead::Problem::TooLarge:
      return QCoreApplication::translate("frmScenery", "(Too Large)");
    case PictureRead::Problem::TooSlow:
      return QCoreApplication::translate("frmScenery", "(Too Complex)");
  }
  // Reached only by a value outside the listed problems.
  return {};
}

// The longer wording used when Apply fails, naming the file; size matters only for TooLarge.
QString frmScenery::ApplyProblemText(PictureRead::Problem problem, const QString& name,
                                     const QSize& size) {
  switch (problem) {
    case PictureRead::Problem::None:
      return {};
    case PictureRead::Problem::Missing:
      return QCoreApplication::translate("frmScenery", "The picture \"%1\" could not be found.")
          .arg(name);
    case PictureRead::Problem::Unreadable:
      return QCoreApplication::translate(
                 "frmScenery",
                 "The picture \"%1\" could not be opened: you are not allowed to "
                 "read it.")
          .arg(name);
    case PictureRead::Problem::NotAPicture:
      return QCoreApplication::translate("frmScenery",
                                         "\"%1\" is not a picture that can be shown as scenery.\n\n"
                                         "JPEG, PNG, BMP and GIF pictures can be shown.")
          .arg(name);
    case PictureRead::Problem::Damaged:
      return QCoreApplication::translate("frmScenery",
                                         "The picture \"%1\" is damaged: part of it is missing.")
          .arg(name);
    case PictureRead::Problem::TooLarge:
      // %2 is the picture's size in parentheses, or nothing when no valid size was read. %3 is the
      // limit: 8192 × 4096 = 33,554,432 pixels, the "about 33 million" of the text.
      return QCoreApplication::translate(
                 "frmScenery",
                 "The picture \"%1\" is too large to be shown as scenery%2.\n\n"
                 "Pictures of up to about 33 million pixels (%3) can be shown.")
          .arg(
              name,
              size.isValid()
                  ? QCoreApplication::translate("frmScenery", " (%1 pixels)").arg(DisplaySize(size))
                  : QString(),
              DisplaySize(QSize(8192, 4096)));
    case PictureRead::Problem::TooSlow:
      return QCoreApplication::translate(
                 "frmScenery",
                 "The picture \"%1\" is stored in too many passes to be shown "
                 "quickly.\n\nSaved again as an ordinary JPEG or as a PNG picture, "
                 "it can be shown.")
          .arg(name);
  }
  return {};
}

void frmScenery::cmdOK_Click() {
  const int index = lstSkin_->currentRow();
  if (index < 0) return;
  // Row 0 stores the "no scenery" marker and clears the table's background.
  QString stored = kNoScenery;
  if (index == 0) {
    if (table_) table_->ClearBackground();
  } else {
    const QString path = PictureFileOf(index);
    // The message names the file, or the list text when no file was found.
    const QString name =
        path.isEmpty() ? lstSkin_->item(index)->text() : QFileInfo(path).fileName();
    // The picture is read at the table's background size; with no table an empty size is passed.
    const PictureRead read = ReadPicture(path, table_ ? table_->BackgroundPixelSize() : QSize());
    if (read.problem != PictureRead::Problem::None) {
      // On any problem the dialog stays open and nothing is stored.
      Boxes().Message(ApplyProblemText(read.problem, name, read.size));
      return;
    }
    // A line break would split the settings file's line in two.
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
      Boxes().Message(
          QCoreApplication::translate("frmScenery",
                                      "The name of the picture \"%1\" holds a line break, which "
                                      "the settings file cannot keep.\n\nRename the file and try "
                                      "again.")
              .arg(name.simplified()));
      return;
    }
    // The table shows the picture before the path is stored.
    if (table_) table_->ShowBackground(read.image);
    stored = path;
  }
  // A failed store is reported, but the dialog still closes and the table keeps the picture.
  if (const std::optional<QString> failure = StoreScenery(stored))
    Boxes().Message(SaveFailureText(*failure));
  // Label colours follow whether a picture is behind the table.
  if (table_) table_->SetTableLabelColor(index == 0 ? kLabelsWithoutPicture : kLabelsOverPicture);
  accept();
}

void frmScenery::cmdCancel_Click() { reject(); }

void frmScenery::cmdMoreSkins_Click() {
  const QString folder = PlayerSceneryFolder();
  const QString text =
      QCoreApplication::translate(
          "frmScenery",
          "To add background scenes of your own, put pictures (JPEG, PNG, BMP or "
          "GIF) in your scenery folder:\n%1\nEach one is listed by its file name the "
          "next time you open this window.\n\n"
          "You can make your own background scenes too!  To learn how, take a look at "
          "\"Frequently Asked Questions\" in Tarnwick Farkle's Help File (click on "
          "Help | Help from the main window.)")
          .arg(QDir::toNativeSeparators(folder));
  // The folder is made and opened only when MessageWithButton returns true.
  if (Boxes().MessageWithButton(text, QCoreApplication::translate("frmScenery", "Open Folder"))) {
    // Made again here in case it is missing.
    MakePlayerSceneryFolder();
    // The answer comes later, perhaps after this dialog has closed, and does not stop the game.
    OpenFolder(folder, [folder](const OpenerEnd& end) {
      // The lambda holds its own copy of the folder path, so it works after the dialog has closed.
      const QString problem = OpenFolderProblemText(folder, end);
      if (!problem.isEmpty())
        Boxes().Notice(problem, QCoreApplication::translate("frmScenery", "Open Folder"));
    });
  }
}

// Opened and StillRunning give an empty text, which the caller takes as success; the other kinds
// give the folder's native path and the reason.
QString frmScenery::OpenFolderProblemText(const QString& folder, const OpenerEnd& end) {
  QString why;
  switch (end.kind) {
    case OpenerEnd::Kind::Opened:
    case OpenerEnd::Kind::StillRunning:
      return {};
    case OpenerEnd::Kind::NotStarted:
      why = QCoreApplication::translate("frmScenery",
                                        "No program for opening folders (%1) could be started.")
                .arg(end.program);
      break;
    case OpenerEnd::Kind::Crashed:
      why = QCoreApplication::translate(
                "frmScenery", "The program for opening folders (%1) stopped before it was done.")
                .arg(end.program);
      break;
    case OpenerEnd::Kind::Failed:
      why = QCoreApplication::translate(
                "frmScenery", "The program for opening folders (%1) failed (exit status %2).")
                .arg(end.program)
                .arg(end.exitStatus);
      break;
  }
  // The reason is joined to a message that shows the path so that the player can copy it.
  return QCoreApplication::translate(
             "frmScenery",
             "Your scenery folder could not be opened:\n%1\n\n%2  Open it with your "
             "file manager; you can copy its name from here.")
      .arg(QDir::toNativeSeparators(folder), why);
}
